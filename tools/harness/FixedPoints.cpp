/*
 * Gathers the spots on a level where the party can be put down, from three sources: the story's
 * landings, the places on the world map and the arrival points of the level's floors. The starts
 * come first, sorted by floor, and the arrivals follow floor by floor.
 */
#include "harness/FixedPoints.h"

#include <algorithm>

#include "screens/GameMap/StoryLandings.h"
#include "screens/WorldMap/Places.h"
#include "stage/Numbers.h"

namespace rudi {

using enum FixedPoint::Kind;

std::string FixedPoint::caption() const {
    // Indexed by the value of `kind`, so the words must keep the order of Kind's enumerators.
    constexpr const char* kWords[] = {"story start", "map start", "from below", "from above"};
    return kWords[static_cast<int>(kind)] + (" (" + numberText(place.x) + ", " + numberText(place.y) + ")");
}

std::vector<FixedPoint> fixedPointsOf(const LevelDefinition& level) {
    std::vector<FixedPoint> points;
    for (const auto& [cutsceneName, landing] : storyLandings()) {
        if (landing.levelName == level.levelName) points.push_back({story, landing.floor, landing.place});
    }
    for (const WorldMapPlace& place : worldMapPlaces()) {
        if (place.levelName == level.levelName) points.push_back({worldMap, place.startFloor, place.start});
    }
    // Stable, so a story start stays ahead of a map start on the same floor. The arrivals are
    // added only afterwards, which keeps any start in front of them.
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.floor < b.floor; });
    int number = 0;
    for (const LevelFloor& floor : level.floors) {
        if (const auto& p = floor.fromBelow) points.push_back({fromBelow, number, {p->x, p->y}});
        if (const auto& p = floor.fromAbove) points.push_back({fromAbove, number, {p->x, p->y}});
        ++number;
    }
    return points;
}

}  // namespace rudi
