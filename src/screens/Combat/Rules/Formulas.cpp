/*
 * Turns statistics, wards and rolls into the whole numbers of a battle. Buffed statistics feed the
 * damage and healing formulas, and an element acts on them in two steps: `affinityTo` picks the
 * relation and `elementMod` turns it into a signed share. Damage formulas may return a negative
 * number, while healing and stolen life are cut off at 0. The functions keep no state; chance
 * enters through the `Random` that the caller passes in.
 */
#include "screens/Combat/Rules/Formulas.h"

#include <algorithm>
#include <cmath>

#include "stage/Numbers.h"

namespace rudi::combat {
namespace {

double raised(double stat, const Buff& buff, double perLevel) {
    // At boost level 1 a power of 45 becomes 45 + 4.5 = 49.5, rounded to 50. Level 0 adds nothing.
    return roundHalfUp(stat + stat * buff.level * perLevel);
}

double atLeastZero(double amount) {
    return std::max(0.0, amount);
}

}  // namespace

Stats buffedStats(const Combatant& who) {
    return {.pow = raised(who.stats.pow, who.boost, 0.1),
            .mind = raised(who.stats.mind, who.focus, 0.1),
            .def = raised(who.stats.def, who.boost, 0.05),
            .res = raised(who.stats.res, who.focus, 0.05)};
}

Stats targetStats(const Combatant& who) {
    return who.mob ? who.stats : buffedStats(who);
}

double fractionOf(double part, double whole) {
    // The test on `whole` keeps a zero maximum from being divided by, and the clamp holds bars
    // within their frame when `part` is negative or exceeds the whole.
    return whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 0;
}

Affinity affinityTo(Element element, const Wards& wards) {
    // `none` has to leave first: a ward that itself holds `none` would otherwise match a spell
    // without an element. Below, the first match wins, so weakness outranks strength and immunity.
    if (element == Element::none) return Affinity::neutral;
    if (element == wards.weakness) return Affinity::weak;
    if (element == wards.strength) return Affinity::strong;
    if (element == wards.immunity) return Affinity::immune;
    return Affinity::neutral;
}

double elementMod(Affinity affinity) {
    if (affinity == Affinity::weak) return 0.25;
    if (affinity == Affinity::strong) return -0.25;
    if (affinity == Affinity::immune) return -1;
    return 0;
}

Swing perfectSwingBonusCalc(const Combatant& attacker, Random& random) {
    // A roll equal to the chance counts as perfect here, while a counter-attack needs a chance
    // above its roll.
    if (attacker.perfectSwingChance >= random.next()) return {.perfect = true, .power = attacker.perfectSwingDmg};
    return {};
}

// No value means no answer at all, which differs from a default `Swing`, an ordinary blow. A
// second number is drawn for the perfect swing only once the counter itself has succeeded, so the
// count of draws depends on the outcome.
std::optional<Swing> counterHandler(const Combatant& target, Random& random) {
    if (target.hero && !target.hero->counterAttack) return std::nullopt;
    // The stance adds a full 1, so a roll below 1 succeeds whatever non-negative `counterChance`
    // the hero has. The `counterAttack` condition above still comes first, stance or not.
    const double chance =
        target.hero ? target.hero->counterChance + (target.counterStance ? 1 : 0) : target.mob->counterChance;
    if (chance > random.next()) return perfectSwingBonusCalc(target, random);
    return std::nullopt;
}

Infliction inflictionOf(const SpellClass& spell) {
    return {spell.SpellAddedEffect, spell.SpellAddedEffectDuration, spell.SpellAddedEffectPower};
}

Infliction rollInfliction(const SpellClass& spell, double chance, Random& random) {
    return random.next() <= chance ? inflictionOf(spell) : Infliction{};
}

double blowDamage(const Stats& attacker, Swing swing, const Stats& target, const Wards& wards) {
    // Defense comes off before the resistance and the swing scale what is left: (50 - 20) * (1 -
    // 0.25) * 1 = 22.5, which gives 23.
    return roundHalfUp((attacker.pow - target.def) * (1 - wards.physicalResist) * swing.power);
}

double spellDamage(const Stats& caster, double spellPower, Element element, const Stats& target, const Wards& wards) {
    // The element changes the caster's mind, not the result. With mind 40, power 2 and a weak
    // target, mind becomes 50 and the damage (100 - 20) * 0.75 = 60 against res 20 and no
    // resistance. Immunity brings mind to 0, leaving just the target's res to subtract.
    const double mind = caster.mind + caster.mind * elementMod(affinityTo(element, wards));
    return roundHalfUp((spellPower * mind - target.res) * (1 - wards.magicResist) * 0.75);
}

double specialDamage(const Stats& attacker, double specialMod, const Stats& target) {
    return roundHalfUp(attacker.pow * specialMod - target.def);
}

double spellHealing(const Stats& caster, double spellPower) {
    return atLeastZero(std::ceil(caster.res * spellPower));
}

double specialHealing(const Stats& healer, double specialMod) {
    return atLeastZero(roundHalfUp(healer.res * specialMod));
}

DamageOverTime damageOverTime(const Infliction& infliction, double damage) {
    // A duration of 0 marks a spell without a lasting effect, or a failed `rollInfliction` if a
    // default `Infliction` has no duration.
    if (infliction.duration == 0) return {};
    // The added 1 means that even a resisted hit, whose damage counts as 0, leaves a tick of 1. A
    // hit of 50 at power 0.25 gives 12.5, raised to 13, plus 1 = 14.
    return {.type = infliction.effect,
            .damage = std::ceil(atLeastZero(damage) * infliction.power) + 1,
            .timer = infliction.duration};
}

double comboStrikeDamage(const SkillClass& skill, const Stats& striker, double health, unsigned comboBonus,
                         const Stats& target, const Wards& wards) {
    const double mod = skill.skillDamageMod;
    const double element = elementMod(affinityTo(skill.skillElement, wards));
    // The element counts twice in a magical strike: on its power and on the result.
    const auto magical = [&](double power) {
        // Against a weak foe, power 40 with mod 1 and combo 1 becomes 50; less res 10 that is 40,
        // and the second factor makes it 50. Immunity turns the last factor into 0, so nothing
        // remains, not even a negative amount.
        return (mod * (power + power * element) - target.res) * comboBonus * (1 - wards.magicResist) * (1 + element);
    };
    const double blow = (striker.pow * mod - target.def) * comboBonus;

    switch (skill.skillDamageType) {
        case DamageType::physical:
            return roundHalfUp(blow * (1 - wards.physicalResist) * (1 + element));
        case DamageType::inverseHealth:
            // The factor runs from 0.45 at full health to 1.45 at none, so the strike grows as the
            // striker weakens. The skill's element is left out here.
            return roundHalfUp(blow * (1 - health + 0.45) * (1 - wards.physicalResist));
        case DamageType::magic:
            return roundHalfUp(magical(striker.mind));
        case DamageType::heal:
            return roundHalfUp(magical(striker.res));
        case DamageType::hybrid:
            // Both attack statistics count in full against half of each defense, and neither
            // resistance applies. The sweep below halves both sides and takes the mean of the two
            // resistances.
            return roundHalfUp((striker.mind + striker.pow - (target.res + target.def) * 0.5) * mod * comboBonus *
                               (1 + element));
        default:
            return 0;
    }
}

double comboSweepDamage(const SkillClass& skill, const Stats& striker, unsigned comboBonus, const Stats& target,
                        const Wards& wards) {
    const double mod = skill.skillDamageMod;
    // In a sweep the element acts through mind alone and reaches just the magic case.
    const double mind = striker.mind + striker.mind * elementMod(affinityTo(skill.skillElement, wards));

    switch (skill.skillDamageType) {
        case DamageType::physical:
            return roundHalfUp((striker.pow * mod - target.def) * comboBonus * (1 - wards.physicalResist));
        case DamageType::magic:
            return roundHalfUp((mod * mind - target.res) * comboBonus * (1 - wards.magicResist));
        case DamageType::heal:
            return roundHalfUp((mod * striker.res - target.res) * comboBonus * (1 - wards.magicResist));
        case DamageType::hybrid:
            return roundHalfUp(((striker.mind + striker.pow) * 0.5 - (target.res + target.def) * 0.5) * mod *
                               comboBonus * (1 - (wards.physicalResist + wards.magicResist) * 0.5));
        default:
            return 0;
    }
}

double comboHealing(const SkillClass& skill, const Stats& healer, unsigned comboBonus) {
    return atLeastZero(roundHalfUp(healer.res * skill.skillDamageMod * comboBonus));
}

double stolenLife(const SkillClass& skill, double damage, unsigned comboBonus) {
    // Rounding precedes the combo factor: 5 damage at 0.5 gives 2.5, rounded to 3, and a bonus of
    // 2 makes 6 rather than 5.
    return atLeastZero(roundHalfUp(damage * skill.skillAddedEffectPower) * comboBonus);
}

}  // namespace rudi::combat
