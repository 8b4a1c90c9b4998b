/*
 * Builds small floors from JSON plans and checks the walls, decals and things that come of them.
 * The FloorForm fixture compiles a plan into a clip, and mapOf() makes a FloorMap of it, whose
 * reach() tells from a starting point whether the walls leak and which things can be touched.
 * FloorDecals reads the SVG of the ground's pieces to learn where each decal lies. The wall test
 * needs no clip and works on random regions directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <regex>

#include "clips/Floor/Walls.h"
#include "harness/FloorMap.h"
#include "harness/Harness.h"
#include "stage/ClipDefinition.h"
#include "stage/ClipLibrary.h"
#include "stage/DrawingSheets.h"

namespace rudi {
namespace {

using floors::Region;
using testing::HasSubstr;
using testing::ThrowsMessage;

class FloorForm : public testing::Test {
protected:
    // The plan is the inside of a JSON object without its closing brace. It follows a comma, so it
    // must hold at least one member or the parse throws.
    ClipPtr floorOf(const std::string& plan) {
        Json description = Json::parse(R"({"form": "floor", "ground": "planks", "wall": "hull", )" + plan + "}");
        return harness.stage.create(harness.stage.library.compile(description));
    }
    // The sensors' clip is held here only by a temporary, so the map must take what it needs from
    // it while it is being built.
    FloorMap mapOf(const ClipPtr& floor) { return {*floor, *harness.stage.create("_walkerSensors")}; }

    Harness harness;
};

TEST(FloorWalls, ShutInAnyRegionAndNeverEnterIt) {
    SeededRandom random(5);
    for (int round = 0; round < 30; ++round) {
        std::vector<Region::Stroke> strokes;
        for (int i = 0; i < 9; ++i) {
            // Places and sizes are multiples of 20: with below(n) giving 0 to n - 1, corners lie
            // at 0 to 220 and sides measure 20 to 160, so no stroke passes 380 and the scan up to
            // 410 sees beyond them all. Braces evaluate their entries from left to right, so the
            // seed gives the same strokes everywhere.
            const auto length = [&random](int least, int choices) { return 20.0 * (least + random.below(choices)); };
            strokes.push_back({{length(0, 12), length(0, 12), length(1, 8), length(1, 8)}, i % 3 != 2});
        }
        const Region region(strokes);
        std::vector<Rect> walls = floors::enclose(strokes, {});
        // Splitting must reach exactly the number asked for without changing the ground covered,
        // which the scan below checks on the split walls.
        floors::splitInto(walls, 40);
        ASSERT_EQ(walls.size(), 40U);
        // The samples fall on the middles of the 20 by 20 cells, from -10 to 410, and so not on an
        // edge of the region.
        for (double x = -10; x < 420; x += 20) {
            for (double y = -10; y < 420; y += 20) {
                const bool walled = std::any_of(walls.begin(), walls.end(), [&](const Rect& w) {
                    return w.contains({x, y});
                });
                // The two thin bars reach from this cell's middle to the middles of its four side
                // neighbours. Cells that touch the region only at a corner are not judged by this.
                const bool borders = region.overlaps({x - 20, y, 40, 1}) || region.overlaps({x, y - 20, 1, 40});
                if (borders) {
                    // Exactly one must hold: a cell of the region is free of walls, and a cell
                    // beside it is walled.
                    ASSERT_NE(walled, region.contains({x, y})) << "round " << round << " at " << x << ", " << y;
                }
            }
        }
    }
}

/// A decal as a square of the ground places it.
struct PlacedDecal {
    std::string look;
    Rect placed;  ///< on the floor
    Rect square;  ///< the square that places it, with its bleed
};

class FloorDecals : public FloorForm {
protected:
    std::vector<PlacedDecal> decalsOf(const std::string& plan) {
        const Json description = Json::parse(R"({"form": "floor", "ground": "grass", "wall": "hull", )" + plan + "}");
        const ClipPtr floor = harness.stage.create(harness.stage.library.compile(description));
        // This matches the exact spelling in which the floor writes its decals. If that changes,
        // no decal is found though the squares are still counted, and the tests' lower bounds on
        // decals fail.
        const std::regex decal(
            R"(<use href='#floors\.decals\.(\w+)' transform='translate\(([-\d.]+) ([-\d.]+)\)scale\(([-\d.]+) ([-\d.]+)\)'/>)");
        std::vector<PlacedDecal> decals;
        // A std::function rather than a plain lambda, because it calls itself for the children.
        std::function<void(const Clip&)> visit = [&](const Clip& clip) {
            if (const auto& scenery = clip.definition().scenery) {
                for (const Scenery::Piece& piece : scenery->pieces()) {
                    const std::string svg = piece.drawing->svg();
                    if (svg.find("floors.decals.") == std::string::npos) continue;
                    ++squares;
                    for (auto found = std::sregex_iterator(svg.begin(), svg.end(), decal);
                         found != std::sregex_iterator(); ++found) {
                        const std::smatch& use = *found;
                        const Rect own =
                            harness.stage.library.sheets().drawing("floors/decals#" + use.str(1), {})->bounds();
                        // The decal's own box is placed within the piece first and then carried
                        // onto the floor. A box from -5 to 5 each way under translate(100
                        // 50)scale(2 2) becomes 90 to 110 by 40 to 60 before piece.matrix applies.
                        const Matrix placing = Matrix::of({std::stod(use.str(2)), std::stod(use.str(3))},
                                                          {std::stod(use.str(4)), std::stod(use.str(5))});
                        decals.push_back({use.str(1), piece.matrix.apply(placing.apply(own)), piece.bounds().grown(6)});
                    }
                }
            }
            for (const ClipPtr& child : clip.children()) visit(*child);
        };
        visit(*floor);
        return decals;
    }

    // Counts the pieces whose SVG holds decals. decalsOf() adds to it without resetting it, so a
    // second call in one test would count both floors.
    std::size_t squares = 0;
};

// A square of the ground leaves out each decal that lies wholly beyond it and its bleed, where no raster of it shows:
// the SVG library would walk the decal all the same each time a piece of the square is drawn.
TEST_F(FloorDecals, ASquareOfGroundLeavesOutTheDecalsThatNoRasterOfItShows) {
    const std::vector<PlacedDecal> decals = decalsOf(R"("hitBoxes": 4, "rooms": [[0, 0, 700, 500]])");
    for (const PlacedDecal& decal : decals) EXPECT_TRUE(decal.placed.grown(1).overlaps(decal.square)) << decal.look;
    EXPECT_GT(squares, 4U);
    // Without a lower bound, a ground with no decals at all would pass the loop above.
    EXPECT_GT(decals.size(), 5 * squares) << "a square's own decals are kept";
}

// Likewise, a patch's decals are sprinkled over every square that the patch crosses, and those that lie wholly beyond
// the patch's shape, which clips them, are left out.
TEST_F(FloorDecals, APatchLeavesOutTheDecalsBeyondItsShape) {
    const Rect oval{300, 200, 80, 60};
    const std::vector<PlacedDecal> decals =
        decalsOf(R"("hitBoxes": 4, "rooms": [[0, 0, 700, 500]], "ovals": [["straw", 300, 200, 80, 60]])");
    std::size_t straws = 0;
    for (const PlacedDecal& decal : decals) {
        // Decals of other looks belong to the ground and may lie anywhere about the oval.
        if (decal.look != "straw") continue;
        ++straws;
        // The oval's side wanders by up to its roughness, and a decal within a pixel of it is kept.
        EXPECT_TRUE(decal.placed.overlaps(oval.grown(10 + 2 + 1))) << decal.placed.x << ", " << decal.placed.y;
    }
    EXPECT_GT(straws, 10U) << "the patch's own decals are kept";
    EXPECT_GT(decals.size(), straws + 5 * squares) << "the ground's decals are kept round the patch";
}

TEST_F(FloorForm, APassageWithAWayAtEachEndNeedsOnlyTwoWalls) {
    // Left open after the first stair, so that the test can either add a second one or close the
    // plan with one end unserved.
    const std::string passage =
        R"("hitBoxes": 2, "rooms": [[0, 0, 600, 120]], "things": {"STAIRDOWN": [0, 60, "west"])";
    const FloorMap map = mapOf(floorOf(passage + R"(, "STAIRUP": [600, 60, "east"]})"));
    const Reach reach = map.reach({300, 60});
    // Each stair closes its own end of the passage, so the two walls go to the long sides.
    EXPECT_FALSE(reach.leak);
    EXPECT_THAT(*reach.routeTo(map.things.at("STAIRUP")), testing::Each(Direction::right));

    // Without the east stair that end needs a wall as well, one more than the two allowed, and the
    // plan is refused.
    EXPECT_THAT([&] { floorOf(passage + "}"); }, ThrowsMessage<std::exception>(HasSubstr("the walls need 3")));
}

TEST_F(FloorForm, TheSearchFindsAMissingWall) {
    FloorMap map = mapOf(floorOf(R"("hitBoxes": 9, "rooms": [[0, 0, 400, 300]])"));
    EXPECT_FALSE(map.reach({203, 157}).leak);
    // Taking away one wall must open the room. This proves that reach() can report a leak, on
    // which the tests that expect none depend.
    map.walls.pop_back();
    EXPECT_TRUE(map.reach({203, 157}).leak);
}

TEST_F(FloorForm, ADoorBarsItsPassageUntilItIsOpened) {
    const ClipPtr floor = floorOf(R"("hitBoxes": 4, "rooms": [[0, 0, 130, 400]],
                                     "things": {"lockedDoor": [40, 200], "treasure1": [60, 40]})");
    harness.run(3);
    EXPECT_EQ(floor->child("lockedDoor")->currentLabel(), "closed");
    const FloorMap shut = mapOf(floor);
    EXPECT_FALSE(shut.reach({60, 350}).touching(shut.things.at("treasure1")));
    // The door must be touched from both sides, above and below. The starts nine apart keep the
    // result from resting on a single offset of the walker's steps.
    for (const double y : {50.0, 59.0, 350.0, 359.0})
        EXPECT_TRUE(shut.reach({60, y}).touching(shut.things.at("lockedDoor")));

    floor->child("lockedDoor")->gotoAndStop("open");
    // The first map was made while the door was closed, so a new one is built from the opened
    // floor.
    const FloorMap open = mapOf(floor);
    EXPECT_TRUE(open.reach({60, 350}).touching(open.things.at("treasure1")));
}

TEST_F(FloorForm, TheCoffinAndTheAmbushWaitUntilTheyArePlayed) {
    const ClipPtr floor = floorOf(R"("hitBoxes": 4, "rooms": [[0, 0, 400, 300]],
                                     "things": {"UNDERTAKER": [60, 60], "specialEncounter": [300, 200, "Thug1"]})");
    harness.run(5);
    // The two things name their labels differently, openStart to openEnd and encounterStart to
    // encounterEnd, so each carries its stem.
    for (const auto& [name, stem] : {std::pair{"UNDERTAKER", "open"}, {"specialEncounter", "encounter"}}) {
        const ClipPtr thing = floor->child(name);
        // Five ticks have passed, so still being on frame 1 shows that the thing does not start by
        // itself.
        EXPECT_EQ(thing->currentFrame(), 1) << name;
        thing->gotoAndPlay(std::string(stem) + "Start");
        const std::string end = std::string(stem) + "End";
        EXPECT_TRUE(harness.runUntil([&] { return thing->currentLabel() == end; }, 60)) << name;
    }
}

}  // namespace
}  // namespace rudi
