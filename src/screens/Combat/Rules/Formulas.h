#pragma once

#include <optional>

#include "screens/Combat/Rules/Combatant.h"
#include "stage/Random.h"

// The battle's arithmetic. Every damage is whole, and zero or less means that it was resisted. No heal is below 0.

namespace rudi::combat {

/// The statistics with boost and focus applied, rounded.
Stats buffedStats(const Combatant& who);

/// What a combatant meets another's action with. A foe has no buffs, and keeps any half point of defense or clarity.
Stats targetStats(const Combatant& who);

/// `part` of `whole` from 0 to 1; 0 where there is no whole.
double fractionOf(double part, double whole);

enum class Affinity { neutral, weak, strong, immune };

Affinity affinityTo(Element element, const Wards& wards);
double elementMod(Affinity affinity);

/// A blow as it was rolled.
struct Swing {
    bool perfect = false;
    double power = 1;
};

Swing perfectSwingBonusCalc(const Combatant& attacker, Random& random);
/// The blow with which `target` will answer a physical attack, if any.
std::optional<Swing> counterHandler(const Combatant& target, Random& random);

Infliction inflictionOf(const SpellClass& spell);
/// The spell's added effect with that chance, and otherwise none.
Infliction rollInfliction(const SpellClass& spell, double chance, Random& random);

/// A physical attack or a counter-attack.
double blowDamage(const Stats& attacker, Swing swing, const Stats& target, const Wards& wards);
double spellDamage(const Stats& caster, double spellPower, Element element, const Stats& target, const Wards& wards);
/// A monster's special attack. No element counts, as only heroes are struck.
double specialDamage(const Stats& attacker, double specialMod, const Stats& target);

double spellHealing(const Stats& caster, double spellPower);
double specialHealing(const Stats& healer, double specialMod);

/// The burn, bleed or poison that a hit of that damage leaves.
DamageOverTime damageOverTime(const Infliction& infliction, double damage);

/// One hit of a combo skill on the chosen foe. `health` is the striker's share of its hit points.
double comboStrikeDamage(const SkillClass& skill, const Stats& striker, double health, unsigned comboBonus,
                         const Stats& target, const Wards& wards);
/// A combo skill on all foes, for one of them.
double comboSweepDamage(const SkillClass& skill, const Stats& striker, unsigned comboBonus, const Stats& target,
                        const Wards& wards);
double comboHealing(const SkillClass& skill, const Stats& healer, unsigned comboBonus);
double stolenLife(const SkillClass& skill, double damage, unsigned comboBonus);

}  // namespace rudi::combat
