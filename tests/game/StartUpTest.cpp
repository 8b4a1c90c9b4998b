/*
 * Plays the game from the logo to the title and on to the first battle, the world map or a saved
 * floor. Saves are laid in storage before the logo is sat through; then buttons are tapped by
 * name, and tap returns false for one that is absent or refuses. Results are read from the game's
 * own screens and state, and from the harness's mixer and storage.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/GameFixture.h"
#include "game/NewGame.h"
#include "game/RudiredazuClass.h"
#include "harness/Harness.h"

namespace rudi {
namespace {

class StartUpTest : public testing::Test {
protected:
    StartUpTest() { h.stage.root()->addChild(game.view); }

    void sitThroughTheLogo() {
        ASSERT_TRUE(h.runUntil([&] { return game.titleShown(); }, 3 * kTicksPerSecond));
    }

    // Slots count from 0: index 1 is the button "save2" and the text "QelcurrentGameSave2".
    void saveInSlot2(const SavedPlace& place) {
        GameState saved;
        setUpNewGame(saved);
        tellTheStory(5, saved);  // past the swamp's maze, which opens the way to the octowhale
        ASSERT_EQ(SaveSlots(h.storage).save(1, saved, place), SaveOutcome::saved);
    }

    // The order matters: game is built on h.stage and screens refers into game, so h must come
    // first and is destroyed last.
    Harness h;
    RudiredazuClass game{h.stage};
    const Screens& screens = game.screens();
};

TEST_F(StartUpTest, ANewGameGoesFromTheOpeningIntoTheFirstBattle) {
    sitThroughTheLogo();
    EXPECT_FALSE(h.tap("continueGameButton"));
    ASSERT_TRUE(h.tap("newGameButton"));
    EXPECT_EQ(screens.cutscenes.cutsceneID, "opening");
    EXPECT_EQ(h.mixer.theme(), nullptr);

    ASSERT_TRUE(h.tap("SKIPBUTTON"));
    h.run(1);
    EXPECT_EQ(screens.combat.mobIDNumber, 3);
    // Compares addresses: combat must use the party's own record, not a copy.
    EXPECT_EQ(screens.combat.Character[0], &game.state().party.Kestro);
}

TEST_F(StartUpTest, TheLastModeChosenHoldsAndTheSelectorShieldsTheTitle) {
    sitThroughTheLogo();
    // Normal comes first so that quick has an earlier choice to override.
    for (const char* mode : {"normalModeButton", "quickModeButton"}) {
        ASSERT_TRUE(h.tap("gameModeButton"));
        EXPECT_FALSE(h.tap("newGameButton"));
        ASSERT_TRUE(h.tap(mode));
    }
    ASSERT_TRUE(h.tap("newGameButton"));
    EXPECT_TRUE(screens.combat.quickMode && screens.cutscenes.quickMode && screens.statusMenu.quickMode);
}

TEST_F(StartUpTest, TitleMusicThatStartsWhileMutedStaysMuted) {
    // Muted before the title, so the theme starts under a master of 0. A master of 1 must then
    // give the theme's own 0.1, not 1.
    game.audioMasterControl(0);
    sitThroughTheLogo();
    EXPECT_EQ(h.mixer.theme()->path, "Themes/Qeltheme2v2.mp3");
    EXPECT_EQ(h.mixer.theme()->volume, 0);
    game.audioMasterControl(1);
    EXPECT_EQ(h.mixer.theme()->volume, 0.1);
}

TEST_F(StartUpTest, ADamagedSlotIsLeftAloneAndTheOtherContinuesOnItsFloor) {
    const SavedPlace place{true, {"village", 0, {-230, -490}}};
    // The closing brace is missing, so this does not parse. The same text must still be there at
    // the end.
    h.storage.texts["QelcurrentGameSave"] = "{\"money\": 1";
    saveInSlot2(place);
    sitThroughTheLogo();
    for (const char* button : {"continueGameButton", "cancelButton", "continueGameButton"}) ASSERT_TRUE(h.tap(button));
    EXPECT_FALSE(h.tap("save1"));
    ASSERT_TRUE(h.tap("save2"));

    EXPECT_FALSE(game.titleShown());
    EXPECT_TRUE(screens.gameMap.visiting());
    EXPECT_EQ(deathPlace(screens.gameMap), place.field);
    EXPECT_TRUE(screens.gameMap.progress.octowhaleUnlock) << "or the field would hand back a lock";
    EXPECT_EQ(h.storage.texts["QelcurrentGameSave"], "{\"money\": 1");
    game.audioMasterControl(0);
    EXPECT_EQ(h.mixer.theme()->volume, 0);
}

/// A page of the second slot spoilt by hand, as a merge patch, and put in the first: a seated member's job, read after
/// his seat, once brought the game down when the page was drawn.
class ASpoiltPage : public StartUpTest, public testing::WithParamInterface<const char*> {};

TEST_P(ASpoiltPage, IsDrawnDamagedAtTheTitleAndTheOtherSlotContinues) {
    const SavedPlace place{true, {"village", 0, {-230, -490}}};
    saveInSlot2(place);
    Json spoilt = Json::parse(h.storage.texts["QelcurrentGameSave2"]);
    // In a merge patch null removes the key, so {"kestroJob": null} tests a missing job and
    // "Plumber" a refused one. All other keys stay as the game saved them.
    spoilt.merge_patch(Json::parse(GetParam()));
    h.storage.texts["QelcurrentGameSave"] = spoilt.dump();
    sitThroughTheLogo();
    ASSERT_TRUE(h.tap("continueGameButton"));
    EXPECT_EQ(h.shown("save1").at(0)->currentLabel(), "damaged");
    EXPECT_FALSE(h.tap("save1"));
    ASSERT_TRUE(h.tap("save2"));
    EXPECT_TRUE(screens.gameMap.visiting());
    EXPECT_EQ(h.storage.texts["QelcurrentGameSave"], spoilt.dump());
}

INSTANTIATE_TEST_SUITE_P(StartUpTest, ASpoiltPage,
                         testing::Values(R"({"kestroJob": "Plumber"})", R"({"kestroJob": null})",
                                         R"({"luluJob": "Plumber"})", R"({"ilvaneJob": null})",
                                         R"({"gameChapter": 0})"));

/// What the loader read of a record before it found the fault must not reach the new game that the player starts next.
TEST_F(StartUpTest, ASlotSpoiltAfterTheListWasDrawnLeadsBackToTheTitleAndANewGameStartsBlank) {
    saveInSlot2({});
    sitThroughTheLogo();
    ASSERT_TRUE(h.tap("continueGameButton"));
    // The list was drawn from a sound record, so save2 still takes the tap and the fault is met
    // only on loading.
    Json spoilt = Json::parse(h.storage.texts["QelcurrentGameSave2"]);
    spoilt["spiritPrincessJob"] = 7;  // among the last keys read
    h.storage.texts["QelcurrentGameSave2"] = spoilt.dump();
    ASSERT_TRUE(h.tap("save2"));
    ASSERT_TRUE(game.titleShown());

    ASSERT_TRUE(h.tap("newGameButton"));
    const GameState& state = game.state();
    // The spoilt record came from tellTheStory(5), so chapter 1, empty lists and a single weapon
    // show that nothing of it stayed behind.
    EXPECT_EQ(state.gameChapter, 1);
    EXPECT_THAT(state.masterDefeatedBossList, testing::IsEmpty());
    EXPECT_THAT(state.seenCutsceneList, testing::IsEmpty());
    EXPECT_FALSE(state.party.Lulu.charAvailable);
    EXPECT_EQ(state.weaponArray.size(), 1);
}

TEST_F(StartUpTest, ASaveWithoutAFloorContinuesOnTheWorldMap) {
    saveInSlot2({});
    sitThroughTheLogo();
    // An empty SavedPlace names no floor, so the way back in leads over the world map.
    for (const char* button : {"continueGameButton", "save2", "swamp"}) ASSERT_TRUE(h.tap(button)) << button;
    EXPECT_TRUE(h.runUntil([&] { return screens.gameMap.visiting(); }));
    EXPECT_EQ(screens.gameMap.currentLevelName, "swamp");
}

}  // namespace
}  // namespace rudi
