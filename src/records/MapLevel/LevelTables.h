#pragma once

#include <vector>

#include "records/MapLevel/LevelDefinition.h"

/// The levels, region by region, and the shorthand their tables are written in. The columns are:
///
///   floors    name, clip, hit boxes, enemies, battle background, key, job change, from above, from below
///   monsters  slot, type, genus, clip, level, and the floors it is limited to
///   chests    number, content, chest id
///   people    floor child, portrait, lines, talk key, and the chapters it is limited to
namespace rudi::level_tables {

std::vector<LevelDefinition> seaPrologue();
std::vector<LevelDefinition> firstShore();
std::vector<LevelDefinition> southernSeas();
std::vector<LevelDefinition> northernLands();
std::vector<LevelDefinition> lastLands();
std::vector<LevelDefinition> sideLevels();

using enum MobSlot;

inline constexpr std::string_view kTheme1 = "Themes/Qeltheme1v2.mp3";
inline constexpr std::string_view kTheme3 = "Themes/Qeltheme3.mp3";
inline constexpr std::string_view kTheme6 = "Themes/Qeltheme6.mp3";
inline constexpr std::string_view kTheme7 = "Themes/Qeltheme7.mp3";

constexpr FloorPoint at(double x, double y) {
    return {x, y};
}

constexpr NumberRange only(int number) {
    return {number, number};
}
constexpr NumberRange before(int number) {
    return {.last = number - 1};
}
constexpr NumberRange from(int number) {
    return {.first = number};
}

constexpr LevelChest item(int number, int equipId, int chestId) {
    return {.number = number, .equipId = equipId, .chestId = chestId};
}

constexpr LevelChest money(int number, std::uint32_t amount, int chestId) {
    return {.number = number, .money = amount, .chestId = chestId};
}

constexpr LevelChest unplaced(LevelChest chest) {
    chest.placed = false;
    return chest;
}

constexpr LevelPerson nurse(int lines) {
    return {"nurse", "PortraitN", lines, "nurse"};
}
constexpr LevelPerson checkpointKeeper(int lines) {
    return {"UNDERTAKER", "PortraitU", lines, "undertaker"};
}
constexpr LevelPerson saveKeeper(int lines) {
    return {"saveBox", "PortraitMartigan", lines, "save"};
}

}  // namespace rudi::level_tables
