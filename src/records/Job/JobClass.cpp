/*
 * Builds the job records in two steps: a table of numbers first, then a pass that attaches nine
 * skills to each job. The two tables are joined by job title, and skills are found by name in the
 * caller's records. A misspelt title or skill name therefore throws while the jobs are being
 * built, not later in a battle.
 */
#include "records/Job/JobClass.h"

#include "records/GeneralClasses/Lookup.h"

namespace rudi {
namespace {

// Fills `JobClass` by position, so the columns must keep the order of its fields. Rows stop at the
// bonus points: the skill pointers stay null until `makeJobs` sets them, and `jobAvailable` stays
// false.
std::vector<JobClass> jobValues() {
    using enum ChargeBonus;
    // Leaves `jobTweenSpeed` empty, which differs from 1: Rookie and Bandito have no leap time of
    // their own, while Medic's is one second.
    constexpr auto ownPace = std::nullopt;

    // clang-format off
    return {
      //                 multipliers                                 counter      perfect     charge bonus
      // title           HP    pow   def   mind  clar  speed leap     may    odds  odds  dmg   on             odds  points
        {"Rookie",       1,    1,    1,    1,    1,    1,    ownPace, true,  0.25, 0.02, 1.2,  none,          0,    0},
        {"Strider",      0.9,  1.15, 0.9,  1,    0.9,  1.3,  0.8,     true,  0.75, 0.5,  1.5,  OnAttack,      0.6,  1},
        {"Medic",        1.1,  1.05, 0.9,  0.9,  1.25, 1,    1,       true,  0.2,  0.1,  1.75, OnHeal,        0.7,  1},
        {"Sage",         0.85, 0.8,  1,    1.2,  1.15, 0.9,  1,       false, 0,    0,    1,    OnSpell,       0.4,  1},
        {"Executioner",  1.25, 1.25, 1,    0.75, 0.85, 1,    0.8,     true,  0.4,  0.25, 2,    OnDot,         1,    1},
        {"Animalgus",    1.05, 1.05, 1.05, 1.1,  1.1,  1.05, 0.8,     true,  0.5,  0.05, 1.3,  OnSummon,      1,    1},
        {"Ancient",      1.4,  1.05, 1.05, 0.7,  1.1,  0.95, 1,       true,  0.3,  0.12, 1.65, OnHit,         0.75, 1},
        {"Overlord",     1.15, 0.5,  0.9,  1.35, 0.9,  0.9,  1,       false, 0,    0,    1,    OnSpellDamage, 0.75, 1},
        {"WraithKnight", 1.1,  1.2,  1,    1.2,  0.9,  1,    0.9,     true,  0.7,  0.25, 1.3,  OnCounter,     1,    1},
        {"Bandito",      0.75, 0.8,  0.9,  1.1,  1.05, 1.1,  ownPace, true,  0.6,  0.75, 1.35, OnFriends,     0.5,  1},
    };
    // clang-format on
}

// Ties nine skill names to a job title. A list must be full, as a missing name would be a null
// pointer, which cannot be compared as text.
struct SkillList {
    std::string_view jobTitle;
    std::array<const char*, kJobSkillCount> skillNames;
};

// clang-format off
constexpr SkillList kSkillLists[] = {
    {"Rookie",       {"DoubleSlash", "DoubleDown", "SelfHeal", "Rez",
                      "Mind3", "Pow3", "HP5", "Speed1", "XP5"}},
    {"Strider",      {"BolsteringSlash", "SubtleKnife", "FlailingBlades", "OmegaSlice",
                      "Def2", "Pow15", "HP9", "Speed2", "SP12"}},
    {"Medic",        {"Summon:Gaia", "Medicate", "Reset", "Focus",
                      "HP20", "Def5", "Res5", "Res10", "XP6"}},
    {"Sage",         {"TerraBolt", "Summon:Salamander", "IceThorn", "Armageddon",
                      "Mind20", "Mind7", "Res6", "Res2", "SP11"}},
    {"Executioner",  {"BloodyStrike", "DeathChomp", "BoilingVeins", "KillEmAll",
                      "Pow10", "HP70", "HP50", "Mind2", "Pow20"}},
    {"Animalgus",    {"DragonsBreath", "SuperRez", "MoonBeam", "Summon:Idaliss",
                      "Res15", "Def15", "Speed3", "HP100", "Pow25"}},
    {"Ancient",      {"Summon:Golem", "ThreatBuilder", "HonorStrike", "Boost",
                      "HP60", "Res8", "Def3", "HP10", "XP4"}},
    {"Overlord",     {"Summon:Cerberus", "EvilEye", "FoolishMinions", "DestructoBeam",
                      "HP8", "Mind5", "Mind30", "Def10", "Mind15"}},
    {"WraithKnight", {"CounterBeast", "Leech", "PureStrike", "StarGlow",
                      "Pow7", "Pow5", "Pow30", "Mind10", "Mind25"}},
    {"Bandito",      {"Cannonballer", "GamblersStrike", "Summon:Helper", "Cauterize",
                      "Pow12", "Speed4", "HP15", "Def7", "Res4"}},
};
// clang-format on

}  // namespace

// The jobs hold plain pointers into `skills`, so that storage must outlive them and must not be
// reallocated or reordered.
std::vector<JobClass> makeJobs(std::span<const SkillClass> skills) {
    std::vector<JobClass> jobs = jobValues();
    for (JobClass& job : jobs) {
        // Matching by title lets the two tables stand in different orders.
        const SkillList& list = required(findRow(kSkillLists, &SkillList::jobTitle, job.jobTitle), job.jobTitle);
        for (std::size_t place = 0; place < kJobSkillCount; ++place) {
            const char* name = list.skillNames[place];
            // The place in the list becomes the place in the menu: for Medic, 0 is "Summon:Gaia"
            // and 4 is "HP20", the first passive. Names must match exactly, and the first of two
            // equal names wins.
            job.jobSkillArray[place] = &required(findRow(skills, &SkillClass::skillName, name), name);
        }
    }
    return jobs;
}

}  // namespace rudi
