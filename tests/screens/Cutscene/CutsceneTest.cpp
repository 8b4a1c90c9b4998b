/*
 * Plays cutscenes from a small clip library and checks how next, skip and quick mode move them on
 * and what outcome they leave. A test sets the player's public fields, calls `CutsceneGo`, drives
 * the scene by taps on the harness and reads the result from the same fields.
 */
#include <gmock/gmock.h>

#include "harness/Harness.h"
#include "harness/TinyLibrary.h"
#include "screens/Cutscene/CutsceneClass.h"

namespace rudi {
namespace {

using testing::ElementsAre;

class CutsceneTest : public testing::Test {
protected:
    CutsceneTest() { h.stage.root()->addChild(player.view); }

    /// Gives the clip that is shown.
    ClipPtr start(const char* id, bool quickMode = false) {
        player.cutsceneID = id;
        player.quickMode = quickMode;
        player.CutsceneGo();
        return player.view->children().at(0);
    }

    int tapsToEnd() {
        // The bound of 10 ends the count for a scene that next cannot finish.
        int taps = 0;
        while (!player.cutsceneOver && taps < 10 && h.tap("ACCEPTBUTTON")) ++taps;
        return taps;
    }

    // Members are built in this order and destroyed in reverse, so the library outlives the
    // harness, and the harness the player on its stage.
    TinyLibrary clips{R"({
        "ACCEPTBUTTON": {"box": [0, 0, 120, 40]}, "SKIPBUTTON": {"box": [0, 0, 90, 40]},
        "CSpooped": {"frames": 5, "labels": {"sceneEnd": 3}}, "CSpoopedQM": {}, "CSforestGuru": {"frames": 4},
        "CSstowaways1": {"frames": 2}})"};
    Harness h{1, clips.library};
    CutsceneClass player{h.stage};
};

TEST_F(CutsceneTest, NextStepsThroughTheShotsUpToTheOneThatEndsTheScene) {
    const ClipPtr shots = start("brokenBargeBelly");
    h.run(2);
    EXPECT_EQ(shots->currentFrame(), 1);
    // `CSpooped` has its `sceneEnd` at frame 3: two taps go from 1 to 3, and the third ends the
    // scene.
    EXPECT_EQ(tapsToEnd(), 3);
    EXPECT_EQ(h.mixer.sounds.size(), 3);
    EXPECT_THAT(player.view->children(), ElementsAre());
    EXPECT_EQ(player.cutsceneType, CutsceneType::worldMap);

    const ClipPtr unending = start("deepForest");
    // Three taps reach the last of the 4 frames; the other seven are taken but leave it there.
    EXPECT_EQ(tapsToEnd(), 10) << "without the label, only skip ends it";
    EXPECT_EQ(unending->currentFrame(), 4);
    EXPECT_FALSE(player.cutsceneOver);
    ASSERT_TRUE(h.tap("SKIPBUTTON"));
    EXPECT_TRUE(player.cutsceneOver);
    EXPECT_EQ(player.cutsceneChapter, 2);
}

TEST_F(CutsceneTest, QuickModeShowsTheShortTellingWhereThereIsOne) {
    EXPECT_EQ(start("brokenBargeBelly", true)->className(), "CSpoopedQM");
    ASSERT_TRUE(h.tap("SKIPBUTTON"));
    EXPECT_EQ(start("deepForest", true)->className(), "CSforestGuru");
}

TEST_F(CutsceneTest, SkippingGivesTheSameOutcomeAndAnUnknownIdGivesNone) {
    start("opening");
    ASSERT_TRUE(h.tap("SKIPBUTTON"));
    EXPECT_TRUE(player.cutsceneOver);
    EXPECT_EQ(player.cutsceneType, CutsceneType::fight);
    EXPECT_EQ(player.cutsceneFightID, 3);
    EXPECT_EQ(player.cutsceneBossName, "tutorialIntroFight");

    // The skip above left the flag true, and without this reset the check after `CutsceneGo` would
    // prove nothing.
    player.cutsceneOver = false;
    player.cutsceneID = "broomCupboard";
    player.CutsceneGo();
    EXPECT_TRUE(player.cutsceneOver);
    EXPECT_EQ(player.cutsceneType, CutsceneType::gameMap);
    EXPECT_EQ(player.cutsceneName, "");
}

}  // namespace
}  // namespace rudi
