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
            landings.push_back({level.levelName, point.floor, point.place});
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
            Floor floor(harness.stage, level.floors[static_cast<std::size_t>(number)], state);
            const Ground ground = floor.ground(*walker);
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

TEST(Ground, AStartOnTheSuperGrottosWaterGoesToTheArrivalPoint) {
    Harness harness;
    GameMapClass field(harness.stage);
    field.mapChar.fill("KestroWalk");
    const LevelDefinition& level = *findLevelDefinition("superGrotto");
    const std::vector<Landing> landings = landingsOf(level);
    field.landings = landings;
    field.currentLevelName = level.levelName;
    field.currentFloor = 0;
    const FloorPoint arrival = level.floors[0].fromAbove.value();
    const Point onWater{-545, -300};
    const Point ashore = underWalker(landings.at(0).place);
    for (const auto& [start, stands] : {std::pair{onWater, underWalker({arrival.x, arrival.y})}, {ashore, ashore}}) {
        field.mapStartingX = start.x;
        field.mapStartingY = start.y;
        field.GameMapLevelLoader();
        EXPECT_EQ(field.floorClip()->position(), stands);
        EXPECT_EQ((Point{field.mapStartingX, field.mapStartingY}), stands);
    }
}

}  // namespace
}  // namespace rudi
