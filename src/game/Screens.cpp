/*
 * Constructs the game's screen controllers on one stage and passes shared settings on to those
 * that use them. The movie player stays off the display except while `playMovie` runs.
 */
#include "game/Screens.h"

#include "stage/Stage.h"

namespace rudi {

Screens::Screens(Stage& stage)
    : statusMenu(stage),
      gameMap(stage),
      combat(stage),
      cutscenes(stage),
      worldMap(stage),
      magicLibrary(stage),
      vendor(stage),
      blacksmith(stage),
      partySelect(stage),
      newMovie(stage) {}

void Screens::attachTo(Clip& display) const {
    // The order sets the layering: a later view lies over the earlier ones, with party selection
    // on top.
    for (const ClipPtr& view : {statusMenu.view, gameMap.view, combat.view, cutscenes.view, vendor.view,
                                blacksmith.view, magicLibrary.view, worldMap.view, partySelect.view}) {
        display.addChild(view);
    }
}

void Screens::setQuickMode(bool on) {
    combat.quickMode = cutscenes.quickMode = statusMenu.quickMode = on;
}

void Screens::setMasterVolume(unsigned volume) {
    gameMap.ultraMasterVolume = combat.masterVolume = volume;
    // Both volumes are assigned before either controller is told to update its music.
    gameMap.UpdateMusicVolume();
    combat.UpdateMusicVolume();
}

Sequence playMovie(Stage& stage, Clip& display, ExternalMovieClass& player, std::string_view movie, MovieType type) {
    player.fileToLoad = movie;
    player.movieType = type;
    display.addChild(player.view);
    // One player serves movie after movie, so it is started before the wait, which looks at
    // `currentStatus` alone.
    player.movieGo();
    co_await stage.when([&player] { return player.currentStatus == MovieStatus::finished; });
    display.removeChild(player.view);
}

}  // namespace rudi
