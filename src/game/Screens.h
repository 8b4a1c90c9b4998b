#pragma once

#include "screens/Blacksmith/BlacksmithClass.h"
#include "screens/Combat/CombatClass.h"
#include "screens/Cutscene/CutsceneClass.h"
#include "screens/ExternalMovie/ExternalMovieClass.h"
#include "screens/GameMap/GameMapClass.h"
#include "screens/MagicLibrary/MagicLibraryClass.h"
#include "screens/PartySelect/PartySelectClass.h"
#include "screens/StatusMenu/StatusMenuClass.h"
#include "screens/Vendor/VendorClass.h"
#include "screens/WorldMap/WorldMapClass.h"

namespace rudi {

/// The one controller of each screen. A screen that is not running has an empty `view`.
struct Screens {
    explicit Screens(Stage& stage);

    StatusMenuClass statusMenu;
    GameMapClass gameMap;
    CombatClass combat;
    CutsceneClass cutscenes;
    WorldMapClass worldMap;
    MagicLibraryClass magicLibrary;
    VendorClass vendor;
    BlacksmithClass blacksmith;
    PartySelectClass partySelect;
    ExternalMovieClass newMovie;

    /// Puts all but the movie player on `display`, for the rest of the run.
    void attachTo(Clip& display) const;
    void setQuickMode(bool on);
    /// 0 or 1, for the field's music and all the sound of battles.
    void setMasterVolume(unsigned volume);
};

/// Shows the movie player on top of `display` until the movie has finished.
Sequence playMovie(Stage& stage, Clip& display, ExternalMovieClass& player, std::string_view movie, MovieType type);

}  // namespace rudi
