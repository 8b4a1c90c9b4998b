#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace rudi {

/// The floors or chapters for which a row of a level's table holds, both ends included. The default is all of them.
struct NumberRange {
    int first = 0;
    int last = std::numeric_limits<int>::max();

    constexpr bool contains(int number) const { return first <= number && number <= last; }
};

/// A point in a floor clip's own coordinates.
struct FloorPoint {
    double x = 0;
    double y = 0;
};

struct LevelFloor {
    std::string_view name;       ///< Keys quests, story boxes, special boxes and cutscenes. Empty for one secret room.
    std::string_view clip;       ///< The floor plan.
    int hitBoxes = 0;            ///< The clip has the walls `HB1` to `HB<hitBoxes>`.
    int enemies = 0;             ///< The clip has the markers `enemy1` to `enemy<enemies>`.
    std::string_view combatMap;  ///< The battle background; empty in a town without fights.
    std::string_view key;        ///< Opens the floor's locked door; empty where no key does.
    bool jobChange = false;
    std::optional<FloorPoint> fromAbove;  ///< Where the party arrives coming down; none on the top floor.
    std::optional<FloorPoint> fromBelow;  ///< Where it arrives coming up; none on floor 0.
};

/// Random fights draw on slots 1 to 5. Boss 2 is escorted by slots 6 and 7, boss 4 by slots 3 and 4.
enum class MobSlot {
    levelMob1,
    levelMob2,
    levelMob3,
    levelMob4,
    levelMob5,
    levelMob6,
    levelMob7,
    levelBoss1,
    levelBoss2,
    levelBoss3,
    levelBoss4,
    levelSpecialMob1,
    levelSpecialBoss,
};
inline constexpr std::size_t kMobSlotCount = 13;

struct LevelMonster {
    MobSlot slot = MobSlot::levelMob1;
    std::string_view type;
    std::string_view genus;
    std::string_view clip;
    int level = 0;
    NumberRange floors;
};

/// A chest belongs to the level; it stands on whichever floor has the child `treasure<number>`.
struct LevelChest {
    int number = 0;              ///< 1 to 6.
    std::optional<int> equipId;  ///< Its item's place in `allEquipArray`; a chest without one holds money.
    std::uint32_t money = 0;
    int chestId = 0;     ///< Its opened flag's place in `treasureCheckList`. Chests that share one open together.
    bool placed = true;  ///< False: no floor may carry it, as it repeats Ilvane's sword or the first chest's flag.
};

/// Someone who talks, and says the same on every floor of the level.
struct LevelPerson {
    std::string_view child;  ///< The floor clip's child: "nurse", "UNDERTAKER", "saveBox" or "npc1" to "npc7".
    std::string_view portrait;
    int lines = 0;
    std::string_view talk;  ///< The key of the lines in assets/text/talk/<levelName>.json.
    NumberRange chapters;
};

struct LevelDefinition {
    std::string_view levelName;
    std::string_view theme;          ///< The path of the level's music.
    std::vector<LevelFloor> floors;  ///< By floor number, from 0.
    std::vector<LevelMonster> monsters;
    std::vector<LevelChest> chests;
    std::vector<LevelPerson> people;
};

/// Every level, region by region.
std::span<const LevelDefinition> allLevelDefinitions();

/// Null for a name that no level has.
const LevelDefinition* findLevelDefinition(std::string_view levelName);

/// The level that has a floor of that name, or null: cutscenes, boxes and quests are keyed by floor names.
const LevelDefinition* levelWithFloor(std::string_view floorName);

}  // namespace rudi
