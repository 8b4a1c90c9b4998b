#pragma once

#include "game/GameState.h"
#include "game/Save/SlotScreens.h"
#include "game/Screens.h"

namespace rudi {

/// Moves the game from screen to screen. A screen only sets its status field; the hub resets it, moves the state and
/// starts the next screen.
class Hub {
public:
    Hub(Stage& stage, Clip& display, GameState& state, Screens& screens, SlotScreens& slotScreens);

    /// Serves the most urgent request and no other. Call it once in every tick.
    void hubMasterController();

    // The two ways in. The state must hold a game.
    void playOpening();
    void continueAt(const SavedPlace& place);

private:
    enum class Origin { gameMap, worldMap };

    // The rows of `hubMasterController`.
    void openMenuFromWorldMap();
    void takeChosenParty();
    void startLevel();
    void closeMenu();
    void openMenuFromField();
    void refillCharge();
    void leaveLevel();
    void startFieldBattle();
    void openShop();
    void playFloorCutscene();
    void openSmithy();
    void saveAtKeeper();
    void closeShop();
    void closeSmithy();
    void loseBattle();
    void winBattle();
    void endCutscene();

    // Steps that several rows share.
    void push();
    void pullAndPush();
    void enterField(const FieldPlace& place);
    void resumeField();
    void returnFromIndoors();
    void showWorldMap();
    void startBattle(unsigned fightID, bool bossTheme);
    void playCutscene(std::string_view id);
    void openSaveScreen(Origin origin);
    void setFieldMusic(double volume);
    Sequence playEpilogue();

    Stage& stage_;
    Clip& display_;
    GameState& state_;
    Screens& screens_;
    GameMapClass& field_;
    SlotScreens& slotScreens_;
    Origin lastKnown_ = Origin::worldMap;  ///< where the status menu was opened from
    Sequence epilogue_;
};

}  // namespace rudi
