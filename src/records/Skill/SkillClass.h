#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/GeneralClasses/Vocabulary.h"
#include "records/Spell/SpellClass.h"

namespace rudi {

enum class SkillKind {
    passive = 0,         ///< raises the learner's raw bonuses once; never in a slot
    strikeOne = 1,       ///< strikes a chosen foe `skillHitCount` times
    strikeAll = 2,       ///< strikes every foe
    healSelf = 3,        ///< heals the user
    healAll = 4,         ///< heals every living hero
    cleanseParty = 5,    ///< ends every hero's damage over time
    buffParty = 6,       ///< boost, focus or turbo for every living hero
    summon = 7,          ///< calls a creature, which acts after its owner's turns
    threat = 8,          ///< turns the foes on the user
    comboBonus = 9,      ///< multiplies the rest of the combo by `skillDamageMod`
    reviveOne = 10,      ///< revives a chosen fallen hero
    reviveAll = 11,      ///< revives every fallen hero
    counterStance = 12,  ///< the user counters for the rest of the battle
};

/// Which statistics a skill's damage sets against each other.
enum class DamageType {
    none,
    physical,       ///< power against defense
    magic,          ///< mind against clarity; the element counts
    hybrid,         ///< power and mind against defense and clarity
    heal,           ///< clarity against clarity
    inverseHealth,  ///< physical, growing as the user's hit points fall
    summon,
};

/// How a summoned creature acts.
enum class SummonType { none, healer, magic, fighter, hybrid, support };

/// A skill that a member learns from a job's list. Skills never change; every learner points to the same record.
struct SkillClass {
    std::string skillName;  ///< the key in saves; "empty" for the filler of a free slot
    SkillKind skillType = SkillKind::passive;
    unsigned skillSPCost = 0;
    std::string skillMenuButton;   ///< instance name of its card in the menus
    std::string skillDescription;  ///< frame label in the status menu's description window

    // Active skills.
    unsigned skillChargeCost = 0;
    DamageType skillDamageType = DamageType::none;
    double skillDamageMod = 0;
    unsigned skillHitCount = 0;
    Element skillElement = Element::none;
    AddedEffect skillAddedEffect = AddedEffect::none;
    unsigned skillAddedEffectDuration = 0;  ///< turns
    double skillAddedEffectPower = 0;       ///< a share of the damage, or a buff level
    double skillAddedEffectChance = 0;
    std::string skillAnimStart;  ///< label in the hero's battle clip: "skill1Start" strikes, "skill2Start" casts
    std::string skillAnimEnd;
    std::string skillSound;   ///< path of the sound
    std::string skillMC;      ///< class name of the effect clip, or of the summoned creature
    double skillMCScale = 1;  ///< the scale at which that clip is created

    // Passive skills: what learning adds to the member's raw bonuses.
    double skillHP = 0;
    double skillPow = 0;
    double skillDef = 0;
    double skillMind = 0;
    double skillRes = 0;
    double skillSpeed = 0;
    double skillXP = 0;
    unsigned skillSP = 0;

    // Summon skills.
    SummonType summonType = SummonType::none;
    std::string summonName;
    std::array<const SpellClass*, 2> skillSpell{};

    bool isPassive() const { return skillType == SkillKind::passive; }
    bool isEmpty() const { return skillName == "empty"; }
};

/// The 50 passive and 40 active skills, in the order in which a loaded game lists what a member has learned.
std::vector<SkillClass> makeSkills();

/// The filler of a free skill slot.
SkillClass makeEmptySkill();

}  // namespace rudi
