#pragma once

#include <gmock/gmock.h>

#include "game/Hub/Hub.h"
#include "game/Hub/Milestones.h"
#include "game/Hub/StoryOutcomes.h"
#include "game/NewGame.h"
#include "harness/Harness.h"

namespace rudi {

/// Marks the step of the story done as the game does, with the key that it gives and the party moved by it.
inline void markDone(GameState& state, const Milestone& milestone) {
    for (const MilestoneMark& mark : milestone.marks) {
        if (auto* names = listOf(mark.mark, state)) {
            names->emplace_back(mark.name);
        } else {
            state.questStatusArray.at(mark.quest) = QuestStatus::Done;
        }
    }
    if (!milestone.key.empty()) state.keyArray.emplace_back(milestone.key);
    if (!milestone.partyMove.empty()) moveParty(milestone.partyMove, state.party);
}

/// Brings a state to the start of `chapter` as the story would: every step that happens before that chapter is done.
inline void tellTheStory(GameState& state, unsigned chapter) {
    for (const Milestone& milestone : storyMilestones()) {
        if (milestone.chapter < chapter) markDone(state, milestone);
    }
    state.gameChapter = chapter;
}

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
