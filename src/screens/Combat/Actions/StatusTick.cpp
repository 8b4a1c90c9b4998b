/*
 * Runs down buffs and afflictions on both sides, one step per call of StatusMasterHandler(), and
 * wounds whoever still has an affliction running.
 */
#include "screens/Combat/Actions/StatusTick.h"

#include "screens/Combat/Actions/Charge.h"
#include "screens/Combat/Actions/Harm.h"
#include "screens/Combat/Scene/DamageBoxes.h"

namespace rudi::combat {
namespace {

void countDown(Buff& buff) {
    // A timer of 1 ends here. An empty buff falls to zero or below and is reset, so it does not
    // drift.
    if (--buff.timer <= 0) buff = {};
}

const char* effectOf(AddedEffect type) {
    if (type == AddedEffect::burn) return "Burn";
    return type == AddedEffect::bleed ? "ESbleed" : "Poison";
}

/// The card keeps its icon until the last tick's number has gone.
Sequence showTick(Battlefield& field, const Combatant& victim) {
    co_await showDamageOverTime(field, victim);
    field.display.showAffliction(victim);
}

void tickDamageOverTime(Battlefield& field, Combatant& victim) {
    // A copy, because the last tick empties `victim.dot` before its damage is dealt: a timer of 2
    // still wounds twice.
    const DamageOverTime dot = victim.dot;
    eventChargeBonus(field, victim, ChargeBonus::OnDot);
    field.background.add(showTick(field, victim));
    if (!field.quickMode) {
        field.playEffect(effectOf(dot.type), victim.clip->position(), 0.5);
        victim.clip->gotoAndPlay("hitStart");
    }
    if (--victim.dot.timer == 0) victim.dot = {};
    // Comes last, so that the hit pose above does not override a knockout's fall.
    wound(field, victim, dot.damage, nullptr);
}

}  // namespace

void StatusMasterHandler(Battlefield& field) {
    for (auto* side : {&field.battle.foes, &field.battle.heroes}) {
        for (Combatant& who : *side) {
            countDown(who.boost);
            countDown(who.focus);
            field.display.showBuffs(who);
            if (who.dot.timer > 0) tickDamageOverTime(field, who);
        }
    }
}

}  // namespace rudi::combat
