/*
 * Turns the records of items, skills, spells and jobs into short English sentences for the player.
 * Small helpers give fragments, such as a duration or the name of a statistic, and the public
 * functions choose by kind and join them. Fragments that follow other text bring their own leading
 * space, and whole sentences bring their full stop, so the joining code adds neither. One table of
 * statistics serves both equipment and passive skills. Nothing is kept between calls.
 */
#include "screens/Common/Descriptions.h"

#include "records/Equip/EquipClass.h"
#include "records/Job/JobClass.h"
#include "screens/Common/PlainWords.h"
#include "stage/Numbers.h"

namespace rudi {
namespace {

// Ties the words for one statistic to the two fields that hold it, as pointers to members, so that
// one loop can read any item or passive skill.
struct Statistic {
    const char* name;
    const char* shortName;
    int EquipClass::*worn;
    double SkillClass::*learned;
};

// The order matters: bonuses are listed in it, and a passive skill is named after the first entry
// that is not zero.
constexpr Statistic kStatistics[] = {
    {"Health", "HP", &EquipClass::equipHP, &SkillClass::skillHP},
    {"Power", "Pow", &EquipClass::equipPower, &SkillClass::skillPow},
    {"Defense", "Def", &EquipClass::equipDefense, &SkillClass::skillDef},
    {"Mind", "Mind", &EquipClass::equipMind, &SkillClass::skillMind},
    {"Clarity", "Clar", &EquipClass::equipClarity, &SkillClass::skillRes},
    {"Speed", "Spd", &EquipClass::equipSpeed, &SkillClass::skillSpeed},
};

// Starts with a space, so it can be added straight after a word.
std::string turns(unsigned count) {
    return " for " + numberText(count) + " turns";
}

/// "fire damage", or plain "damage".
std::string damageOf(Element element) {
    return element == Element::none ? "damage" : nameOf(element) + " damage";
}

// Names the statistic that a skill's percentage is taken from. Types without a case of their own,
// inverseHealth among them, read as Power.
std::string sourceOf(DamageType type) {
    switch (type) {
        case DamageType::magic:
            return "Mind";
        case DamageType::hybrid:
            return "Power plus Mind";
        case DamageType::heal:
            return "Clarity";
        default:
            return "Power";
    }
}

/// A level of boost or focus adds a tenth to the attacking statistic and a twentieth to the guarding one.
std::string buffOf(const SkillClass& skill) {
    const AddedEffect effect = skill.skillAddedEffect;
    // Turbo names both statistics of a pair, boost the first, and any other effect the second.
    const auto pick = [effect](const std::string& boosted, const std::string& focused) {
        if (effect == AddedEffect::turbo) return boosted + " and " + focused;
        return effect == AddedEffect::boost ? boosted : focused;
    };
    // Begins without a verb, because the callers put "Raises" in front. Turbo at level 2 for 3
    // turns gives "Power and Mind by 20% and Defense and Clarity by 10% for 3 turns".
    return pick("Power", "Mind") + " by " + percentText(skill.skillAddedEffectPower * 0.1) + " and " +
           pick("Defense", "Clarity") + " by " + percentText(skill.skillAddedEffectPower * 0.05) +
           turns(skill.skillAddedEffectDuration) + " (everyone's turns count).";
}

/// Combos never roll an effect's chance, so none is told.
std::string afterStrike(const SkillClass& skill) {
    // Each sentence starts with a space, as it follows the one about the strike; an effect without
    // a case adds nothing. The 65% and the "half the time" are written out here, not read from the
    // record, so a change to those rules has to be made here too.
    switch (skill.skillAddedEffect) {
        case AddedEffect::poison:
            return " Poisons the foe" + turns(skill.skillAddedEffectDuration) + ".";
        case AddedEffect::stun:
            return " Stuns the foe if it does harm.";
        case AddedEffect::cleanse:
            return " Ends the user's burn, bleeding or poison.";
        case AddedEffect::boost:
            return " Raises the user's " + buffOf(skill);
        case AddedEffect::randomHits:
            return " Each hit has a 65% chance of leading to another.";
        case AddedEffect::lifeSteal:
            return " The user regains " + percentText(skill.skillAddedEffectPower) + " of the damage.";
        case AddedEffect::refund:
            return " Half the time a charge point comes back.";
        case AddedEffect::selfBleed:
            return " The user bleeds" + turns(skill.skillAddedEffectDuration) + ".";
        default:
            return "";
    }
}

// A skill with modifier 1.5, three hits, no element and Power as its source reads "Deals damage at
// 150% of Power, 3 times."
std::string strikeOf(const SkillClass& skill) {
    std::string words = "Deals " + damageOf(skill.skillElement) + " at " + percentText(skill.skillDamageMod) + " of " +
                        sourceOf(skill.skillDamageType);
    if (skill.skillHitCount > 1) {
        // With random hits the count is a ceiling, not a promise.
        words += skill.skillAddedEffect == AddedEffect::randomHits ? ", up to " : ", ";
        words += numberText(skill.skillHitCount) + " times";
    }
    if (skill.skillDamageType == DamageType::inverseHealth) {
        // The range multiplies the percentage already given: a skill at 200% of Power runs from
        // 90% when unhurt to 290% near death.
        words += ", scaled by wounds: from 45% of that when unhurt to 145% near death";
    }
    return words + ".";
}

// Three of the types share the opening about spells at the healthiest foe and differ in the last
// act and the statistic used. The default is the type that gives charge points.
std::string summonOf(const SkillClass& skill) {
    const std::string arrives = "It acts after each of the user's next four turns";
    const std::string strikes = arrives + ": three " + nameOf(skill.skillElement) + " spells at the healthiest foe";
    switch (skill.summonType) {
        case SummonType::healer:
            return arrives + ": three heals for the weakest hero, then " + damageOf(skill.skillElement) +
                   " to all foes. Uses Clarity.";
        case SummonType::magic:
            return strikes + ", then one at all foes. Uses Mind.";
        case SummonType::fighter:
            return strikes + ", then one at all foes. Uses Power.";
        case SummonType::hybrid:
            return strikes + " (uses Mind), then a heal for all heroes.";
        default:
            return arrives + ", giving every hero a charge point.";
    }
}

// Relies on a passive raising one thing only. The amount comes from bonusOf, which looks at the
// statistics before experience and skill points, so a record with a statistic and experience would
// put the statistic's amount in the experience sentence.
std::string passiveOf(const SkillClass& skill) {
    const StatBonus bonus = bonusOf(skill);
    if (skill.skillXP > 0) return bonus.amount + " experience from every battle won, in every job.";
    if (skill.skillSP > 0) return bonus.amount + " skill point from every battle won, in every job.";
    const std::string kept = bonus.name + " " + bonus.amount + " for good, in every job.";
    // Health is left out of the remark about the job's knack.
    return skill.skillHP > 0 ? kept : kept + " The job's own knack for " + bonus.name + " scales it.";
}

// The default covers the kinds that act on the user, such as healSelf, threat and counterStance. A
// new kind aimed at others needs its own case, or it will read "The user".
const char* targetOf(SkillKind kind) {
    switch (kind) {
        case SkillKind::strikeOne:
            return "One foe";
        case SkillKind::strikeAll:
            return "All foes";
        case SkillKind::healAll:
        case SkillKind::cleanseParty:
        case SkillKind::buffParty:
            return "All heroes";
        case SkillKind::summon:
            return "The ally chooses";
        case SkillKind::reviveOne:
            return "One fallen hero";
        case SkillKind::reviveAll:
            return "All fallen heroes";
        default:
            return "The user";
    }
}

}  // namespace

// Statistics at zero are left out, so an item without bonuses gives an empty list. Power 5 and
// Speed -2 give two entries, the second marked as a drawback.
std::vector<StatBonus> bonusesOf(const EquipClass& item) {
    std::vector<StatBonus> bonuses;
    for (const Statistic& statistic : kStatistics) {
        const int amount = item.*statistic.worn;
        if (amount != 0) bonuses.push_back({statistic.name, statistic.shortName, signedText(amount), amount < 0});
    }
    // Gold always comes last and is listed only when positive.
    if (item.equipMoneyBonus > 0) bonuses.push_back({"Gold/win", "Gold", signedText(item.equipMoneyBonus)});
    return bonuses;
}

std::string bonusLine(const EquipClass& item) {
    std::string line;
    // The comma goes in only once the line has text, so there is none at the start, and an item
    // without bonuses gives an empty line.
    for (const StatBonus& bonus : bonusesOf(item)) line += (line.empty() ? "" : ", ") + bonus.name + " " + bonus.amount;
    return line;
}

// Returns the first bonus found: statistics in table order, then experience, then skill points.
// The last is the fallback and is returned even at zero, so the result always has a name. The
// drawback mark stays off here, whatever the sign.
StatBonus bonusOf(const SkillClass& passive) {
    for (const Statistic& statistic : kStatistics) {
        const double amount = passive.*statistic.learned;
        if (amount != 0) return {statistic.name, statistic.shortName, signedText(amount)};
    }
    // Experience is stored as a share, so 0.1 reads as "+10%", while skill points are a plain
    // count.
    if (passive.skillXP > 0) return {"Experience", "XP", "+" + percentText(passive.skillXP)};
    return {"Skill points", "SP", signedText(passive.skillSP)};
}

// A passive is titled by what it gives, for example "Power +5", and its own name is not used.
std::string skillTitle(const SkillClass& skill) {
    if (!skill.isPassive()) return plainName(skill.skillName);
    const StatBonus bonus = bonusOf(skill);
    return bonus.name + " " + bonus.amount;
}

std::string skillUse(const SkillClass& skill) {
    // Passives leave here, so the charge cost and the target are told only for skills used in
    // battle.
    if (skill.isPassive()) return "Passive: works at once and needs no slot";
    return "Charge: " + numberText(skill.skillChargeCost) + "     Target: " + targetOf(skill.skillType);
}

// Chooses the sentence by the kind of skill. The shares for healSelf, reviveOne and reviveAll are
// fixed in the text, while the others take theirs from the record.
std::string skillEffect(const SkillClass& skill) {
    switch (skill.skillType) {
        case SkillKind::passive:
            return passiveOf(skill);
        case SkillKind::strikeOne:
            return strikeOf(skill) + afterStrike(skill);
        case SkillKind::strikeAll:  // leaves no effect on the foes, whatever the record holds
            return strikeOf(skill);
        case SkillKind::healSelf:
            return "Restores 35% of the user's full health.";
        case SkillKind::healAll:
            return "Heals every standing hero by " + percentText(skill.skillDamageMod) + " of the user's Clarity.";
        case SkillKind::cleanseParty:
            return "Ends all burns, bleeding and poison in the party.";
        case SkillKind::buffParty:
            return "Raises " + buffOf(skill);
        case SkillKind::summon:
            return summonOf(skill);
        case SkillKind::threat:
            return "Draws the foes' attacks to the user, the more so with high Defense and Clarity.";
        case SkillKind::comboBonus:
            // Given as a plain factor and not as a percentage: 1.5 reads "by 1.5".
            return "Multiplies the damage and healing of the later skills in this combo by " +
                   numberText(skill.skillDamageMod) + ", and party boosts last that much longer.";
        case SkillKind::reviveOne:
            return "Revives a hero with 75% of full health.";
        case SkillKind::reviveAll:
            return "Revives every fallen hero with 65% of full health.";
        case SkillKind::counterStance:
            return "For the rest of the battle the user counters every blow, if the job can counter at all, and takes "
                   "no harm from counters.";
    }
    // Reached only by a value outside the listed kinds. The switch has no default, which lets a
    // compiler warn when a new kind is added without a sentence.
    return "";
}

std::string spellReach(const SpellClass& spell) {
    switch (spell.SpellType) {
        case SpellKind::healOne:
            return "Heal one";
        case SpellKind::hitOne:
            return "One foe";
        case SpellKind::hitAll:
            return "All foes";
        case SpellKind::healAll:
            return "Heal all";
    }
    return "";
}

std::string spellEffect(const SpellClass& spell) {
    // Decides the statistic named: both healing kinds are told as a share of Clarity, both
    // attacking kinds as a share of Mind.
    const bool heals = spell.SpellType == SpellKind::healOne || spell.SpellType == SpellKind::healAll;
    const std::string share = percentText(spell.SpellPower);
    std::string words = heals ? "Heals by " + share + " of Clarity."
                              : plainName(damageOf(spell.SpellElement)) + " at " + share + " of Mind.";
    const AddedEffect effect = spell.SpellAddedEffect;
    if (effect == AddedEffect::none) return words;
    // Leaves before the chance is read, so a cleansing spell is described as certain.
    if (effect == AddedEffect::cleanse) return words + " Ends a burn, bleeding or poison.";
    const double chance = spell.SpellAddedEffectChance;
    // A chance of 0.3 reads "30% chance of", and 1 or more reads "Always adds". The duration is
    // told only for effects that do damage over time; for others it is left out even if the record
    // holds one.
    return words + (chance < 1 ? " " + percentText(chance) + " chance of " : " Always adds ") + nameOf(effect) +
           (isDamageOverTime(effect) ? turns(spell.SpellAddedEffectDuration) : "") + ".";
}

// A counter chance of 0.25, a perfect chance of 0.1 and perfect damage of 1.5 give "Counters 25%
// of blows. 10% of swings are perfect, for 150% damage." If the job cannot counter, its counter
// chance is ignored.
std::string jobFighting(const JobClass& job) {
    const std::string counters =
        job.counterAttack ? "Counters " + percentText(job.counterChance) + " of blows." : "Never counters.";
    // Without a chance of a perfect swing, its damage would mean nothing and is not told.
    if (job.perfectSwingChance <= 0) return counters + " No perfect swings.";
    return counters + " " + percentText(job.perfectSwingChance) + " of swings are perfect, for " +
           percentText(job.perfectSwingDmg) + " damage.";
}

std::string jobCharge(const JobClass& job) {
    // The bonuses that come outside the hero's own turn are not rolled for, except the one that follows a friend's.
    const std::string chance = percentText(job.jobChargeBonusChance) + " chance of a point ";
    // Two kinds of wording: bonuses that are rolled start with the chance, so 0.2 gives "20%
    // chance of a point with each spell cast.", and the certain ones start with "A point" and
    // ignore the record's chance.
    switch (job.jobChargeBonus) {
        case ChargeBonus::none:
            return "Only by the Charge command.";
        case ChargeBonus::OnAttack:
            return chance + "with each Fight attack.";
        case ChargeBonus::OnSpell:
            return chance + "with each spell cast.";
        case ChargeBonus::OnHeal:
            return chance + "with each healing spell.";
        case ChargeBonus::OnSpellDamage:
            return chance + "with each attack spell.";
        case ChargeBonus::OnFriends:
            return chance + "whenever a friend's job earns one.";
        case ChargeBonus::OnDot:
            return "A point each time a burn, bleeding or poison hurts this hero.";
        case ChargeBonus::OnSummon:
            return "A point each time this hero's summoned ally acts.";
        case ChargeBonus::OnHit:
            return "A point each time a foe's attack strikes this hero.";
        case ChargeBonus::OnCounter:
            return "A point with each counter-attack.";
    }
    return "";
}

}  // namespace rudi
