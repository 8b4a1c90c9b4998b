/*
 * Plays one exchange of blows: the attacker leaps to the target, strikes, may be struck back and
 * leaps home. The attacker's swing is rolled first, while the counter is handed in ready-made and
 * used only if the target survives. strike() and strikeBack() share the swing and the splash but
 * differ in what the blow sets off. Quick mode leaves out the leaps, not the blows.
 */
#include "screens/Combat/Actions/PhysicalAttack.h"

#include "screens/Combat/Actions/Charge.h"
#include "screens/Combat/Actions/Harm.h"
#include "screens/Combat/Scene/DamageBoxes.h"

namespace rudi::combat {
namespace {

Point strikingPlace(const Combatant& attacker, const Combatant& target) {
    // A hero stops 80 to one side of the target's home; a foe 120 wide stops 120 * 0.75 + 10 = 100
    // to the other.
    const double positionAdjustment = attacker.hero ? -80 : attacker.clip->width() * 0.75 + 10;
    return shifted(target.home, positionAdjustment, 0);
}

/// Ends as the weapon lands.
Sequence swingWeapon(Battlefield& field, const Combatant& striker, Swing swing) {
    striker.clip->gotoAndPlay("fightStart");
    const Handle sound =
        field.soundAt(striker.clip, "swingStart", swing.perfect ? kPerfectSwingSound : striker.attackSound);
    co_await field.stage.label(striker.clip, "fightHit");
}

/// Splashes for as long as the number of a perfect swing shows.
Sequence splashDuring(Battlefield& field, const Combatant& victim, Swing swing, const Sequence& number) {
    std::optional<Shown> splash;
    if (swing.perfect) {
        splash.emplace(field.layers.effects, field.stage.create("EPS"), shifted(victim.clip->position(), 0, -50));
        splash->clip()->gotoAndPlay("effectStart");
    }
    co_await number;
}

Sequence strike(Battlefield& field, const Turn& turn, Combatant& target, Swing swing) {
    co_await swingWeapon(field, turn.actor, swing);
    // Granted once the weapon lands, even if the blow is then resisted.
    turnChargeBonus(field, turn, {ChargeBonus::OnAttack});

    const double damage = blowDamage(turn.stats, swing, targetStats(target), target.wards);
    takeAimedHit(field, target, damage);
    wound(field, target, damage, &FightStats::fightKills);

    const Indicators indicators =
        damage > 0 ? Indicators{.hit = true, .crit = swing.perfect} : Indicators{.resist = true};
    const Sequence number = showDamage(field, damage, indicators, target.home, kRiseBeside);
    co_await splashDuring(field, target, swing, number);
}

Sequence strikeBack(Battlefield& field, const Turn& turn, Combatant& defender, Swing swing) {
    Combatant& attacker = turn.actor;
    co_await swingWeapon(field, defender, swing);
    eventChargeBonus(field, defender, ChargeBonus::OnCounter);
    field.restAt(defender, "fightEnd");

    // An attacker in counter stance takes 0, at which wound() returns without effect. The defender
    // has had its counter bonus by then.
    const double damage =
        attacker.counterStance ? 0 : blowDamage(targetStats(defender), swing, turn.stats, attacker.wards);
    // Only the recoil, not takeAimedHit(): a counter gives the attacker no bonus for being hit and
    // does not cool its aggro by the damage.
    field.recoil(attacker);
    wound(field, attacker, damage, &FightStats::fightKills);

    const Indicators indicators = unlessResisted(damage, {.hit = true, .crit = swing.perfect});
    const Sequence number = showDamage(field, damage, indicators, attacker.clip->position(), kRiseAbove);
    co_await splashDuring(field, attacker, swing, number);
}

}  // namespace

Sequence targetFightHandler(Battlefield& field, const Turn& turn, Combatant& target, std::optional<Swing> counter) {
    Combatant& attacker = turn.actor;
    const Swing swing = perfectSwingBonusCalc(attacker, field.stage.random);
    if (!field.quickMode) co_await field.leap(attacker, strikingPlace(attacker, target));
    co_await strike(field, turn, target, swing);
    if (counter && target.standing) co_await strikeBack(field, turn, target, *counter);
    // A fallen attacker stays where it lies. A leap or an idle pose would take it out of its fall,
    // and revive() is what moves a hero home.
    if (!attacker.standing) co_return;
    if (!field.quickMode) co_await field.leap(attacker, attacker.home);
    field.setIdles(attacker);
}

}  // namespace rudi::combat
