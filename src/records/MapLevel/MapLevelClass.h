#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/MapLevel/LevelDefinition.h"
#include "records/Mob/MobClass.h"

namespace rudi {

class Random;

/// The level the party is in: a definition narrowed to one floor and chapter, with its monsters derived.
/// Write the three inputs, then call `qualifyAndConstructLevel`.
class MapLevelClass {
public:
    std::string levelName;
    int currentFloor = 0;
    int gameChapter = 0;

    /// Replaces the whole level. A name without a definition gives a level with nothing in it.
    void qualifyAndConstructLevel(Random& random);

    std::string_view theme() const;

    /// By floor number.
    std::span<const LevelFloor> floors() const;

    /// The number of the last floor; -1 in an empty level.
    int levelTopFloor() const { return static_cast<int>(floors().size()) - 1; }

    /// The reference stays good across rebuilds. A slot that the level leaves empty has no `mobType`.
    MobClass& monster(MobSlot slot) { return monsters_[static_cast<std::size_t>(slot)]; }
    const MobClass& monster(MobSlot slot) const { return monsters_[static_cast<std::size_t>(slot)]; }

    /// The chest behind the floor child `treasure<number>`, or null.
    const LevelChest* chest(int number) const;

    /// Who stands behind that floor child, with the talk of the chapter the level was built for, or null.
    const LevelPerson* person(std::string_view child) const;

private:
    const LevelDefinition* definition_ = nullptr;
    std::array<MobClass, kMobSlotCount> monsters_;
    std::vector<LevelPerson> people_;
};

}  // namespace rudi
