#pragma once

#include "game/GameState.h"
#include "game/Hub/Hub.h"
#include "game/Save/SaveSlots.h"
#include "game/Save/SlotScreens.h"
#include "game/Screens.h"
#include "game/TitleScreen.h"
#include "stage/Stage.h"

namespace rudi {

/// The game: owns the records, the state and the screens for the whole run.
/// It goes from the logo to the title and from there into play, and never back.
class RudiredazuClass {
public:
    explicit RudiredazuClass(Stage& stage);

    const ClipPtr view;

    /// 0 mutes the title, the field and the battle; 1 restores them.
    void audioMasterControl(unsigned volume);

    // For onlookers, such as a program that plays the game.

    bool titleShown() const { return title_.shown(); }
    /// Blank until the title has gone. While the field runs, what it has changed is in `screens().gameMap.progress`.
    const GameState& state() const { return state_; }
    const Screens& screens() const { return screens_; }

private:
    Sequence startUp();
    void everythingStartGo();
    void newGame();
    void loadSave(std::size_t slot);

    Stage& stage_;
    GameState state_;  ///< blank until a new game or a load fills it, once
    Screens screens_;
    SaveSlots slots_;
    SlotScreens slotScreens_;
    TitleScreen title_;
    Hub hub_;
    Sequence logo_;
    Handle hubLoop_;
};

}  // namespace rudi
