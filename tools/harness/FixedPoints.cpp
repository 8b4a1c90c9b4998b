#include "harness/FixedPoints.h"

#include "stage/Numbers.h"

namespace rudi {
namespace {

using enum FixedPoint::Kind;

constexpr std::pair<std::string_view, FixedPoint> kStarts[] = {
    {"prisonBarge1", {story, 0, {410, 190}}},
    {"prisonBarge2", {story, 1, {525, 865}}},
    {"octowhaleBelly1", {story, 0, {775, 500}}},
    {"fortress", {story, 0, {240, 160}}},
    {"prisonBarge1", {worldMap, 4, {640, 411}}},
    {"forest", {worldMap, 1, {930, 1650}}},
    {"village", {worldMap, 0, {470, 650}}},
    {"swamp", {worldMap, 0, {170, 132}}},
    {"seaside", {worldMap, 0, {155, 885}}},
    {"grotto", {worldMap, 0, {185, 460}}},
    {"islandLandia", {worldMap, 0, {1075, 415}}},
    {"sandLand", {worldMap, 0, {1750, 800}}},
    {"towerOfGold", {worldMap, 0, {460, 455}}},
    {"clifftown", {worldMap, 0, {515, 1175}}},
    {"riverbank", {worldMap, 1, {-140, 450}}},
    {"monsterTown", {worldMap, 1, {70, 412}}},
    {"mountainPass", {worldMap, 0, {1930, 1390}}},
    {"mountainCabin", {worldMap, 0, {1070, 1800}}},
    {"prison", {worldMap, 0, {-245, 170}}},
    {"fortress", {worldMap, 0, {1110, 1150}}},
    {"sewers", {worldMap, 1, {980, -475}}},
    {"mesaValley", {worldMap, 1, {135, 830}}},
    {"checkpoint", {worldMap, 0, {300, 635}}},
    {"wretchedVille", {worldMap, 0, {234, 463}}},
    {"ruins", {worldMap, 2, {-50, 170}}},
    {"witchTower", {worldMap, 0, {970, 765}}},
    {"keepersGate", {worldMap, 0, {300, 575}}},
    {"octowhaleRevenge", {worldMap, 0, {650, 760}}},
    {"superGrotto", {worldMap, 0, {785, -380}}},
    {"seaside", {story, 1, {375, 200}}},
};

}  // namespace

std::string FixedPoint::caption() const {
    constexpr const char* kWords[] = {"story start", "map start", "from below", "from above"};
    return kWords[static_cast<int>(kind)] + (" (" + numberText(place.x) + ", " + numberText(place.y) + ")");
}

std::vector<FixedPoint> fixedPointsOf(const LevelDefinition& level) {
    std::vector<FixedPoint> points;
    for (const auto& [levelName, start] : kStarts) {
        if (levelName == level.levelName) points.push_back(start);
    }
    int number = 0;
    for (const LevelFloor& floor : level.floors) {
        if (const auto& p = floor.fromBelow) points.push_back({fromBelow, number, {p->x, p->y}});
        if (const auto& p = floor.fromAbove) points.push_back({fromAbove, number, {p->x, p->y}});
        ++number;
    }
    return points;
}

}  // namespace rudi
