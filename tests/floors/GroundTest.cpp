#include <gtest/gtest.h>

#include <algorithm>

#include "harness/FixedPoints.h"
#include "harness/Harness.h"
#include "screens/GameMap/Floor.h"
#include "screens/GameMap/GameMapClass.h"

namespace rudi {
namespace {

using Kind = FixedPoint::Kind;

/// The places at which the world map and the story put the party down in `level`, as the hub hands them to the field.
std::vector<Landing> landingsOf(const LevelDefinition& level) {
    std::vector<Landing> landings;
    for (const FixedPoint& point : fixedPointsOf(level)) {
        if (point.kind == Kind::story || point.kind == Kind::worldMap) {
            landings.push_back({level.levelName, point.floor, point.place, point.kind == Kind::worldMap});
        }
    }
    return landings;
}

/// The game's own starts must all stay where they are. Each is looked for from the floor's other arrivals, which a
/// walker who came by them could walk to and save at, so that a search that missed some of the ground would show.
TEST(Ground, HoldsEveryPlaceAtWhichTheGamePutsThePartyDown) {
    Harness harness;
    const ClipPtr walker = harness.stage.create("KestroWalk");
    for (const LevelDefinition& level : allLevelDefinitions()) {
        const std::vector<Landing> landings = landingsOf(level);
        for (int number = 0; number < static_cast<int>(level.floors.size()); ++number) {
            FieldState state(harness.stage.library);
            state.currentLevelName = state.currentLevel.levelName = level.levelName;
            state.currentFloor = state.currentLevel.currentFloor = number;
            state.currentLevel.qualifyAndConstructLevel(harness.stage.random);
            state.landings = landings;
            // With every door open, every boss beaten and all of the story played, so that all of the floor's ground
            // is there to be found.
            for (const LevelMonster& monster : level.monsters) state.gameMapBossKillList.emplace_back(monster.type);
            const LevelFloor& plan = level.floors[static_cast<std::size_t>(number)];
            FieldProgress all;
            all.gameMapKeyArray = {std::string(plan.key)};
            all.acquiredStoryArray = all.acquiredSpecialArray = {std::string(plan.name)};
            Floor floor(harness.stage, plan, state);
            const Ground ground = floor.ground(*walker, all);
            const std::vector<Point> arrivals = arrivalsOn(state, number);

            for (const FixedPoint& point : fixedPointsOf(level)) {
                if (point.floor != number) continue;
                std::vector<Point> others = arrivals;
                std::erase(others, point.place);
                EXPECT_TRUE(ground.holds(point.place, others.empty() ? arrivals : others))
                    << level.levelName << " floor " << number << ": " << point.caption();
            }
        }
    }
}

TEST(Ground, AStartOnTheSuperGrottosWaterGoesToTheLevelsEntry) {
    Harness harness;
    GameMapClass field(harness.stage);
    field.mapChar.fill("KestroWalk");
    const LevelDefinition& level = *findLevelDefinition("superGrotto");
    field.landings = landingsOf(level);
    field.currentLevelName = level.levelName;
    field.currentFloor = 0;
    const Point onWater{-545, -300};
    const Point ashore = underWalker(field.landings.at(0).place);
    ASSERT_EQ(field.landings.at(0).floor, 0);
    for (const Point start : {onWater, ashore}) {
        field.mapStartingX = start.x;
        field.mapStartingY = start.y;
        field.GameMapLevelLoader();
        EXPECT_EQ(field.floorClip()->position(), ashore);
        EXPECT_EQ((Point{field.mapStartingX, field.mapStartingY}), ashore);
    }
}

/// On an open floor, a walker comes down to a box across its way and stops a stride short of where it would touch it.
/// The place beyond, which is within a stride of ground, is no ground if the box is a guard's or the shut door; a
/// trigger of the story may be stood on, as it plays, but not walked past.
TEST(Ground, NoWalkerStandsOnAGuardsPostOrInAShutDoorOrPastATrigger) {
    Harness harness;
    const ClipPtr walker = harness.stage.create("KestroWalk");
    const Rect body = walker->localBounds();
    const Rect feeler = sensorsOf(*walker).HITBOTTOM;
    const Point arrival{300, 100};
    const Point beyond{arrival.x, arrival.y + 30 * kStride};
    // Either reaches half a point into the box from the place beyond, and not at all from a stride before it.
    const Rect guard{0, beyond.y + body.bottom() - 0.5, 1000, 200};
    const Rect door{0, beyond.y + feeler.bottom() - 0.5, 1000, 200};
    const Point past{beyond.x, beyond.y + 5 * kStride};
    struct Case {
        const char* what;
        Obstacles obstacles;
        bool holdsBeyond;
        bool holdsPast;
    };
    const Case cases[] = {
        {"nothing", {}, true, true},
        {"a wall", {.walls = {door}}, false, false},
        {"a guard", {.guards = {guard}}, false, false},
        {"a shut door", {.door = door}, false, false},
        {"a trigger", {.triggers = {guard}}, true, false},
    };
    for (const Case& c : cases) {
        const Ground ground({0, 0, 1000, 1000}, c.obstacles, *walker);
        EXPECT_TRUE(ground.holds({beyond.x, beyond.y - kStride}, {&arrival, 1})) << c.what;
        EXPECT_EQ(ground.holds(beyond, {&arrival, 1}), c.holdsBeyond) << c.what;
        EXPECT_EQ(ground.holds(past, {&arrival, 1}), c.holdsPast) << c.what;
    }
}

/// A save may name a start that the party's story has not yet let it reach: past a door whose key it lacks, on a floor
/// that only stairs beyond an unbeaten boss lead to, or beyond a trigger of the story that has not played. Such a start
/// goes to where the level is entered, and the same start stands once the key is held, the boss beaten and the story
/// played.
TEST(Ground, AStartWhereTheStoryHasNotYetLetThePartyGoGoesToTheLevelsEntry) {
    struct Case {
        const char* level;
        int floor;
        Point start;  ///< the floor clip's position
        const char* key;
        bool bossesBeaten;
        bool storyPlayed;
        bool stands;
    };
    const Case cases[] = {
        {"ruins", 3, {700, -840}, "", false, true, false},  // the furnace room, up the stairs behind the gate
        {"ruins", 3, {700, -840}, "ruinsGateKey", false, true, true},
        {"grotto", 3, {}, "", false, true, false},  // the bandit king's hall, above the sunken ship's guard
        {"grotto", 3, {}, "", true, true, true},
        {"clifftown", 1, {95, -475}, "", true, false, false},  // the peak, past the farewell on the main floor
        {"clifftown", 1, {95, -475}, "", true, true, true},
        // The barge's map room, which the world map's stop lies at, in a new game: only the door of the mid deck's key
        // leads to it and out to the world map.
        {"prisonBarge1", 4, {-995, -245}, "", true, true, false},
        {"prisonBarge1", 4, {-995, -245}, "bargeKey1", true, true, true},
    };
    for (const Case& c : cases) {
        Harness harness;
        GameMapClass field(harness.stage);
        field.mapChar.fill("KestroWalk");
        const LevelDefinition& level = *findLevelDefinition(c.level);
        field.landings = landingsOf(level);
        if (*c.key) field.progress.gameMapKeyArray = {c.key};
        if (c.bossesBeaten) {
            for (const LevelMonster& monster : level.monsters) field.gameMapBossKillList.emplace_back(monster.type);
        }
        for (const LevelFloor& plan : level.floors) {
            if (!c.storyPlayed) continue;
            field.progress.acquiredStoryArray.emplace_back(plan.name);
            field.progress.acquiredSpecialArray.emplace_back(plan.name);
        }
        field.currentLevelName = level.levelName;
        field.currentFloor = c.floor;
        const FloorPoint below = level.floors[static_cast<std::size_t>(c.floor)].fromBelow.value();
        const Point start = c.start == Point{} ? underWalker({below.x, below.y}) : c.start;
        field.mapStartingX = start.x;
        field.mapStartingY = start.y;
        field.GameMapLevelLoader();
        const Landing& entry = field.landings.front();
        const int floor = c.stands ? c.floor : entry.floor;
        const Point expected = c.stands ? start : underWalker(entry.place);
        const std::string what = std::string(c.level) + " floor " + std::to_string(c.floor) + " with the key " + c.key +
                                 (c.bossesBeaten ? ", bosses beaten" : "") + (c.storyPlayed ? ", story played" : "");
        EXPECT_EQ(field.currentLevelName, c.level) << what;
        EXPECT_EQ(field.currentFloor, floor) << what;
        EXPECT_EQ((Point{field.mapStartingX, field.mapStartingY}), expected) << what;
        EXPECT_EQ(field.floorClip()->position(), expected) << what;
    }
}

}  // namespace
}  // namespace rudi
