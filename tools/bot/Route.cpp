/*
 * Holds the story as a fixed list of errands, to be run from top to bottom. The order is that of
 * the story and not of the floors: in prisonBarge1 the box on floor 4 comes before the boss on
 * floor 3. A place may come up again, as the seaside smithy does after the grotto. Boss rows name
 * a training ground, which can lie in another level, as sandLand does for the boss of clifftown;
 * the other rows leave those fields at their defaults.
 */
#include "bot/Route.h"

namespace rudi::bot {
namespace {

// clang-format off
constexpr Errand kRoute[] = {
    // level           floor thing              trains in
    {"prisonBarge1",    2, "specialBox"},
    {"prisonBarge1",    4, "storyBox"},
    {"prisonBarge1",    3, "BOSS1",             "prisonBarge1", 3},
    {"prisonBarge2",    3, "BOSS2",             "prisonBarge2", 2},
    {"octowhaleBelly1", 1, "BOSS1",             "octowhaleBelly1", 0},
    {"forest",          2, "autoSpecialBox"},
    {"forest",          2, "BOSS2",             "forest", 2},
    {"forest",          2, "BOSS3",             "forest", 2},
    {"forest",          2, "BOSS4",             "forest", 2},
    {"forest",          2, "questBox"},
    {"forest",          3, "BOSS1",             "forest", 2},
    {"village",         0, "VENDOR"},
    {"village",         0, "BLACKSMITH"},
    {"village",         1, "autoSpecialBox"},
    {"swamp",           3, "BOSS2",             "swamp", 2},
    {"seaside",         0, "VENDOR"},
    {"seaside",         0, "BLACKSMITH"},
    {"seaside",         1, "storyBox"},
    {"grotto",          2, "BOSS2",             "grotto", 1},
    {"grotto",          3, "BOSS1",             "grotto", 2},
    {"seaside",         0, "BLACKSMITH"},
    {"seaside",         0, "autoSpecialBox"},
    {"islandLandia",    0, "VENDOR"},
    {"islandLandia",    1, "storyBox"},
    {"sandLand",        1, "BOSS1",             "sandLand", 1},
    {"sandLand",        3, "BOSS2",             "sandLand", 2},
    {"islandLandia",    1, "questBox"},
    {"islandLandia",    2, "storyBox"},
    {"clifftown",       0, "autoSpecialBox"},
    {"clifftown",       0, "VENDOR"},
    {"clifftown",       0, "BLACKSMITH"},
    {"clifftown",       1, "BOSS2",             "sandLand", 2},
    {"riverbank",       2, "autoSpecialBox"},
    {"riverbank",       4, "BOSS2",             "riverbank", 3},
    {"monsterTown",     1, "VENDOR"},
    {"monsterTown",     1, "BLACKSMITH"},
    {"monsterTown",     1, "BOSS1",             "riverbank", 1},
    {"mountainPass",    3, "BOSS1",             "mountainPass", 2},
    {"mountainCabin",   0, "autoSpecialBox"},
    {"prison",          2, "BOSS1",             "prison", 1},
    {"prison",          4, "BOSS2",             "prison", 3},
    {"fortress",        0, "storyBox"},
    {"sewers",          3, "BOSS1",             "sewers", 2},
    {"mesaValley",      1, "VENDOR"},
    {"mesaValley",      1, "BLACKSMITH"},
    {"checkpoint",      1, "BOSS2",             "checkpoint", 0},
    {"wretchedVille",   0, "storyBox"},
    {"wretchedVille",   0, "VENDOR"},
    {"wretchedVille",   0, "BLACKSMITH"},
    {"ruins",           0, "BOSS1",             "ruins", 1},
    {"ruins",           3, "storyBox"},
    {"witchTower",      1, "BOSS4",             "witchTower", 1},
    {"witchTower",      3, "BOSS3",             "witchTower", 2},
    {"witchTower",      4, "BOSS2",             "witchTower", 3},
    {"witchTower",      4, "BOSS1",             "witchTower", 3},
    {"wretchedVille",   0, "VENDOR"},
    {"wretchedVille",   0, "BLACKSMITH"},
    {"fortress",        1, "autoSpecialBox"},
    {"fortress",        1, "BOSS2",             "fortress", 1},
    {"fortress",        3, "BOSS1",             "fortress", 2},
    {"keepersGate",     1, "BOSS2",             "fortress", 2},
};
// clang-format on

}  // namespace

// The span views a constant table that lives as long as the program, so it can be kept and copied
// freely, and it takes its length from the table when a row is added. A boss row's last character
// has to be its digit, because `bossSlot` counts from it: BOSS2 gives '2' - '1' = 1, the slot
// after `levelBoss1`.
std::span<const Errand> storyRoute() {
    return kRoute;
}

}  // namespace rudi::bot
