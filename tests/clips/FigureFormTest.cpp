/*
 * Checks how figureForm() works a short JSON description of a figure out into a plain one, with
 * its inheritance, poses, motions and moods resolved. Some tests compile the result through
 * figureOf() and ask shownAt() where a part carries a point on a given frame. Others read the
 * plain JSON itself or expect an exception for a faulty description. The last test plays a walker
 * from the library instead.
 */
#include "clips/FigureForm.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "harness/Harness.h"
#include "stage/ClipLibrary.h"

namespace rudi {
namespace {

ClipPtr figureOf(Harness& harness, const char* description) {
    ClipLibrary& library = harness.stage.library;
    return harness.stage.create(library.compile(figureForm(Json::parse(description), library)));
}

/// Where a point of the drawing is shown if it hangs on that part.
Point shownAt(const ClipPtr& figure, const char* part, Point drawn) {
    // Only the part's own matrix is applied, so the answer is in the coordinates of the figure,
    // wherever the figure itself stands.
    return figure->child(part)->matrix().apply(drawn);
}

/// The drawings of a plain description that are seen on a frame with a key.
std::vector<std::string> seenOn(const Json& plain, const std::string& frame) {
    std::vector<std::string> seen;
    for (const Json& node : plain["children"]) {
        // A node that has keys but none for this frame falls back to its own values. The state is
        // const, so a node with a drawing must carry alpha there: reading a missing key would not
        // add one.
        const Json state = node.contains("keys") ? node["keys"].value(frame, node) : node;
        if (node.contains("draw") && state["alpha"] > 0) seen.push_back(node["draw"]);
    }
    return seen;
}

TEST(FigureForm, AMonsterIsTurnedLeftAndItsBlowPeaksOnTheCue) {
    Harness harness;
    const ClipPtr thug = figureOf(harness, R"({"class": "Thug1", "like": "_biped", "art": "monsters/thugs",
        "motions": {"fight": {"50": {"all": [0, 40]}}}})");
    thug->gotoAndStop("fightHit");
    // Turned left, the head takes x 10 to -10, and the 40 forward of the blow becomes 40 to the
    // left: -50. At fightEnd the 40 is gone and -10 remains.
    EXPECT_EQ(shownAt(thug, "head", {10, 0}), (Point{-50, 0}));
    thug->gotoAndStop("fightEnd");
    EXPECT_EQ(shownAt(thug, "head", {10, 0}), (Point{-10, 0}));
}

TEST(FigureForm, PosesAddUpAndAPartWithoutItsLeaderFollowsTheNextOne) {
    Harness harness;
    const ClipPtr figure = figureOf(harness, R"({"art": "monsters/thugs", "height": 290,
        "parts": {"body": {}, "neck": {"follows": "body"}, "head": {"follows": "neck"}},
        "poses": {"aside": {"body": [0, 3], "neck": [0, 100]}},
        "motions": {"lean": {"0": ["aside", {"body": [0, 2, -1]}]}}})");
    EXPECT_FALSE(figure->find("neck"));
    // The body's two entries add up to 3 + 2 = 5 across and -1 down, and come out doubled at this
    // height as (10, -2). The neck's 100 is absent because the neck has no clip, and the head
    // follows the body instead.
    EXPECT_EQ(shownAt(figure, "head", {}), (Point{10, -2}));
}

TEST(FigureForm, AMoodSwapsTheFaceAndTheTopmostArtWins) {
    const Json plain = figureForm(Json::parse(R"({"art": ["monsters/thugs", "monsters/thugs#axe-"],
        "parts": {"face": {}, "hat": {}}, "motions": {"calm": {"frames": 9}, "ouch": {"0": {"mood": "hurt"}}}})"),
                                  sharedLibrary());
    // Frame 1 lies in calm and frame 11 in ouch, so only the second shows the hurt face. The hat
    // comes from the later art entry on both.
    EXPECT_THAT(seenOn(plain, "1"), testing::ElementsAre("monsters/thugs#face", "monsters/thugs#axe-hat"));
    EXPECT_THAT(seenOn(plain, "11"), testing::ElementsAre("monsters/thugs#face_hurt", "monsters/thugs#axe-hat"));
}

TEST(FigureForm, SlipsOfThePenAreReported) {
    for (const char* slip :
         {R"({"motions": {"idle": {"50": "braeth"}}})", R"({"parts": {"head": {"folows": "body"}}})",
          R"({"parts": {"head": {"follows": "trunk"}}})", R"({"parts": {"body": {"follows": "head"}}})",
          R"({"parts": {"hat": {"behind": "wig"}}})", R"({"poses": {"breath": "breath"}})"}) {
        Json description = Json::parse(slip);
        // Inheriting a whole figure leaves the slip as the thing to object to: an unknown pose, a
        // misspelt field, an unknown part to follow or stand behind, a body that follows the head,
        // or a pose made of itself.
        description["like"] = "Thug1";
        EXPECT_THROW(figureForm(description, sharedLibrary()), std::invalid_argument) << slip;
    }
}

TEST(FigureForm, AWalkerKeepsStridingThoughItIsSentToItsLabelAtEveryStep) {
    for (const char* label : {"walkLeftStart", "walkRightStart", "walkUpStart", "walkDownStart"}) {
        Harness harness;
        const ClipPtr walker = harness.stage.create("KestroWalk");
        walker->gotoAndPlay(label);
        // Taken right after the first call, this is the place the leg must have left after six
        // more rounds of the same call and a tick.
        const Point foot = shownAt(walker, "legNear", {});
        for (int step = 0; step < 6; ++step) {
            walker->gotoAndPlay(label);
            harness.run(1);
        }
        EXPECT_NE(shownAt(walker, "legNear", {}), foot) << label;
        EXPECT_THAT(harness.stage.complaints(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace rudi
