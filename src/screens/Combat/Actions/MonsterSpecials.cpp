/*
 * Plays a foe's special actions: a blow at one hero, an attack on the whole party and a heal. Each
 * starts the foe's gesture, waits for the label at which it takes effect, and works out the amount
 * from the turn's stats and the decision's power. The party attack does its work in two steps
 * around the effect's hit label, afflictAll() before it and woundAll() after. The turn and the
 * decision are held by reference, so they have to last until the sequence ends.
 */
#include "screens/Combat/Actions/MonsterSpecials.h"

#include <string>

#include "screens/Combat/Actions/Charge.h"
#include "screens/Combat/Actions/Harm.h"
#include "screens/Combat/Scene/DamageBoxes.h"
#include "stage/ClipLibrary.h"
#include "stage/Stage.h"

namespace rudi::combat {
namespace {

constexpr Rise kHealRise = {.from = 30, .to = 75, .seconds = 0.5};

/// Unlike other attacks, this one afflicts before it lands, and also a hero to whom it will do exactly no damage.
void afflictAll(Battlefield& field, const Turn& turn, const Decision& special) {
    // Any other effect, such as a stun, is dropped for the whole party, since woundAll() passes no
    // infliction to wound() either.
    if (!isDamageOverTime(special.inflicts.effect)) return;
    for (Combatant& hero : field.battle.heroes) {
        const double damage = specialDamage(turn.stats, special.power, hero.stats);
        if (hero.standing && damage >= 0) afflict(field, hero, damageOverTime(special.inflicts, damage));
    }
}

void woundAll(Battlefield& field, const Turn& turn, const Decision& special) {
    // A pass of its own, before anyone is hurt. In a single loop a companion felled early on would
    // lose its chance to roll for a friend's bonus, because friendsForever() asks for heroes who
    // stand.
    for (Combatant& hero : field.battle.heroes) eventChargeBonus(field, hero, ChargeBonus::OnHit);
    for (Combatant& hero : field.battle.heroes) {
        if (!hero.standing) continue;
        const double damage = specialDamage(turn.stats, special.power, hero.stats);
        field.recoil(hero, hero.slot);
        wound(field, hero, damage, nullptr);
        field.background.add(showDamage(field, damage, {.hit = true}, hero.home, kRiseAbove));
    }
}

/// Some monsters' attacks on the whole party borrow an effect drawn for one figure or for the foes' side. Such an
/// effect may have a version drawn over the heroes, named with "OnParty" after it, which is shown in its place.
std::string overTheParty(const Stage& stage, std::string_view effect) {
    std::string drawnForTheParty = std::string(effect) + "OnParty";
    return stage.library.has(drawnForTheParty) ? drawnForTheParty : std::string(effect);
}

}  // namespace

Sequence targetSpecialAttackHandler(Battlefield& field, const Turn& turn, const Decision& special) {
    const ClipPtr& figure = turn.actor.clip;
    // The decision must carry a target for this action and for the heal; the party attack does not
    // use it.
    Combatant& hero = *special.target;
    figure->gotoAndPlay("specialAttackStart");
    // Kept in a local, as a discarded handle would be destroyed at once instead of when the
    // sequence ends.
    const Handle sound = field.soundAt(figure, "specialSwingStart", special.sound);
    co_await field.stage.label(figure, "specialAttackHit");

    const double damage = specialDamage(turn.stats, special.power, targetStats(hero));
    takeAimedHit(field, hero, damage);
    wound(field, hero, damage, nullptr, special.inflicts, Stunned::freezes);
    const Indicators indicators = unlessResisted(damage, {.hit = true});
    co_await showDamage(field, damage, indicators, hero.home, kRiseBeside);
    field.setIdles(turn.actor);
}

Sequence targetSpecialAttackAllHandler(Battlefield& field, const Turn& turn, const Decision& special) {
    const ClipPtr& figure = turn.actor.clip;
    figure->gotoAndPlay("specialAttackAllStart");
    const Handle sound = field.soundAt(figure, "specialAllSwingStart", special.sound);
    co_await field.stage.label(figure, "specialAttackAllHit");
    // Not awaited, so the foe can come to rest while the party effect plays on.
    field.restAt(turn.actor, "specialAttackAllEnd");

    const ClipPtr effect =
        field.playEffect(overTheParty(field.stage, special.effect), kScreenCentre, special.effectScale);
    afflictAll(field, turn, special);
    co_await field.stage.label(effect, "effectHit");
    woundAll(field, turn, special);
    co_await field.stage.label(effect, "effectEnd");
}

Sequence targetSpecialHealHandler(Battlefield& field, const Turn& turn, const Decision& special) {
    Combatant& patient = *special.target;
    turn.actor.clip->gotoAndPlay("specialAttackStart");
    co_await field.stage.label(turn.actor.clip, "specialAttackHit");
    const ClipPtr effect = field.playEffect(special.effect, patient.clip->position(), special.effectScale);
    co_await field.stage.label(effect, "effectHit");

    const double amount = specialHealing(turn.stats, special.power);
    field.sounds.action().play(special.sound);
    patient.heal(amount);
    field.background.add(showHealing(field, amount, patient.clip->position(), kHealRise));
    co_await field.stage.label(effect, "effectEnd");
    field.setIdles(turn.actor);
}

}  // namespace rudi::combat
