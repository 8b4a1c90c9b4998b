/*
 * Builds a game in memory for a test: one state, its screens, and the hub that carries requests
 * between them. fieldAsks and endBattle write a status into a screen and then run one hub tick, in
 * which the hub acts on it. The constructor's body fills the state only after the hub and the
 * screens have been built around it.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/Hub/Hub.h"
#include "game/Hub/Milestones.h"
#include "game/Hub/StoryOutcomes.h"
#include "game/NewGame.h"
#include "harness/Harness.h"
#include "screens/GameMap/StoryLandings.h"

namespace rudi {

/// A new game's state with the hub and its screens, which a test may write to as the screens themselves would.
class GameFixture : public testing::Test {
protected:
    GameFixture() {
        setUpNewGame(state);
        screens.attachTo(display);
    }

    void standAt(const FieldPlace& place) { hub.continueAt({.onField = true, .field = place}); }

    void fieldAsks(GameMapStatus request) {
        field.gameMapStatus = request;
        hub.hubMasterController();
    }

    void skipCutscene() {
        ASSERT_TRUE(h.tap("SKIPBUTTON"));
        hub.hubMasterController();
    }

    void watch(std::string_view cutsceneID) {
        screens.cutscenes.cutsceneID = cutsceneID;
        display.addChild(screens.cutscenes.view);
        screens.cutscenes.CutsceneGo();
        skipCutscene();
    }

    void endBattle(CombatStatus outcome) {
        screens.combat.combatClassStatus = outcome;
        hub.hubMasterController();
    }

    // Members are built in this order, so each must stay below those that its initialiser uses:
    // the hub, which takes nearly all of them, comes last.
    Harness h;
    Clip& display = *h.stage.root();
    GameState state;
    Party& party = state.party;
    Screens screens{h.stage};
    GameMapClass& field = screens.gameMap;
    SaveSlots slots{h.storage};
    SlotScreens slotScreens{h.stage, display, slots};
    Hub hub{h.stage, display, state, screens, slotScreens};
};

}  // namespace rudi
