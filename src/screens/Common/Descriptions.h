#pragma once

#include <string>
#include <vector>

// What items, skills, spells and jobs do, in the player's words. Every number comes from the record described.

namespace rudi {

struct EquipClass;
struct JobClass;
struct SkillClass;
struct SpellClass;

/// One thing that an item or a passive skill raises or lowers.
struct StatBonus {
    std::string name;
    std::string shortName;
    std::string amount;  ///< with its sign
    bool drawback = false;
};

std::vector<StatBonus> bonusesOf(const EquipClass& item);
/// "Power +5, Defense +2".
std::string bonusLine(const EquipClass& item);
StatBonus bonusOf(const SkillClass& passive);

std::string skillTitle(const SkillClass& skill);
/// The cost in battle and the target, on one line.
std::string skillUse(const SkillClass& skill);
std::string skillEffect(const SkillClass& skill);

/// "One foe", "All heroes" and so on.
std::string spellReach(const SpellClass& spell);
std::string spellEffect(const SpellClass& spell);

/// How often the job counters and swings perfectly.
std::string jobFighting(const JobClass& job);
/// How the job earns charge points besides the Charge command.
std::string jobCharge(const JobClass& job);

}  // namespace rudi
