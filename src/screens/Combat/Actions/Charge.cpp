/*
 * Adds charge points to heroes, from the Charge command, a gift to the whole party or bonuses tied
 * to a hero's job. A bonus passes through turnChargeBonus() if the turn's roll came up, or goes
 * straight to eventChargeBonus(). There the job's kind and the room left are tested, then
 * gainCharge() adds the point and friendsForever() lets companions roll for one too.
 */
#include "screens/Combat/Actions/Charge.h"

#include <algorithm>

namespace rudi::combat {
namespace {

bool earnsOn(const Combatant& who, ChargeBonus kind) {
    return who.hero && who.hero->charJob->jobChargeBonus == kind && who.hero->chargeLevel < kMaxChargeLevel;
}

void bonusChargeDisplay(Battlefield& field, const Combatant& hero) {
    const ClipPtr burst =
        place(field.layers.effects, field.stage.create("BONUSCHARGE"), shifted(hero.clip->position(), 0, -75));
    burst->gotoAndPlay("start");
    field.removeAt(burst, "end");
}

void friendsForever(Battlefield& field) {
    for (Combatant& member : field.battle.heroes) {
        if (!member.standing || !earnsOn(member, ChargeBonus::OnFriends)) continue;
        // These points go straight to gainCharge(), not through eventChargeBonus(), so one
        // friend's bonus cannot set off another round. The count matters here only as more than
        // zero: a count of 3 still gives one point.
        if (rollChargeBonus(*member.hero, field.stage.random) > 0) gainCharge(field, member);
    }
}

}  // namespace

void gainCharge(Battlefield& field, Combatant& hero) {
    if (hero.hero->chargeLevel >= kMaxChargeLevel) return;
    ++hero.hero->chargeLevel;
    bonusChargeDisplay(field, hero);
}

Sequence chargeGo(Battlefield& field, Combatant& hero) {
    field.sounds.action().play(kChargeSound);
    hero.clip->gotoAndPlay("chargeStart");
    gainCharge(field, hero);
    co_await field.stage.label(hero.clip, "chargeEnd");
    field.sounds.action().stop();
}

Sequence allChargeGo(Battlefield& field) {
    field.sounds.action().play(kChargeSound);
    // A fallen hero gains the point too but stays down, so the first hero standing gives the cue.
    for (Combatant& hero : field.battle.heroes) {
        if (hero.standing) hero.clip->gotoAndPlay("chargeStart");
        gainCharge(field, hero);
    }
    // At least one hero has to be standing, as the search result is dereferenced at once.
    const Combatant& watched = *std::ranges::find_if(field.battle.heroes, &Combatant::standing);
    co_await field.stage.label(watched.clip, "chargeEnd");
}

unsigned rollChargeBonus(const CharacterClass& hero, Random& random) {
    return random.next() <= hero.charJob->jobChargeBonusChance ? hero.charJob->jobChargeBonusCount : 0;
}

void turnChargeBonus(Battlefield& field, const Turn& turn, std::initializer_list<ChargeBonus> kinds) {
    if (turn.chargeBonusCount == 0) return;
    for (const ChargeBonus kind : kinds) eventChargeBonus(field, turn.actor, kind);
}

void eventChargeBonus(Battlefield& field, Combatant& who, ChargeBonus kind) {
    if (!earnsOn(who, kind)) return;
    gainCharge(field, who);
    friendsForever(field);
}

}  // namespace rudi::combat
