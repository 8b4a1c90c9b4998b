/*
 * Holds the table of places on the world map and decides which are open. Each row ties a button of
 * the map to a level, a floor and a starting point; the two names differ only for "barge", which
 * leads to "prisonBarge1". Places open by chapter, except that "octowhaleRevenge" and
 * "superGrotto" carry no chapters and depend on the flags passed to `isOpen`.
 */
#include "screens/WorldMap/Places.h"

namespace rudi {
namespace {

// clang-format off
constexpr WorldMapPlace kPlaces[] = {
  // button              level               floor  start         chapters, reopens
    {"barge",            "prisonBarge1",     4,     {640, 411},   1, 1},
    {"forest",           "forest",           1,     {930, 1650},  2, 11,  true},
    {"village",          "village",          0,     {470, 650},   3, 11,  true},
    {"swamp",            "swamp",            0,     {170, 132},   4, 11,  true},
    {"seaside",          "seaside",          0,     {155, 885},   5, 11,  true},
    {"grotto",           "grotto",           0,     {185, 460},   6, 11,  true},
    {"islandLandia",     "islandLandia",     0,     {1075, 415},  8, 11,  true},
    {"sandLand",         "sandLand",         0,     {1750, 800},  9, 11,  true},
    {"towerOfGold",      "towerOfGold",      0,     {460, 455},   9, 11,  true},
    {"clifftown",        "clifftown",        0,     {515, 1175},  11, 11, true},
    {"riverbank",        "riverbank",        1,     {-140, 450},  12, 15, true},
    {"monsterTown",      "monsterTown",      1,     {70, 412},    13, 15, true},
    {"mountainPass",     "mountainPass",     0,     {1930, 1390}, 14, 15, true},
    {"mountainCabin",    "mountainCabin",    0,     {1070, 1800}, 15, 15, true},
    {"prison",           "prison",           0,     {-245, 170},  16, 16, true},
    {"fortress",         "fortress",         0,     {1110, 1150}, 17, 17, true},
    {"sewers",           "sewers",           1,     {980, -475},  17, 17, true},
    {"mesaValley",       "mesaValley",       1,     {135, 830},   18, 18, true},
    {"checkpoint",       "checkpoint",       0,     {300, 635},   18, 18, true},
    {"wretchedVille",    "wretchedVille",    0,     {234, 463},   19, 23},
    {"ruins",            "ruins",            2,     {-50, 170},   20, 23},
    {"witchTower",       "witchTower",       0,     {970, 765},   21, 23},
    {"keepersGate",      "keepersGate",      0,     {300, 575},   23, 23},
    {"octowhaleRevenge", "octowhaleRevenge", 0,     {650, 760}},
    {"superGrotto",      "superGrotto",      0,     {785, -380}},
};
// clang-format on

}  // namespace

bool WorldMapPlace::openInChapter(unsigned chapter) const {
    // Chapters 19 to 21 are not among these: in 20, for example, only "wretchedVille" and "ruins"
    // are open by chapter.
    const bool roaming = chapter == 18 || chapter == 22 || chapter == 23;
    // Both ends of the stretch count. "village", with 3 to 11, is closed in 12 and open again in
    // 18, 22 and 23. The test for 0 keeps a row without chapters shut even in chapter 0.
    return (firstChapter != 0 && firstChapter <= chapter && chapter <= lastChapter) || (reopens && roaming);
}

std::span<const WorldMapPlace> worldMapPlaces() {
    // The table is static, so the span stays valid for the whole run.
    return kPlaces;
}

bool isOpen(const WorldMapPlace& place, unsigned chapter, bool octowhaleUnlocked, bool superGrottoUnlocked) {
    // Asked before the chapters, which would leave both secret places shut for good.
    if (place.button == "octowhaleRevenge") return octowhaleUnlocked;
    if (place.button == "superGrotto") return superGrottoUnlocked;
    return place.openInChapter(chapter);
}

}  // namespace rudi
