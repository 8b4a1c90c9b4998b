#include "harness/FixedPoints.h"

#include <algorithm>

#include "screens/WorldMap/Places.h"
#include "stage/Numbers.h"

namespace rudi {
namespace {

using enum FixedPoint::Kind;

/// Where a new game begins, and where cutscenes carry the party.
constexpr std::pair<std::string_view, FixedPoint> kStoryStarts[] = {
    {"prisonBarge1", {story, 0, {410, 190}}},    {"prisonBarge2", {story, 1, {525, 865}}},
    {"octowhaleBelly1", {story, 0, {775, 500}}}, {"seaside", {story, 1, {375, 200}}},
    {"fortress", {story, 0, {240, 160}}},
};

}  // namespace

std::string FixedPoint::caption() const {
    constexpr const char* kWords[] = {"story start", "map start", "from below", "from above"};
    return kWords[static_cast<int>(kind)] + (" (" + numberText(place.x) + ", " + numberText(place.y) + ")");
}

std::vector<FixedPoint> fixedPointsOf(const LevelDefinition& level) {
    std::vector<FixedPoint> points;
    for (const auto& [levelName, start] : kStoryStarts) {
        if (levelName == level.levelName) points.push_back(start);
    }
    for (const WorldMapPlace& place : worldMapPlaces()) {
        if (place.levelName == level.levelName) points.push_back({worldMap, place.startFloor, place.start});
    }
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
