/*
 * Joins the regions' tables into one list, built once, and searches it from front to back by level
 * or floor name.
 */
#include "records/MapLevel/LevelDefinition.h"

#include <utility>

#include "records/GeneralClasses/Lookup.h"
#include "records/MapLevel/LevelTables.h"

namespace rudi {

std::span<const LevelDefinition> allLevelDefinitions() {
    // Built on the first call and kept until the program ends, so pointers and spans into it stay
    // valid.
    static const std::vector<LevelDefinition> levels = [] {
        using namespace level_tables;
        std::vector<LevelDefinition> all;
        for (const auto region : {seaPrologue, firstShore, southernSeas, northernLands, lastLands, sideLevels}) {
            for (LevelDefinition& level : region()) all.push_back(std::move(level));
        }
        return all;
    }();
    return levels;
}

const LevelDefinition* findLevelDefinition(std::string_view levelName) {
    const auto levels = allLevelDefinitions();
    // The result points into the static list, not into the local span, so it outlives this call.
    return findRow(levels, &LevelDefinition::levelName, levelName);
}

const LevelDefinition* levelWithFloor(std::string_view floorName) {
    for (const LevelDefinition& level : allLevelDefinitions()) {
        if (findRow(level.floors, &LevelFloor::name, floorName)) return &level;
    }
    return nullptr;
}

}  // namespace rudi
