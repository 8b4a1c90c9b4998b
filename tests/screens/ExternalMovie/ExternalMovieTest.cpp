/*
 * Plays movies frame by frame and checks when each kind reports that it has finished. `start`
 * hands over the clip's name and type and runs the first frame; the tests then run frames or tap,
 * and read the end from the player's status.
 */
#include <gmock/gmock.h>

#include "harness/Harness.h"
#include "harness/TinyLibrary.h"
#include "screens/ExternalMovie/ExternalMovieClass.h"

namespace rudi {
namespace {

class ExternalMovieTest : public testing::Test {
protected:
    ExternalMovieTest() { h.stage.root()->addChild(player.view); }

    void start(const char* movie, MovieType type) {
        player.fileToLoad = movie;
        player.movieType = type;
        player.movieGo();
        // Even a clip that cannot be loaded is unfinished right after `movieGo`; its end shows
        // once a frame has run.
        EXPECT_FALSE(finished());
        h.run(1);
    }

    bool finished() const { return player.currentStatus == MovieStatus::finished; }

    // `Torn` has a word where a number of frames belongs, and `Lost` is not listed at all, so two
    // ways to fail are met.
    TinyLibrary clips{R"({"Reel": {"frames": 3, "box": [0, 0, 480, 320]}, "Torn": {"frames": "many"}})"};
    Harness h{1, clips.library};
    ExternalMovieClass player{h.stage};
};

TEST_F(ExternalMovieTest, AMoviePlaysThroughInSilenceWhateverIsTapped) {
    start("Reel", MovieType::movie);
    for (int i = 0; i < 3; ++i) h.tap("Reel");
    h.run(1);
    EXPECT_FALSE(finished());
    // `start` ran one frame and the test a second, so this third one ends the three-frame reel.
    h.run(1);
    EXPECT_TRUE(finished());
    EXPECT_TRUE(h.shown("Reel").empty());
    EXPECT_TRUE(h.mixer.sounds.empty());
}

TEST_F(ExternalMovieTest, AClickThroughMovieTakesATapForEachFrameAndHasMusic) {
    start("Reel", MovieType::clickThrough);
    for (int frame = 1; frame <= 3; ++frame) {
        h.run(5);
        EXPECT_EQ(h.shown("Reel").at(0)->currentFrame(), frame);
        EXPECT_EQ(h.mixer.theme()->path, "Themes/Qeltheme1v2.mp3");
        ASSERT_TRUE(h.tap("Reel"));
    }
    EXPECT_TRUE(finished());
    EXPECT_EQ(h.mixer.theme(), nullptr);
}

TEST_F(ExternalMovieTest, AMovieThatCannotBeLoadedFinishes) {
    for (const char* movie : {"Lost", "Torn"}) {
        start(movie, MovieType::clickThrough);
        EXPECT_TRUE(finished()) << movie;
    }
    EXPECT_EQ(h.stage.complaints().size(), 2);
}

}  // namespace
}  // namespace rudi
