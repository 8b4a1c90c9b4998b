/*
 * Casts spells, at one target or a whole side, to harm or to heal. A cast begins with conjure(),
 * the caster's gesture; attack spells then go through fly(), which waits for the effect to land,
 * and healing spells through conjureHealing(), which grants the bonus and starts the sound before
 * the effect appears. Damage or healing is worked out only after the effect's hit label, so damage
 * meets the target as it is then. The Cast is passed by reference and has to last until the
 * sequence ends.
 */
#include "screens/Combat/Actions/Spells.h"

#include "screens/Combat/Actions/Charge.h"
#include "screens/Combat/Actions/Harm.h"
#include "screens/Combat/Scene/DamageBoxes.h"

namespace rudi::combat {
namespace {

constexpr double kSingleTargetScale = 0.4;
constexpr Rise kMendRise = {.from = 50, .to = 75, .seconds = 0.5};

/// Ends as an attack spell lands.
Sequence fly(Battlefield& field, const Cast& cast, ClipPtr effect) {
    const Handle sound = field.soundAt(effect, "effectSound", cast.spell.SpellSound);
    co_await field.stage.label(effect, "effectHit");
    // A job has one kind of bonus, so naming two here still gives the caster one point at most.
    turnChargeBonus(field, cast.turn, {ChargeBonus::OnSpellDamage, ChargeBonus::OnSpell});
}

/// A summoned creature casts in its owner's turn, but draws no notice to the owner.
bool castByHero(const Cast& cast) {
    return cast.figure == cast.turn.actor.clip;
}

double damageTo(const Combatant& target, const Cast& cast) {
    return spellDamage(cast.turn.stats, cast.power, cast.element, targetStats(target), target.wards);
}

Sequence showSpellDamage(Battlefield& field, const Cast& cast, const Combatant& target, double damage) {
    const Indicators indicators = unlessResisted(damage, indicatorsOf(affinityTo(cast.element, target.wards)));
    return showDamage(field, damage, indicators, target.home, kRiseBeside);
}

Sequence conjureHealing(Battlefield& field, const Cast& cast) {
    co_await conjure(field, cast.figure);
    turnChargeBonus(field, cast.turn, {ChargeBonus::OnSpell, ChargeBonus::OnHeal});
    field.sounds.action().play(cast.spell.SpellSound);
}

// This does not test `standing`, which is left to the callers: mendAllGo() skips the fallen, and
// healThemUp() takes the hero it is given.
void mend(Battlefield& field, const Cast& cast, Combatant& hero, Rise rise) {
    const double amount = spellHealing(cast.turn.stats, cast.power);
    hero.heal(amount);
    if (cast.inflicts.effect == AddedEffect::cleanse) cleanse(field, hero);
    field.background.add(showHealing(field, amount, hero.home, rise));
}

}  // namespace

Sequence conjure(Battlefield& field, ClipPtr figure) {
    figure->gotoAndPlay("magicStart");
    co_await field.stage.label(figure, "magicHit");
}

Sequence targetMagicHandler(Battlefield& field, const Cast& cast, Combatant& target) {
    co_await conjure(field, cast.figure);
    const ClipPtr effect = field.playEffect(cast.spell.SpellEffect, target.home, kSingleTargetScale);
    // Mirrors the effect on a hero and keeps its size: a scale of 0.4 becomes -0.4.
    if (target.hero) effect->scaleX = -effect->scaleX;
    co_await fly(field, cast, effect);

    const double damage = damageTo(target, cast);
    takeAimedHit(field, target, damage);
    wound(field, target, damage, &FightStats::magicKills, cast.inflicts, Stunned::freezes);
    co_await showSpellDamage(field, cast, target, damage);
}

Sequence targetMagicAllHandler(Battlefield& field, const Cast& cast) {
    // With a mind of 50 and a power of 20 this adds 200, however many foes are struck.
    if (castByHero(cast)) cast.turn.actor.aggro += 0.2 * cast.turn.stats.mind * cast.power;
    co_await conjure(field, cast.figure);
    const ClipPtr effect = field.playEffect(cast.spell.SpellEffect, kScreenCentre);
    co_await fly(field, cast, effect);

    for (Combatant& foe : field.battle.foes) {
        if (!foe.standing) continue;
        const double damage = damageTo(foe, cast);
        field.recoil(foe, foe.slot);
        // No Stunned argument, so a stunned foe's figure plays on here, whereas
        // targetMagicHandler() freezes it.
        wound(field, foe, damage, &FightStats::magicKills, cast.inflicts);
        field.background.add(showSpellDamage(field, cast, foe, damage));
    }
    co_await field.stage.label(effect, "effectEnd");
}

Sequence healThemUp(Battlefield& field, const Cast& cast, Combatant& hero) {
    co_await conjureHealing(field, cast);
    const ClipPtr effect = field.playEffect(cast.spell.SpellEffect, hero.home, kSingleTargetScale);
    co_await field.stage.label(effect, "effectHit");
    mend(field, cast, hero, kMendRise);
    co_await field.stage.label(effect, "effectEnd");
}

Sequence mendAllGo(Battlefield& field, const Cast& cast) {
    co_await conjureHealing(field, cast);
    const ClipPtr effect = field.playEffect(cast.spell.SpellEffect, kScreenCorner);
    co_await field.stage.label(effect, "effectHit");
    for (Combatant& hero : field.battle.heroes) {
        if (hero.standing) mend(field, cast, hero, kRiseAbove);
    }
    co_await field.stage.label(effect, "effectEnd");
}

}  // namespace rudi::combat
