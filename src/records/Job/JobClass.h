#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "records/Skill/SkillClass.h"

namespace rudi {

/// The battle event on which a job may give its holder extra charge points.
enum class ChargeBonus {
    none,
    OnAttack,       ///< the member's attack lands
    OnSpell,        ///< the member casts any spell
    OnHeal,         ///< the member casts a healing spell
    OnDot,          ///< the member takes a tick of damage over time
    OnSummon,       ///< the member's summoned ally acts
    OnHit,          ///< a foe strikes the member
    OnSpellDamage,  ///< the member's harmful spell lands
    OnCounter,      ///< the member counter-attacks
    OnFriends,      ///< another member gains a bonus charge point
};

inline constexpr std::size_t kJobSkillCount = 9;

/// What a member trains as. Only `jobAvailable` ever changes.
struct JobClass {
    std::string jobTitle;  ///< the key in saves, and the name the status menu shows
    double jobModHP = 0;
    double jobModPower = 0;
    double jobModDefense = 0;
    double jobModMind = 0;
    double jobModClarity = 0;
    double jobModSpeed = 0;
    std::optional<double> jobTweenSpeed;  ///< seconds of a leap in battle; without it each member keeps their own pace
    bool counterAttack = false;
    double counterChance = 0;
    double perfectSwingChance = 0;
    double perfectSwingDmg = 0;
    ChargeBonus jobChargeBonus = ChargeBonus::none;
    double jobChargeBonusChance = 0;
    unsigned jobChargeBonusCount = 0;
    std::array<const SkillClass*, kJobSkillCount> jobSkillArray{};  ///< in menu order: four actives, five passives
    bool jobAvailable = false;                                      ///< the story has opened the job to the party
};

/// The ten jobs, none of them open yet. Their skill lists point into `skills`.
std::vector<JobClass> makeJobs(std::span<const SkillClass> skills);

}  // namespace rudi
