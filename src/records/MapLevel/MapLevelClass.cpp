/*
 * Turns a level name, floor and chapter into the state of the current level. Monsters and people
 * are copied at build time, while theme, floors and chests are read through the definition
 * pointer, which must therefore outlive this object's use of it.
 */
#include "records/MapLevel/MapLevelClass.h"

#include <algorithm>

#include "records/GeneralClasses/Lookup.h"

namespace rudi {

void MapLevelClass::qualifyAndConstructLevel(Random& random) {
    // Filling in place clears old monsters without moving the slots, so references from monster()
    // stay valid.
    monsters_.fill({});
    people_.clear();
    definition_ = findLevelDefinition(levelName);
    if (!definition_) return;

    for (const LevelMonster& row : definition_->monsters) {
        if (!row.floors.contains(currentFloor)) continue;
        MobClass& mob = monster(row.slot);
        mob.mobType = row.type;
        mob.mobGenus = row.genus;
        mob.mobAnimSet = row.clip;
        mob.mobLevel = row.level;
        // Comes last because the statistics are derived from the type, genus and level written
        // above.
        mob.setMobStats(random);
    }
    for (const LevelPerson& row : definition_->people) {
        if (row.chapters.contains(gameChapter)) people_.push_back(row);
    }
}

std::string_view MapLevelClass::theme() const {
    return definition_ ? definition_->theme : std::string_view();
}

std::span<const LevelFloor> MapLevelClass::floors() const {
    if (!definition_) return {};
    return definition_->floors;
}

const LevelChest* MapLevelClass::chest(int number) const {
    if (!definition_) return nullptr;
    const auto found = std::ranges::find(definition_->chests, number, &LevelChest::number);
    return found == definition_->chests.end() ? nullptr : &*found;
}

const LevelPerson* MapLevelClass::person(std::string_view child) const {
    return findRow(people_, &LevelPerson::child, child);
}

}  // namespace rudi
