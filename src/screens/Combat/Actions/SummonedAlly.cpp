/*
 * Runs a summoned creature from its entrance to its exit. summonStart clears out whichever
 * creature is there, records the owner, fills `field.battle.summon` and places the clip. Each
 * later SummonChecker call takes one from `summonCount` and picks an action by `summonType`, and
 * the call that brings the count to 0 also sends the creature off through SummonEnd. The clip in
 * `field.summonMC` is the sign that a creature is present, so it and the battle's summon record
 * have to change together.
 */
#include "screens/Combat/Actions/SummonedAlly.h"

#include <utility>

#include "screens/Combat/Actions/Charge.h"
#include "screens/Combat/Actions/Spells.h"
#include "screens/Combat/Rules/Formulas.h"
#include "screens/Combat/Rules/Targeting.h"
#include "stage/Numbers.h"

namespace rudi::combat {
namespace {

constexpr Point kSummonSpot = {115, 210};

/// The creature strikes with its own power and element, but heals with the clarity that its owner has in this turn.
/// It earns its owner no bonus for casting.
Cast creatureCast(const Battlefield& field, const Turn& ownersTurn, std::size_t spell, double powerFactor = 1) {
    const SummonClass& summon = field.battle.summon;
    // The factor scales the creature's power before rounding: a power of 15 with factor 3 gives a
    // mind of 45.
    const Stats stats = {.mind = roundHalfUp(summon.summonPower * powerFactor), .res = ownersTurn.stats.res};
    return {.turn = {ownersTurn.actor, stats},
            .figure = field.summonMC,
            .spell = *summon.summonSpell[spell],
            .element = summon.summonElement};
}

Sequence support(Battlefield& field) {
    co_await conjure(field, field.summonMC);
    co_await allChargeGo(field);
}

Sequence ordinaryAction(Battlefield& field, const Turn& ownersTurn) {
    Cast cast = creatureCast(field, ownersTurn, 0);
    // A healer spends its ordinary actions on the weakest hero. The other types attack the
    // healthiest foe, and only then is the spell's added effect rolled.
    if (field.battle.summon.summonType == SummonType::healer) {
        co_await healThemUp(field, cast, weakestHero(field.battle));
    } else {
        cast.inflicts = rollInfliction(cast.spell, cast.spell.SpellAddedEffectChance, field.stage.random);
        co_await targetMagicHandler(field, cast, healthiest(field.battle.foes));
    }
}

Sequence partingAction(Battlefield& field, const Turn& ownersTurn) {
    const SummonType type = field.battle.summon.summonType;
    // Spell index 1 is dereferenced here, so a creature of any type but support needs both spells.
    // A healer leaves with an attack on all foes at triple power, while a hybrid leaves by healing
    // the heroes.
    const Cast cast = creatureCast(field, ownersTurn, 1, type == SummonType::healer ? 3 : 1);
    if (type == SummonType::hybrid) {
        co_await mendAllGo(field, cast);
    } else {
        co_await targetMagicAllHandler(field, cast);
    }
}

}  // namespace

Sequence summonStart(Battlefield& field, const Combatant& owner, const SkillClass& skill) {
    // A creature that is called again makes a new entrance, rather than leave beside its double.
    if (field.summonMC && field.summonMC->className() == skill.skillMC) field.summonMC->removeFromParent();
    // This has to come before the new owner and stats are written, because it clears `summonOwner`
    // and zeroes `summonCount`.
    SummonEnd(field);

    field.battle.summonOwner = &owner;
    field.battle.summon.setSummonStats(skill, *owner.hero);
    field.summonMC = place(field.summonHolder, field.stage.create(skill.skillMC), kSummonSpot, skill.skillMCScale);
    field.summonMC->gotoAndPlay("introStart");
    co_await field.stage.label(field.summonMC, "introEnd");
    field.summonMC->gotoAndPlay("idleStart");
}

Sequence SummonChecker(Battlefield& field, const Turn& ownersTurn) {
    SummonClass& summon = field.battle.summon;
    eventChargeBonus(field, ownersTurn.actor, ChargeBonus::OnSummon);
    // The count drops before the action is chosen. From 4, three calls leave 3, 2 and 1 and are
    // ordinary, and the fourth reaches 0 and is the parting one.
    const bool parting = --summon.summonCount == 0;
    if (summon.summonType == SummonType::support) {
        co_await support(field);
    } else if (parting) {
        co_await partingAction(field, ownersTurn);
    } else {
        co_await ordinaryAction(field, ownersTurn);
    }
    // Only after the action has ended, since the action still uses `field.summonMC` as its figure.
    if (parting) SummonEnd(field);
}

void SummonEnd(Battlefield& field) {
    // Emptying the field first makes a second call return at once, and lets a new clip take the
    // place while the old one plays its exit.
    const ClipPtr leaving = std::exchange(field.summonMC, nullptr);
    if (!leaving) return;
    field.battle.summonOwner = nullptr;
    field.battle.summon.summonCount = 0;
    leaving->gotoAndPlay("exitStart");
    field.removeAt(leaving, "exitEnd");
}

}  // namespace rudi::combat
