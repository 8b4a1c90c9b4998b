/*
 * Checks how clips are built from JSON descriptions and SVG drawings. The Library tests compile a
 * description in place and watch the clip on the stage. The Assets tests write a small library to
 * a scratch folder, load it with ClipLibrary and create clip A from it, so that references between
 * files and error messages are exercised too. Both kinds look at the finished clip, by position or
 * bounds, or at the error thrown.
 */
#include "harness/ScratchFolder.h"
#include "platform/Svg.h"
#include "stage/Fixture.h"

namespace rudi {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using Library = StageTest;

TEST_F(Library, PagesBringTheirOwnChildrenAndSegmentsLoopOrMoveOn) {
    const ClipPtr door = make(R"({"children": [{"name": "frame"}], "pages": {
        "closed": [{"name": "leaf", "at": [1, 0]}],
        "opening": {"frames": 3, "labels": {"ajar": 2}, "end": "swinging",
                    "children": [{"name": "leaf", "keys": {"1": {"x": 10}, "3": {"x": 30}}}]},
        "swinging": {"frames": 2, "end": "loop", "children": [{"name": "leaf", "keys": {"1": {"x": 40}, "2": {"x": 50}}}]}}})");
    const ClipPtr frame = door->child("frame");
    // The closed page has no end to move on to, so five ticks must leave the leaf at 1.
    run(5);
    std::vector<double> places{door->child("leaf")->x};
    door->gotoAndPlay("opening");
    // The leaf is looked up anew each time because each page has its own. Opening gives 10, 20
    // (halfway between its keys at frames 1 and 3) and 30, then swinging repeats 40 and 50.
    for (int i = 0; i < 7; ++i, run(1)) places.push_back(door->child("leaf")->x);
    EXPECT_THAT(places, testing::ElementsAre(1, 10, 20, 30, 40, 50, 40, 50));
    EXPECT_EQ(door->child("frame"), frame);
}

TEST_F(Library, APartFollowsItsLeaderAboutItsPivot) {
    // The hand is listed before the arm it follows. It lies 20 to the right of the pivot at (10,
    // 0), and a quarter turn carries that to 20 below, hence (10, 20).
    const ClipPtr figure = make(R"({"children": [{"name": "hand", "follows": "arm", "at": [30, 0]},
                                                 {"name": "arm", "pivot": [10, 0], "rotate": 90}]})");
    const Point hand = figure->child("hand")->stageMatrix().apply(Point{});
    EXPECT_NEAR(hand.x, 10, 1e-9);
    EXPECT_NEAR(hand.y, 20, 1e-9);
}

class Assets : public testing::Test {
protected:
    // Writes the four files, loads them as a library and measures clip A. The files are
    // overwritten at each call, so one test can run many cases; an error in loading or creating
    // passes through to the caller.
    Rect boundsOfA(const char* json, const char* svg) {
        folder_.write("library/common.svg", "<svg/>");
        folder_.write("library/other.svg", "<svg><rect id='wide' width='70' height='4'/></svg>");
        folder_.write("library/a.json", json);
        folder_.write("library/a.svg", svg);
        ClipLibrary library(folder_.path, measurer_);
        return Harness(1, library).stage.create("A")->localBounds();
    }

private:
    ScratchFolder folder_;
    SvgMeasurer measurer_;
};

TEST_F(Assets, TemplatesAndDrawingsOfOtherFilesAreWorkedIn) {
    // The given w of 20 replaces the default 1, so the box is 20/2-4 = 6 wide and 20 high. The
    // brace in the comment must not end the object.
    EXPECT_EQ(boundsOfA(R"({"_t": {"params": {"w": 1}, "box": [0, 0, "${w/2-4}", "$w"]}, // a "}" in a comment
                            "A": {"use": "_t", "with": {"w": 20}}})",
                        "<svg/>"),
              (Rect{0, 0, 6, 20}));
    // The bounds come from the group p alone: the wide rectangle of the other file moved by (-100,
    // 300). The 999 wide one beside the group must not count.
    EXPECT_EQ(
        boundsOfA(
            R"({"A": {"draw": "a#p"}})",
            R"(<svg><g id="p"><use href="other#wide" x="-100" y="300"/></g><rect width="999" height="9"/></svg>)"),
        (Rect{-100, 300, 70, 4}));
}

TEST_F(Assets, AMalformedOneIsReportedWithItsFileAndTheReason) {
    // The file named is the one at fault: a drawing that is not there is reported against the JSON
    // that asks for it, and broken markup against the SVG itself.
    const struct {
        const char* json;
        const char* svg;
        const char* file;
        const char* reason;
    } cases[] = {
        {"{\n\"A\": {\n\"box\": [1,,2]}}", "", "a.json", "line 3"},
        {R"({"A": {"children": [)", "", "a.json", "end of input"},
        {R"({"A": {"chidren": []}})", "", "a.json", "chidren"},
        {R"({"A": {}, "A": {}})", "", "a.json", "also in"},
        {R"({"A": {"children": [{"use": "A"}]}})", "", "a.json", "uses itself"},
        {R"({"A": {"frames": 2, "labels": {"late": 3}}})", "", "a.json", "no frame 3"},
        {R"({"A": {"draw": "a#q"}})", "<svg/>", "a.json", "no drawing a#q"},
        {R"({"A": {"draw": "b#p"}})", "", "b.svg", "cannot be read"},
        {R"({"A": {"draw": "a#p"}})", "<svg>\n<g id='p'></svg>", "a.svg", "line 2"},
        {R"({"A": {"draw": "a#p"}})", "<svg><g id='p' x='1' x='2'/></svg>", "a.svg", "a#p"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { boundsOfA(test.json, test.svg); },
                    testing::ThrowsMessage<AssetError>(AllOf(HasSubstr(test.file), HasSubstr(test.reason))));
    }
}

}  // namespace
}  // namespace rudi
