/*
 * Holds two tables that state what must stand on the floors of a level and which of a floor's
 * things a guard keeps from the party. A check selects the rows of kGuards by level, looks for the
 * named child on the given floor, and tests that what the row bars cannot be touched while that
 * guard stands. Names are compared as plain text with those of the children on the floor's map.
 * kFirstChestFloor gives the lowest floor on which a listed level may have chests; an unlisted
 * level may have them from floor 0.
 */
#pragma once

#include <string_view>
#include <vector>

namespace rudi {

/// Something that must stand on a floor, and what lies behind it for one who comes the way that the story leads.
/// The door and the bosses bar nothing that the story needs unless a row says so.
struct Guard {
    // Compared as a whole with a level's levelName, so spelling and case must match; a row that
    // matches no level is never picked up.
    std::string_view level;
    // Counts from 0 and serves directly as an index into the level's floors, so it must be less
    // than their number.
    int floor = 0;
    // The child's exact name. Level, floor and name together find a row and the first match wins,
    // so all that one guard bars belongs in one row.
    std::string_view name;
    // What cannot be touched while the guard stands; each name but "chests" must itself be on the
    // same floor. With {"STAIRUP", "chests"}, the stairs are barred and so is any treasure1 or
    // treasure5 found there. An empty list still leaves the general rules for bosses, doors and
    // story boxes in force.
    std::vector<std::string_view> bars;  ///< "chests" is whichever the floor has
    // The nurse, UNDERTAKER and saveBox, so far as the level has them, must then stand on a floor
    // passed earlier or be within reach on this one before the boss.
    bool storyFight = false;             ///< a boss whom the party must beat, so the keepers and the nurse come first
};

// clang-format off
inline const std::vector<Guard> kGuards = {
    {"prisonBarge1", 2, "storyBox", {"specialBox", "lockedDoor"}},
    {"prisonBarge1", 2, "lockedDoor", {"STAIRUP"}},
    {"prisonBarge1", 3, "lockedDoor", {"storyBox", "BOSS1"}},
    {"prisonBarge1", 3, "BOSS1", {}, true},
    {"prisonBarge1", 4, "storyBox", {"STAIRUP"}},
    {"prisonBarge2", 3, "BOSS2", {}, true},
    {"octowhaleBelly1", 0, "treasure1", {"STAIRUP"}},
    {"octowhaleBelly1", 1, "BOSS1", {}, true},

    {"forest", 0, "lockedDoor", {"questBox"}},
    {"forest", 2, "autoSpecialBox", {"questBox", "BOSS2", "BOSS3", "BOSS4", "lockedDoor"}},
    {"forest", 2, "lockedDoor", {"STAIRUP"}},
    {"forest", 2, "BOSS2", {}, true},
    {"forest", 2, "BOSS3", {}, true},
    {"forest", 2, "BOSS4", {}, true},
    {"forest", 3, "BOSS1", {}, true},
    {"village", 0, "VENDOR"},
    {"village", 0, "BLACKSMITH"},
    {"swamp", 1, "lockedDoor", {"storyBox", "npc3"}},
    {"swamp", 3, "BOSS2", {}, true},
    {"seaside", 0, "VENDOR"},
    {"seaside", 0, "BLACKSMITH"},
    {"seaside", 0, "lockedDoor", {"autoSpecialBox"}},
    {"seaside", 1, "storyBox", {"questBox"}},
    {"grotto", 2, "BOSS2", {"STAIRUP"}, true},
    {"grotto", 3, "BOSS1", {}, true},
    {"grotto", 3, "lockedDoor", {"STAIRUP"}},
    {"grotto", 4, "treasure5"},
    {"islandLandia", 0, "VENDOR"},
    {"islandLandia", 0, "BLACKSMITH"},
    {"islandLandia", 1, "storyBox", {"questBox", "lockedDoor"}},
    {"islandLandia", 1, "lockedDoor", {"STAIRUP"}},
    {"islandLandia", 2, "storyBox", {"treasure3", "treasure4"}},
    {"sandLand", 1, "BOSS1", {"STAIRUP"}, true},
    {"sandLand", 3, "BOSS2", {}, true},
    {"clifftown", 0, "VENDOR"},
    {"clifftown", 0, "BLACKSMITH"},
    {"clifftown", 0, "autoSpecialBox", {"STAIRUP"}},
    {"clifftown", 1, "BOSS2", {}, true},

    {"riverbank", 0, "lockedDoor", {"storyBox", "BOSS1"}},
    {"riverbank", 2, "autoSpecialBox", {"STAIRUP"}},
    {"riverbank", 4, "BOSS2", {}, true},
    {"monsterTown", 1, "VENDOR"},
    {"monsterTown", 1, "BLACKSMITH"},
    {"monsterTown", 1, "BOSS1", {}, true},
    {"monsterTown", 1, "lockedDoor", {"STAIRUP"}},
    {"monsterTown", 2, "BOSS2"},
    {"mountainPass", 3, "BOSS1", {"STAIRUP"}, true},
    {"mountainPass", 4, "BOSS3", {"specialBox"}},
    {"mountainCabin", 0, "autoSpecialBox", {"STAIRUP"}},
    {"mountainCabin", 1, "lockedDoor", {"STAIRUP"}},
    {"mountainCabin", 3, "BOSS2"},
    {"prison", 0, "lockedDoor", {"storyBox"}},
    {"prison", 2, "BOSS1", {"specialBox", "lockedDoor", "STAIRUP"}, true},
    {"prison", 2, "lockedDoor", {"STAIRUP"}},
    {"prison", 4, "BOSS2", {"lockedDoor"}, true},
    {"sewers", 0, "BOSS2", {"specialBox"}},
    {"sewers", 2, "lockedDoor", {"SPECIALBOSS"}},
    {"sewers", 3, "BOSS1", {}, true},

    {"mesaValley", 0, "SPECIALBOSS"},
    {"mesaValley", 0, "specialEncounter"},
    {"mesaValley", 1, "VENDOR"},
    {"mesaValley", 1, "BLACKSMITH"},
    {"mesaValley", 1, "lockedDoor", {"STAIRUP"}},
    {"mesaValley", 2, "BOSS1"},
    {"checkpoint", 1, "BOSS2", {}, true},
    {"checkpoint", 2, "lockedDoor", {"specialBox", "questBox"}},
    {"wretchedVille", 0, "VENDOR"},
    {"wretchedVille", 0, "BLACKSMITH"},
    {"wretchedVille", 0, "storyBox", {"STAIRUP", "questBox"}},
    {"wretchedVille", 1, "SPECIALBOSS", {"STAIRUP"}},
    {"wretchedVille", 3, "BOSS1"},
    {"ruins", 0, "BOSS1", {}, true},
    {"ruins", 2, "lockedDoor", {"STAIRUP"}},
    {"ruins", 3, "storyBox", {"STAIRUP"}},
    {"witchTower", 1, "BOSS4", {"STAIRUP"}, true},
    {"witchTower", 3, "BOSS3", {"STAIRUP"}, true},
    {"witchTower", 4, "BOSS2", {"BOSS1"}, true},
    {"witchTower", 4, "BOSS1", {"questBox"}, true},
    {"fortress", 0, "lockedDoor", {"STAIRUP"}},
    {"fortress", 1, "storyBox", {"autoSpecialBox"}},
    {"fortress", 1, "autoSpecialBox", {"BOSS2"}},
    {"fortress", 1, "BOSS2", {"STAIRUP"}, true},
    {"fortress", 3, "BOSS1", {}, true},
    {"keepersGate", 0, "npc1"},
    {"keepersGate", 0, "npc2"},
    {"keepersGate", 1, "BOSS2", {}, true},

    {"towerOfGold", 0, "lockedDoor", {"STAIRUP"}},
    {"towerOfGold", 1, "BOSS4", {"STAIRUP", "chests"}},
    {"towerOfGold", 2, "BOSS3", {"STAIRUP", "chests"}},
    {"towerOfGold", 3, "BOSS1", {"STAIRUP", "chests"}},
    {"towerOfGold", 4, "BOSS2", {"chests"}},
    {"octowhaleRevenge", 0, "VENDOR"},
    {"octowhaleRevenge", 3, "BOSS1", {"specialBox"}},
    {"superGrotto", 1, "BOSS1", {"specialBox"}},
};
// clang-format on

/// Levels whose chests all lie behind their late door, from this floor up.
inline constexpr std::pair<std::string_view, int> kFirstChestFloor[] = {
    {"monsterTown", 2}, {"mountainCabin", 2}, {"mesaValley", 2}};

}  // namespace rudi
