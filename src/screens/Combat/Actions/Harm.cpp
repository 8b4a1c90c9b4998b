/*
 * Applies damage and its consequences. wound() takes the hit points and then either knocks the
 * victim out or, if it survives, starts the lasting damage or stun that came with the blow;
 * giveUp() leads to the same knockout without a blow. knockOut() strips a fallen fighter of turns
 * and afflictions, and a hero of buffs, charge and aggro as well, so revive() brings a hero back
 * without them.
 */
#include "screens/Combat/Actions/Harm.h"

#include "screens/Combat/Actions/Charge.h"
#include "screens/Combat/Actions/SummonedAlly.h"
#include "screens/Combat/Rules/Formulas.h"
#include "screens/Combat/Rules/TimeLine.h"
#include "stage/Numbers.h"

namespace rudi::combat {
namespace {

Sequence freezeDuring(Battlefield& field, ClipPtr figure, ClipPtr effect) {
    figure->stop();
    const int frozenAt = figure->currentFrame();
    co_await field.stage.label(effect, "effectEnd");
    // A figure that has moved on meanwhile may be holding its fallen pose, and must not be played out of it.
    if (!field.quickMode && figure->currentFrame() == frozenAt) figure->play();
}

void stun(Battlefield& field, Combatant& victim, Stunned stunned) {
    loseTurns(field.battle, victim);
    const ClipPtr stars = field.playEffect("ESstun", victim.clip->position());
    if (stunned == Stunned::freezes) field.background.add(freezeDuring(field, victim.clip, stars));
}

Sequence deathCry(Battlefield& field, const Combatant& foe) {
    co_await field.stage.label(foe.clip, "deathSound");
    field.sounds.voice(foe.slot).play(foe.mob->deathSound);
}

void knockOut(Battlefield& field, Combatant& victim, KillCounter kills) {
    BattleState& battle = field.battle;
    victim.standing = false;
    victim.clip->gotoAndPlay("deadStart");
    field.restack(victim);
    loseTurns(battle, victim);
    // StatusMasterHandler() goes by the timer alone and does not look at `standing`, so an
    // affliction left here would go on hurting the fallen.
    cleanse(field, victim);

    if (victim.mob) {
        if (kills) ++(battle.fightStats.*kills);
        field.background.add(deathCry(field, victim));
        return;
    }
    ++battle.fightStats.deaths;
    victim.aggro = 0;
    victim.boost = victim.focus = {};
    victim.hero->chargeLevel = 0;
    field.display.showBuffs(victim);
    if (battle.summonOwner == &victim) SummonEnd(field);
}

}  // namespace

void wound(Battlefield& field, Combatant& victim, double damage, KillCounter kills, const Infliction& infliction,
           Stunned stunned) {
    // Also stops the infliction: a resisted blow neither afflicts nor stuns.
    if (damage <= 0) return;
    victim.hp -= damage;
    if (victim.hp <= 0) {
        knockOut(field, victim, kills);
    } else if (isDamageOverTime(infliction.effect)) {
        afflict(field, victim, damageOverTime(infliction, damage));
    } else if (infliction.effect == AddedEffect::stun) {
        stun(field, victim, stunned);
    }
}

void giveUp(Battlefield& field, Combatant& foe) {
    foe.hp = 0;
    knockOut(field, foe, nullptr);
}

// Callers run this before wound(): a knockout sets aggro and charge to zero, and a later call
// would change them again on a fallen hero. A damage of 40 lowers aggro by 60, one of -20 raises
// it by 30.
void takeAimedHit(Battlefield& field, Combatant& victim, double damage) {
    field.recoil(victim);
    eventChargeBonus(field, victim, ChargeBonus::OnHit);
    if (victim.hero) victim.aggro -= 1.5 * damage;
}

void afflict(Battlefield& field, Combatant& victim, const DamageOverTime& dot) {
    victim.dot = dot;
    field.display.showAffliction(victim);
}

void revive(Battlefield& field, Combatant& hero, double share) {
    hero.standing = true;
    hero.hp = roundHalfUp(hero.startinghp * share);
    hero.clip->moveTo(hero.home);
    field.restack(hero);
    field.setIdles(hero);
    ++field.battle.fightStats.revives;
}

}  // namespace rudi::combat
