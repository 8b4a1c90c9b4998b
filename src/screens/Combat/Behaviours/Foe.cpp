/*
 * Gives a script its view of the battle and turns the foe's record into ready-made Decisions. The
 * methods that build actions aim at the hero chosen by aggro unless the script redirects the
 * result with `on`. The references reach into live battle state, so a script's changes to the
 * counter, the boss or the heroes' charge outlast the turn, whereas `stats` belongs to this turn.
 */
#include "screens/Combat/Behaviours/Foe.h"

#include "screens/Combat/Rules/Formulas.h"

namespace rudi::combat {

using Action = Decision::Action;

// The actor must have a mob record and the line-up must not be empty, as both are dereferenced
// here.
Foe::Foe(BattleState& battle, Turn& turn, Combatant& aggroTarget, Random& random)
    : battle(battle),
      record(*turn.actor.mob),
      stats(turn.stats),
      target(aggroTarget),
      boss(battle.foes.front()),
      counter(battle.bossTurnCounter),
      random_(random) {}

// Equal defense and clarity count as not armoured.
bool Foe::targetIsArmoured() const {
    const Stats guard = targetStats(target);
    return guard.def > guard.res;
}

// Reads this turn's stats, so a raise that the script has already made counts.
bool Foe::canHurt(const Combatant& hero) const {
    return blowDamage(stats, {}, targetStats(hero), hero.wards) > 0;
}

unsigned Foe::partyCharge() const {
    unsigned sum = 0;
    for (const Combatant& member : battle.heroes) sum += member.hero->chargeLevel;
    return sum;
}

void Foe::drainPartyCharge() {
    for (Combatant& member : battle.heroes) member.hero->chargeLevel = 0;
}

Decision Foe::strike() const {
    return {.action = Action::strike, .target = &target};
}

Decision Foe::spell(std::size_t number) const {
    // Numbers start at 1 and the array at 0, so spell 1 is entry 0; a number of 0 would index
    // outside the array.
    const SpellClass* chosen = record.mobSpell[number - 1];
    return {.action = Action::spell,
            .target = &target,
            .power = chosen->SpellPower,
            .inflicts = inflictionOf(*chosen),
            .spell = chosen};
}

Decision Foe::rolledSpell(std::size_t number) {
    return rolledSpell(number, record.mobSpell[number - 1]->SpellAddedEffectChance);
}

Decision Foe::rolledSpell(std::size_t number, double chance) {
    // spell() sets the added effect as certain, and the rolled result then replaces it.
    const Decision cast = spell(number);
    return cast.inflicting(rollInfliction(*cast.spell, chance, random_));
}

Decision Foe::specialOnTarget(std::size_t number) const {
    // A special on one target sounds like the foe's attack instead of using the `specialSound` set
    // by specialAction.
    return specialAction(Action::specialOnTarget, number).sounding(record.attackSound);
}

Decision Foe::specialOnAll(std::size_t number) const {
    return specialAction(Action::specialOnAll, number);
}

Decision Foe::heal(Combatant& patient, std::size_t specialNumber) const {
    return specialAction(Action::heal, specialNumber).on(patient);
}

Infliction Foe::specialEffect(std::size_t number) const {
    const MobSpecial& chosen = special(number);
    return {chosen.addedEffect, chosen.addedEffectDuration, chosen.addedEffectPower};
}

// Leaves `inflicts` at its default, so a special carries no added effect until the script calls
// `inflicting`.
Decision Foe::specialAction(Action action, std::size_t number) const {
    const MobSpecial& chosen = special(number);
    return {.action = action,
            .target = &target,
            .power = chosen.Mod,
            .sound = record.specialSound,
            .effect = chosen.MC,
            .effectScale = chosen.scale};
}

}  // namespace rudi::combat
