/*
 * Checks how walls, doors, stairs and ways out act on the walker. walkStep is tried alone with
 * plain rectangles; the other tests enter a floor with chosen clips laid on it, walk by holding an
 * arrow for some frames, and read back place(), request() and the map's own fields. One frame of
 * walking moves 10 units, and the expected places are counted from that. rebuildAt builds the
 * floor anew with the walker at a given point, which also shuts an opened door.
 */
#include <gmock/gmock.h>

#include "FieldFixture.h"

namespace rudi {
namespace {

using Walking = FieldFixture;
using Starts = FieldFixture;
using Stairs = FieldFixture;

TEST(WalkStep, WallsPushOnceEachAndDoorsOnlyUpAndDown) {
    const Sensors cross{{-6, -16, 12, 12}, {-6, -4, 12, 12}, {-16, -6, 16, 4}, {0, -6, 16, 4}};
    const Rect east{20, -50, 50, 100};
    const Rect north{-50, -70, 100, 50};
    const Rect one[] = {east};
    // The step to x 10 brings the right-hand sensor to 10..26, over the wall's edge at 20, and one
    // push of 10 takes it back. Going down, the sensor ends at 16 and touches nothing.
    EXPECT_EQ(walkStep(kOrigin, Direction::right, cross, one), kOrigin);
    EXPECT_EQ(walkStep(kOrigin, Direction::down, cross, one), (Point{0, 10}));
    EXPECT_EQ(walkStep({10, 0}, Direction::none, cross, one), kOrigin) << "one who stands in a wall is pushed out";

    const Rect nearer{12, -50, 50, 100};
    const Rect two[] = {east, nearer};
    // Each wall that is touched pushes by itself: 0 + 10 - 10 - 10 = -10.
    EXPECT_EQ(walkStep(kOrigin, Direction::right, cross, two), (Point{-10, 0}));

    EXPECT_EQ(walkStep(kOrigin, Direction::up, cross, {}, north), kOrigin);
    // At x 10 the right-hand sensor is inside this door too, yet a door met from the side does not
    // push.
    EXPECT_EQ(walkStep(kOrigin, Direction::right, cross, {}, east), (Point{10, 0}));
}

TEST_F(Walking, AFingerSlidesBetweenArrowsAndLiftsAnywhere) {
    enter("prisonBargeStorageRoom", {});
    const auto arrow = [this](const char* name) { return game->shown(name).at(0)->stageBounds().centre(); };
    game->stage.pointerDown({arrow("upArrow").x, arrow("leftArrow").y});
    game->run(2);
    EXPECT_EQ(place(), kOrigin) << "the middle of the pad is no arrow";

    game->stage.pointerMove(arrow("leftArrow"));
    game->run(3);
    game->stage.pointerMove(arrow("upArrow"));
    game->run(2);
    game->stage.pointerUp({400, 100});
    game->run(1);
    // Three frames left and two up give (-30, -20); the frame after the finger lifts off the
    // arrows adds nothing.
    EXPECT_EQ(place(), (Point{-30, -20}));
    EXPECT_EQ(map->walker()->currentLabel(), "walkIdleStart");
}

TEST_F(Walking, AgainstAWallTheLegsMoveButTheFloorDoesNot) {
    enter("prisonBargeStorageRoom", {{"HB3", {40, -100, 50, 200}}});
    walk("rightArrow", 6);
    EXPECT_EQ(place(), (Point{20, 0}));
    EXPECT_EQ(map->walker()->currentLabel(), "") << "the walk has gone on past its first frame";
}

TEST_F(Walking, ADoorBarsTheWayUntilItsKeyOpensItAndShutsAtARebuild) {
    enter("prisonBargeTopDeck", {{"lockedDoor", {-50, -60, 100, 30}}});
    map->progress.gameMapKeyArray = {"bargeKey1"};
    walk("upArrow", 8);
    EXPECT_EQ(place(), (Point{0, -10}));
    EXPECT_FALSE(push());
    EXPECT_EQ(game->shown("GMI").at(0)->currentLabel(), "lockedDoor");

    map->progress.gameMapKeyArray.emplace_back("bargeKey2");
    EXPECT_TRUE(push());
    EXPECT_FALSE(push()) << "an open door is no target";
    ASSERT_TRUE(game->tap("StatusMB"));
    EXPECT_EQ(request(), GameMapStatus::statusMenu);
    // GameMapGo takes the same visit up again without a rebuild, so the door is still open: eight
    // steps from y -10 end at -90. The rebuild below shuts it although the key is still held.
    map->GameMapGo();
    walk("upArrow", 8);
    EXPECT_EQ(place(), (Point{0, -90}));

    rebuildAt(kOrigin);
    EXPECT_EQ(part("lockedDoor")->currentLabel(), "closed");
}

TEST_F(Walking, ClosingTheVisitNotesThePlaceAndLeavesNothingRunning) {
    enter("prisonBargeStorageRoom", {});
    walk("downArrow", 3);
    ASSERT_TRUE(game->tap("StatusMB"));
    // What is noted is where the floor lies, not where the walker stands: three steps down move it
    // up from 160 to 130.
    EXPECT_EQ((Point{map->mapStartingX, map->mapStartingY}), (Point{240, 130}));
    EXPECT_FALSE(map->visiting());
    game->run(1);
    EXPECT_EQ(game->stage.pending(), 0U);
}

TEST_F(Walking, NoStepLeavesThePicture) {
    enter("prisonBargeStorageRoom", {});
    const Rect picture = map->floorClip()->localBounds();
    rebuildAt({picture.x + 15, 0});
    walk("leftArrow", 10);
    // A step is taken whole or not at all: from 15 inside the edge one step leaves 5, and the
    // walker is not drawn on to the edge. Below, three steps from 30 end on the edge itself, which
    // is allowed.
    EXPECT_EQ(place(), (Point{picture.x + 5, 0})) << "the last step would have gone over the edge";
    rebuildAt({0, picture.y + 30});
    walk("upArrow", 10);
    EXPECT_EQ(place(), (Point{0, picture.y}));
}

TEST_F(Starts, OffTheGroundGoToTheLevelsEntryWhichIsNoted) {
    // A pen that nothing gets into, and a solid block.
    enter("prisonBargeStorageRoom", {{"HB1", {1000, 1000, 1000, 100}},
                                     {"HB2", {1000, 1900, 1000, 100}},
                                     {"HB3", {1000, 1000, 100, 1000}},
                                     {"HB4", {1900, 1000, 100, 1000}},
                                     {"HB5", {-500, -500, 200, 200}}});
    const FloorPoint above = findLevelDefinition("prisonBarge1")->floors[0].fromAbove.value();
    const Point arrival{above.x, above.y};
    map->landings = {{"prisonBarge1", 0, arrival}};
    // Having no wall underfoot is not enough: (1500, 1500) is clear of the pen's sides but cannot
    // be walked to. (0.5, 3) is kept as given and not rounded to the 10-unit steps.
    const std::pair<Point, Point> cases[] = {
        {{1500, 1500}, arrival},       // in the pen
        {{-400, -400}, arrival},       // in the block
        {{-300, -400}, arrival},       // against it, where no step ends
        {{-5000, 0}, arrival},         // off the picture
        {kOrigin, kOrigin},            // on open ground
        {{-280, -400}, {-280, -400}},  // beside the block
        {{1500, 2020}, {1500, 2020}},  // beside the pen
        {{0.5, 3}, {0.5, 3}},          // within a stride of the ground
    };
    for (const auto& [start, stands] : cases) {
        rebuildAt(start);
        EXPECT_EQ(place(), stands) << start.x << ", " << start.y;
        // The corrected start is written back as well, so that the map does not keep the bad
        // point.
        EXPECT_EQ(underWalker({map->mapStartingX, map->mapStartingY}), stands) << start.x << ", " << start.y;
    }
}

TEST_F(Stairs, LeadToTheArrivalPointWithoutRestartingTheMusic) {
    enter("prisonBargeLowerDeck", {{"STAIRUP", kAhead}, {"STAIRDOWN", {-80, -20, 20, 40}}});
    map->GameMapMusicGo();
    walk("rightArrow", 6);
    // While the floor is changing the menu button does not answer, so the test waits for control
    // before it looks at the new floor.
    EXPECT_FALSE(game->tap("StatusMB"));
    ASSERT_TRUE(awaitControl());
    EXPECT_EQ(map->currentFloorName, "prisonBargeMidDeck");
    EXPECT_EQ(place(), (Point{1000, 1000}));

    rebuildAt(kOrigin);
    walk("leftArrow", 6);
    ASSERT_TRUE(awaitControl());
    EXPECT_EQ(map->currentFloor, 1);
    EXPECT_EQ(place(), (Point{1050, 475}));
    // One sound in all: the theme started above, with nothing added by either change of floor.
    EXPECT_EQ(game->mixer.sounds.size(), 1U);
    EXPECT_NE(game->mixer.theme(), nullptr);
}

TEST_F(Stairs, PastEitherEndOfTheLevelAreAWayOutLikeTheExit) {
    const std::pair<const char*, const char*> ways[] = {
        {"prisonBargeStorageRoom", "STAIRDOWN"}, {"prisonBargeMapRoom", "STAIRUP"}, {"villageSquare", "EXIT"}};
    for (const auto& [floor, way] : ways) {
        enter(floor, {{way, kUnderfoot}});
        EXPECT_EQ(request(), GameMapStatus::gameMapExit) << way;
        EXPECT_FALSE(map->visiting());
    }
}

/// Hears what the field says it will show.
struct Foreseer final : Foresight {
    std::vector<std::pair<std::string, Point>> seen;
    void foresee(const Clip& clip) override { seen.emplace_back(clip.className(), clip.position()); }
};

// Entering a floor makes its battle background ready; nearing stairs, the floor that they lead to, as it will be shown
// on arriving; nearing a way out, the world map. The stairs that the walker arrives beside lead back, and are not
// foreseen while it stays there.
TEST_F(Stairs, WhatLiesBeyondIsForeseenAsTheWalkerNearsIt) {
    enter("prisonBargeLowerDeck", {{"STAIRUP", {400, -20, 20, 40}}, {"STAIRDOWN", {-80, -20, 20, 40}}});
    Foreseer foreseer;
    game->stage.foresight = &foreseer;
    rebuildAt(kOrigin);
    // As the field makes it, whether or not these floors' library has it.
    const auto background = [&] { return std::pair(game->stage.create(map->combatMap)->className(), Point{}); };
    // The foreseer was set after enter, so its first entry comes from the rebuild alone.
    ASSERT_EQ(foreseer.seen.size(), 1U);
    EXPECT_EQ(foreseer.seen[0], background());
    walk("rightArrow", 20);
    // At x 200 the stairs' edge at 400 is 200 away, which counts as near. The exit further down is
    // 300 away at first, which does not, and 200 away after ten steps.
    ASSERT_EQ(foreseer.seen.size(), 2U) << "the stairs up are near";
    EXPECT_EQ(map->currentFloorName, "prisonBargeLowerDeck");
    walk("rightArrow", 20);
    ASSERT_TRUE(awaitControl());
    EXPECT_EQ(map->currentFloorName, "prisonBargeMidDeck");
    // Compared only after arriving, because what was foreseen has to match the floor as it then
    // stands, in class and in position.
    EXPECT_EQ(foreseer.seen[1], std::pair(map->floorClip()->className(), map->floorClip()->position()));
    ASSERT_EQ(foreseer.seen.size(), 3U);
    EXPECT_EQ(foreseer.seen[2], background()) << "the new floor's";

    enter("villageSquare", {{"EXIT", {300, -20, 20, 40}}});
    game->stage.foresight = &foreseer;
    rebuildAt(kOrigin);
    EXPECT_FALSE(map->wayOutNear);
    walk("rightArrow", 10);
    EXPECT_TRUE(map->wayOutNear);
    EXPECT_TRUE(map->visiting());
}

TEST_F(Stairs, TheExitSignStaysWhollyOnScreenAndOffTheArrows) {
    enter("villageSquare", {{"EXIT", {9000, 9000, 10, 10}}});
    const Rect screen{0, 0, kStageWidth, kStageHeight};
    // The exit lands on the arrows, at the left edge, at the bottom edge, and in the middle.
    for (const Point place : {Point{170, -80}, Point{230, 0}, Point{0, -150}, kOrigin}) {
        // The floor's origin, where the EXIT clip sits, is drawn at (240 - x, 160 - y): (170, -80)
        // puts it at (70, 240) on the arrows, and (400, 0) below puts it at x -160, off the stage.
        // The clip's rectangle lies at 9000 to keep it out of the walker's way.
        rebuildAt(place);
        game->run(1);
        const ClipPtr sign = part("EXIT")->child("exitSign");
        const Rect bounds = sign->stageBounds();
        EXPECT_TRUE(sign->shown());
        EXPECT_EQ(bounds.intersected(screen), bounds) << place.x << ", " << place.y;
        EXPECT_FALSE(bounds.overlaps(game->shown("GMarrows").at(0)->stageBounds())) << place.x << ", " << place.y;
    }
    rebuildAt({400, 0});
    game->run(1);
    EXPECT_FALSE(part("EXIT")->child("exitSign")->shown()) << "nothing to point to";
}

TEST_F(Stairs, AFloorThatDoesNotExistSendsThePartyToTheWorldMap) {
    enter("villageSquare", {});
    map->currentFloor = 7;
    rebuildAt(kOrigin);
    EXPECT_EQ(request(), GameMapStatus::gameMapExit);
}

using FieldMusic = FieldFixture;

TEST_F(FieldMusic, StartedWhileMutedStaysSilentUntilUnmuted) {
    enter("deepForest", {});
    map->ultraMasterVolume = 0;
    map->GameMapMusicGo();
    ASSERT_NE(game->mixer.theme(), nullptr);
    EXPECT_EQ(game->mixer.theme()->path, "Themes/Qeltheme3.mp3");
    // Muted music is started at volume 0 and not left out, so that UpdateMusicVolume has a theme
    // to raise.
    EXPECT_EQ(game->mixer.theme()->volume, 0);
    map->ultraMasterVolume = 1;
    map->UpdateMusicVolume();
    EXPECT_EQ(game->mixer.theme()->volume, 0.1);
}

}  // namespace
}  // namespace rudi
