/*
 * Chooses what a foe does with its turn. mobBehavior picks a script by the record's behaviour, and
 * the script reads the battle through Foe and returns one Decision. Many bosses build up `counter`
 * through `counting` and spend it through `unleash`, so the order of their tests decides which
 * action wins when several apply. The counter, the boss's wards, `doubleTurn` and the heroes'
 * charge last beyond the turn, while changes to `foe.stats` do not. Those stats are therefore
 * worked out afresh from `foe.boss.stats`, and raises don't pile up.
 */
#include "screens/Combat/Behaviours/Scripts.h"

#include "stage/Numbers.h"

namespace rudi::combat {
namespace {

using AddedEffect::bleed, AddedEffect::burn, AddedEffect::poison;

// What the scripts have in common

bool unhurt(const Combatant& who) {
    return who.hp == who.startinghp;
}

auto atLeast(double share) {
    return [share](const Combatant& who) { return who.hp >= who.startinghp * share; };
}

auto atMost(double share) {
    return [share](const Combatant& who) { return who.hp <= who.startinghp * share; };
}

auto below(double share) {
    return [share](const Combatant& who) { return who.hp < who.startinghp * share; };
}

auto suffering(AddedEffect type) {
    return [type](const Combatant& who) { return who.dot.type == type; };
}

/// The action, with the boss's counter moved on by `steps`. The counter stops at 0.
Decision counting(Foe& foe, int steps, const Decision& action) {
    // The sum is signed because an unsigned 0 minus 1 would wrap to a huge number and pass every
    // counter threshold.
    foe.counter = static_cast<unsigned>(std::max(0, static_cast<int>(foe.counter) + steps));
    return action;
}

/// The action that a full counter lets loose, after which the count starts again.
Decision unleash(Foe& foe, const Decision& action) {
    foe.counter = 0;
    return action;
}

/// The last foe of the line-up that is alive with less than that share of its hit points, or null.
Combatant* lastWounded(Foe& foe, double share) {
    // The loop doesn't stop at the first match, so a later foe replaces an earlier one even if it
    // is less hurt. The foe that is acting can be the result too.
    Combatant* wounded = nullptr;
    for (Combatant& ally : foe.battle.foes) {
        if (ally.hp > 0 && below(share)(ally)) wounded = &ally;
    }
    return wounded;
}

// A slot beyond the line-up counts as not fallen, so a boss with fewer escorts gets no raise for
// the missing ones.
bool hasFallen(const Foe& foe, std::size_t slot) {
    return slot < foe.battle.foes.size() && !foe.battle.foes[slot].standing;
}

/// Hurt enough to heal, but not too far gone.
bool bossNeedsMending(const Foe& foe) {
    // Both bounds are exclusive. With 1000 starting hit points, the boss mends itself from 101 to
    // 249.
    return foe.boss.hp > foe.bossShare(0.1) && foe.boss.hp < foe.bossShare(0.25);
}

struct Stance {
    double magicResist;
    double physicalResist;
    bool doubleTurn;
};

/// For a boss that its escorts shield. The stances are for one, two and three foes standing.
void takeStance(Foe& foe, const std::array<Stance, 3>& stances) {
    // The number of foes standing picks the entry, so it must be from 1 to 3: two standing read
    // entry 1. The values stay on the boss and its record until the next call.
    const Stance& stance = stances[foe.battle.mobNumber() - 1];
    foe.boss.wards.magicResist = stance.magicResist;
    foe.boss.wards.physicalResist = stance.physicalResist;
    foe.boss.mob->doubleTurn = stance.doubleTurn;
}

// Common monsters

Decision hybrid(Foe& foe) {
    // The spell's added effect is rolled first, whether or not the spell is then cast.
    const Decision spell = foe.rolledSpell(1);
    return foe.roll() >= 0.51 ? spell : foe.strike();
}

Decision superHybrid(Foe& foe) {
    // One roll decides between three actions: 0.8 casts the first spell, 0.5 the second and 0.2
    // strikes. Unlike in `hybrid`, an added effect is rolled only for the spell that is cast.
    const double roll = foe.roll();
    if (roll >= 0.7) return foe.rolledSpell(1);
    if (roll >= 0.4) return foe.rolledSpell(2);
    return foe.strike();
}

Decision stationaryCaster(Foe& foe) {
    const double roll = foe.roll();
    if (roll >= 0.75) return foe.specialOnAll(1);
    // Only rolls below 0.75 get here, so 0.4 up to 0.75 casts the first spell and anything lower
    // the second.
    return foe.rolledSpell(roll >= 0.4 ? 1 : 2);
}

Decision fullHealer(Foe& foe) {
    // Left alone, a healer that outheals the party would make a fight that nobody can end, so in time it gives up.
    constexpr unsigned kPatience = 40;
    // The count moves only on actions taken alone, as the increment is skipped while another foe
    // stands. Starting from 0, forty lone actions still heal, and the forty-first makes the
    // counter 41 and takes this branch. Nothing here resets it, so later actions do the same.
    if (foe.battle.mobNumber() == 1 && ++foe.counter > kPatience) {
        // Should no standing hero's guard let its blows through, the fight would still never end, so it leaves.
        const bool anyoneToHurt = foe.someHero([&foe](const Combatant& hero) { return foe.canHurt(hero); }) != nullptr;
        return anyoneToHurt ? foe.strike() : Foe::giveUp();
    }

    Combatant* wounded = lastWounded(foe, 0.8);
    // When nobody is below 80 percent, the first foe gets the heal.
    return foe.heal(wounded ? *wounded : foe.boss, 1);
}

Decision hybridHealer(Foe& foe) {
    Combatant* wounded = lastWounded(foe, 0.5);
    return wounded ? foe.heal(*wounded, 1) : foe.strike();
}

// Bosses, in alphabetical order

Decision bossBasicDragon(Foe& foe) {
    const double roll = foe.roll();
    // The raises are recomputed on each action, but `doubleTurn` is written to the record and this
    // script never clears it.
    if (foe.boss.hp <= foe.bossShare(0.3)) {
        foe.stats.pow = foe.boss.stats.pow * 1.1;
        foe.stats.mind = foe.boss.stats.mind * 1.1;
        foe.boss.mob->doubleTurn = true;
    }
    // everyHero tests the fallen as well as the standing, so a single hero short of full hit
    // points rules this out.
    if (foe.everyHero(unhurt)) return foe.specialOnAll(2);
    if (roll <= 0.35) return foe.spell(foe.boss.hp <= foe.bossShare(0.25) ? 1 : 2);
    return foe.specialOnTarget(1).inflicting({bleed, 10, 0.05});
}

Decision bossBillix(Foe& foe) {
    const bool fresh = foe.boss.hp >= foe.bossShare(0.5);
    // The effect is rolled even if the boss then strikes. At half its hit points or more it
    // strikes on rolls up to 0.5, and below that only up to 0.35, so it casts more often once
    // hurt.
    const Decision spell = foe.rolledSpell(fresh ? 1 : 2);
    return foe.roll() <= (fresh ? 0.5 : 0.35) ? foe.strike() : spell;
}

Decision bossChimericInsect(Foe& foe) {
    return foe.roll() <= 0.3 ? foe.specialOnAll(1) : foe.strike();
}

Decision bossCreeper(Foe& foe) {
    if (foe.boss.hp <= foe.bossShare(0.25)) foe.boss.mob->doubleTurn = true;
    return foe.spell(foe.targetIsArmoured() ? 1 : 2);
}

Decision bossCroctoWhale(Foe& foe) {
    // The middle band includes both of its ends. With 1000 starting hit points, special 2 is used
    // below 200, special 1 from 200 to 600 and spell 1 above 600.
    if (foe.boss.hp < foe.bossShare(0.2)) return foe.specialOnAll(2).inflicting(foe.specialEffect(2));
    if (foe.boss.hp > foe.bossShare(0.6)) return foe.spell(1);
    return foe.specialOnTarget(1).inflicting(foe.specialEffect(1));
}

Decision bossCuddles(Foe& foe) {
    // Shows the first special with the modifier of the second. The full counter is tested before
    // the mending, so a boss low on hit points still unleashes first.
    if (foe.counter >= 6) return unleash(foe, foe.specialOnAll(1).withPower(foe.special(2).Mod));
    if (bossNeedsMending(foe)) return counting(foe, 4, foe.heal(foe.boss, 2).times(5));
    if (foe.targetIsArmoured()) return counting(foe, 2, foe.spell(1));
    return counting(foe, 1, foe.specialOnTarget(1).inflicting(foe.specialEffect(1)));
}

// Each fallen escort adds 5 to the counter on every action, on top of the step for a special. With
// both down and a target that isn't armoured, the count goes from 0 to 10 and then 11; the next
// action makes it 21 and unleashes. With both standing it takes 21 specials.
Decision bossCypherDragon(Foe& foe) {
    if (hasFallen(foe, 1)) {
        foe.stats.pow = foe.boss.stats.pow * 1.25;
        foe.counter += 5;
    }
    if (hasFallen(foe, 2)) {
        foe.stats.mind = foe.boss.stats.mind * 1.25;
        foe.counter += 5;
    }
    if (foe.counter >= 21) return unleash(foe, foe.specialOnAll(2));
    if (foe.targetIsArmoured()) return foe.spell(1);
    return counting(foe, 1, foe.specialOnTarget(1));
}

Decision bossExecutioner(Foe& foe) {
    // Set before `unleash` empties the counter, so the flag is true after the action that
    // unleashes and false again after the next one.
    foe.boss.mob->doubleTurn = foe.counter >= 7;
    if (foe.counter >= 7) return unleash(foe, foe.specialOnAll(2));
    if (Combatant* hero = foe.someHero(atMost(0.2))) return counting(foe, 1, foe.specialOnTarget(1).on(*hero));
    return counting(foe, 2, foe.strike());
}

Decision bossFatSpirit(Foe& foe) {
    if (foe.counter >= 5) return unleash(foe, foe.heal(foe.boss, 1));
    // Taking the party's charge is the point of this turn, since the special itself goes out with
    // power 0.
    if (foe.partyCharge() >= 5) {
        foe.drainPartyCharge();
        return counting(foe, 1, foe.specialOnAll(2).withPower(0));
    }
    if (Combatant* hero = foe.someHero(atLeast(0.6))) return counting(foe, 2, foe.spell(2).on(*hero));
    return counting(foe, 1, foe.rolledSpell(1));
}

Decision bossGeneral(Foe& foe) {
    const double roll = foe.roll();
    // The roll has already been drawn and goes unused here. Strikes add 2 and spells 1, so three
    // strikes (2, 4, 6) or five spells fill the counter.
    if (foe.counter >= 5) return unleash(foe, foe.specialOnAll(1));
    if (roll >= 0.75) return counting(foe, 1, foe.spell(2));
    if (roll >= 0.5) return counting(foe, 1, foe.spell(1));
    return counting(foe, 2, foe.strike());
}

Decision bossIceGigant(Foe& foe) {
    foe.stats.def = foe.boss.stats.def * (foe.boss.hp > foe.bossShare(0.5) ? 1.5 : 0.5);
    return foe.roll() >= 0.65 ? foe.spell(1) : foe.strike();
}

Decision bossMamaSlug(Foe& foe) {
    for (Combatant& ally : foe.battle.foes) {
        // The first hurt escort in line-up order is healed, not the worst hurt, and the boss never
        // heals itself.
        if (&ally != &foe.boss && ally.standing && !unhurt(ally)) return foe.heal(ally, 2);
    }
    return foe.specialOnAll(1).sounding(foe.record.attackSound);
}

Decision bossOctowhaleBrain(Foe& foe) {
    // Any count of 3 or more is spent on the next action, so 6 is reached only through the 6 steps
    // of the mending below. This branch also needs the boss above half its hit points by then;
    // otherwise the next one fires.
    if (foe.counter >= 6 && foe.boss.hp > foe.bossShare(0.5)) {
        return unleash(foe, foe.specialOnAll(1).withPower(foe.special(2).Mod));
    }
    if (foe.counter >= 3) return unleash(foe, foe.specialOnAll(2).times(1.35));
    if (bossNeedsMending(foe)) {
        return counting(foe, 6, foe.heal(foe.boss, 2).times(3).showing(foe.spell(2).spell->SpellEffect));
    }
    if (foe.targetIsArmoured()) return counting(foe, 2, foe.spell(foe.boss.hp >= foe.bossShare(0.5) ? 2 : 1));
    // Empties the target's charge for good, not just for this turn, and only on this last branch.
    foe.target.hero->chargeLevel = 0;
    return counting(foe, 1, foe.specialOnTarget(1).inflicting(foe.specialEffect(1)));
}

Decision bossQueen(Foe& foe) {
    const double roll = foe.roll();
    // The boss acts twice only when it is the last foe standing.
    takeStance(foe, {{{0, 0, true}, {1, 0.25, false}, {1, 1, false}}});
    if (foe.counter >= 5) return unleash(foe, foe.specialOnAll(2).inflicting({burn, 10, 0.2}));
    if (roll >= 0.51) return counting(foe, 1, foe.spell(1));
    if (roll <= 0.5) return counting(foe, 2, foe.spell(2));
    // Reached only by rolls between 0.5 and 0.51. A strike then moves a count of 4 back to 3 or 2
    // back to 1, and leaves other counts alone.
    return counting(foe, foe.counter == 2 || foe.counter == 4 ? -1 : 0, foe.strike());
}

Decision bossRelic(Foe& foe) {
    // The counter moves before the test, so every fourth action is the special: 1, 2, 3, then 4
    // unleashes.
    if (++foe.counter >= 4) return unleash(foe, foe.specialOnAll(2));
    if (Combatant* hero = foe.someHero(unhurt)) return foe.spell(1).on(*hero);
    return foe.specialOnTarget(1);
}

Decision bossRiverGuardian(Foe& foe) {
    // A hero at full hit points comes before one below 15 percent, so the special waits until no
    // standing hero is unhurt.
    if (Combatant* hero = foe.someHero(unhurt)) return foe.spell(2).on(*hero);
    if (Combatant* hero = foe.someHero(below(0.15))) return foe.specialOnTarget(1).on(*hero);
    return foe.spell(1);
}

/// Its specials alternate: a harmless one seals the Super Combo command, and a heavy one opens it again.
Decision bossShade(Foe& foe) {
    if (++foe.counter >= 5) {
        // The switch is flipped before the power is chosen, so the power follows the new state. If
        // the command was open, the fifth action closes it at power 0 and the tenth opens it at
        // 1.5 times the modifier. If it began closed, the heavy one comes first.
        foe.battle.skillsActive = !foe.battle.skillsActive;
        return unleash(foe, foe.specialOnAll(2).times(foe.battle.skillsActive ? 1.5 : 0));
    }
    if (Combatant* hero = foe.someHero(unhurt)) return foe.spell(1).times(1.25).on(*hero);
    return foe.specialOnTarget(1);
}

Decision bossSpiritPrincess(Foe& foe) {
    if (foe.boss.hp <= foe.bossShare(0.3)) {
        foe.stats.pow = foe.boss.stats.pow * 1.25;
        foe.stats.def = foe.boss.stats.def * 1.1;
        foe.stats.mind = foe.boss.stats.mind * 1.25;
    }
    // Both of the other outcomes add 1, so from 0 the boss takes eight ordinary actions and
    // unleashes on the ninth.
    if (foe.counter >= 8) return unleash(foe, foe.specialOnAll(1));
    if (Combatant* hero = foe.someHero(atLeast(0.75))) return counting(foe, 1, foe.spell(2).on(*hero));
    return counting(foe, 1, foe.targetIsArmoured() ? foe.spell(1) : foe.strike());
}

Decision bossStoneGuardian(Foe& foe) {
    // The chance of 0.5 stands in for the spell's own.
    const Decision spell = foe.rolledSpell(1, 0.5);
    // The effect that was rolled for the spell rides on the special too.
    if (foe.roll() * foe.battle.mobNumber() <= 0.5) return foe.specialOnAll(2).inflicting(spell.inflicts);
    return spell;
}

Decision bossTevla1(Foe& foe) {
    const double roll = foe.roll();
    if (foe.counter >= 10) return unleash(foe, foe.specialOnAll(2));
    // A standing hero at 18 percent or less draws a special at ten times its modifier, and this
    // moves the count by 3 instead of 1.
    if (Combatant* hero = foe.someHero(atMost(0.18)))
        return counting(foe, 3, foe.specialOnTarget(1).times(10).on(*hero));
    // The tighter limit is tested first. With 1000 starting hit points the factor is 1.2 up to
    // 200, 1.1 up to 400 and 1 above.
    const double fury = foe.boss.hp <= foe.bossShare(0.2) ? 1.2 : foe.boss.hp <= foe.bossShare(0.4) ? 1.1 : 1;
    return counting(foe, 1, foe.spell(roll >= 0.5 ? 2 : 1).times(fury));
}

Decision bossTevlaBody(Foe& foe) {
    const double roll = foe.roll();
    if (roll >= 0.66) {
        foe.drainPartyCharge();
        return foe.specialOnAll(1).sounding(foe.record.attackSound);
    }
    if (roll < 0.33) return foe.spell(1);
    // Fallen parts count too, so the heal can be wasted on one.
    Combatant& lowest = *std::ranges::min_element(foe.battle.foes, {}, &Combatant::hp);
    // If the lowest value is shared, the heal goes to the first foe: 300, 300 and 900 heal the
    // boss, but 300, 400 and 900 heal the part with 300.
    const bool shared = std::ranges::count(foe.battle.foes, lowest.hp, &Combatant::hp) > 1;
    return foe.heal(shared ? foe.boss : lowest, 2);
}

Decision bossTevlaHead(Foe& foe) {
    return foe.roll() >= 0.7 ? foe.specialOnAll(2) : foe.specialOnTarget(1);
}

Decision bossTevlaSpore(Foe& foe) {
    takeStance(foe, {{{0, 0, true}, {1, 1, false}, {1, 1, false}}});
    const double roll = foe.roll();
    if (foe.counter >= 7) {
        foe.drainPartyCharge();
        return unleash(foe, foe.specialOnAll(2).sounding(foe.record.attackSound));
    }
    if (roll > 0.75)
        return counting(foe, 1, foe.specialOnTarget(1).withPower(foe.roll() >= 0.75 ? 10 : foe.special(1).Mod));
    // This spell takes a step back, so no fixed number of actions leads to the 7 that unleashes.
    if (roll > 0.45) return counting(foe, -1, foe.spell(2));
    return counting(foe, 1, foe.spell(1));
}

Decision bossTheBeast(Foe& foe) {
    const double roll = foe.roll();
    double fury = 1;
    if (foe.boss.hp <= foe.bossShare(0.5)) {
        foe.boss.mob->doubleTurn = true;
        // Written again on each action once the boss is at half its hit points or less, which
        // overrides any other change to these two wards.
        foe.boss.wards.physicalResist = foe.boss.wards.magicResist = 0.15;
        fury = foe.boss.hp <= foe.bossShare(0.25) ? 1.25 : 1.15;
    }
    if (foe.everyHero(suffering(burn))) return foe.specialOnAll(2);
    if (!foe.targetIsArmoured()) return foe.specialOnTarget(1).times(fury);
    Decision spell = foe.spell(roll >= 0.5 ? 1 : 2).times(fury);
    // `times` scales only the power, so the duration is scaled separately: 8 at a fury of 1.25
    // becomes 10.
    spell.inflicts.duration = toUnsigned(spell.inflicts.duration * fury);
    return spell;
}

Decision bossVargosh(Foe& foe) {
    constexpr Infliction kEmbers = {burn, 10, 0.15};
    const double roll = foe.roll();
    // Counts of 10 or more are otherwise spent by the next branch, so 15 is reached only by a jump
    // from the charge taken below: a count of 8 plus a party charge of 7 makes 15. Without the low
    // hit points, even that goes to the single-target special.
    if (foe.counter >= 15 && foe.boss.hp <= foe.bossShare(0.25))
        return unleash(foe, foe.specialOnAll(2).inflicting(kEmbers));
    if (foe.counter >= 10) return unleash(foe, foe.specialOnTarget(1).inflicting(kEmbers));
    if (foe.partyCharge() > 5) {
        // The charge must be added before the drain, or partyCharge would return 0.
        foe.counter += foe.partyCharge();
        foe.drainPartyCharge();
        return foe.specialOnAll(2).withPower(0);
    }
    if (roll >= 0.8) return counting(foe, 2, foe.specialOnTarget(1));
    return counting(foe, 1, roll <= 0.3 ? foe.spell(1) : foe.strike());
}

Decision bossVile(Foe& foe) {
    const double roll = foe.roll();
    // Compares with `none`, so this asks that no hero, standing or fallen, carries damage over
    // time. One afflicted hero is enough to prevent it.
    if (foe.everyHero(suffering(AddedEffect::none))) return foe.specialOnAll(2).inflicting({poison, 50, 0.05});
    return roll >= 0.5 ? foe.spell(1) : foe.strike();
}

Decision bossVonderMeat1(Foe& foe) {
    return foe.roll() >= 0.15 ? foe.strike() : foe.specialOnAll(1);
}

Decision bossVonderMeat3(Foe& foe) {
    // The roll is drawn only at half hit points or less; above that the boss strikes without using
    // one.
    return foe.boss.hp <= foe.bossShare(0.5) && foe.roll() < 0.5 ? foe.specialOnAll(1) : foe.strike();
}

Decision bossVoodoo(Foe& foe) {
    // The boss acts twice while the counter fills and loses that on the action that unleashes.
    foe.boss.mob->doubleTurn = foe.counter < 7;
    if (foe.counter >= 7) return unleash(foe, foe.specialOnAll(2));
    // The remainder is taken before `counting` moves the counter, so from 0 the spell falls on
    // counts 0, 3 and 6, with two strikes between, and the eighth action unleashes.
    return counting(foe, 1, foe.counter % 3 == 0 ? foe.spell(1) : foe.strike());
}

Decision bossWarden(Foe& foe) {
    // The fewer foes stand, the stronger the boss: the bonus is 30 with three standing, 45 with
    // two and 90 when it is alone.
    const double bonus = 90.0 / foe.battle.mobNumber();
    foe.stats.pow = foe.boss.stats.pow + bonus;
    foe.stats.mind = foe.boss.stats.mind + bonus;
    const double roll = foe.roll();
    if (roll >= 0.8) return foe.spell(1);
    return roll <= 0.2 ? foe.specialOnAll(1) : foe.strike();
}

Decision bossWitch(Foe& foe) {
    const double roll = foe.roll();
    takeStance(foe, {{{0, -0.15, true}, {0.1, -0.1, false}, {0.25, 0.1, false}}});
    // Each other action adds 1, so the sixth from an empty counter unleashes. The stance is
    // renewed even on that one.
    if (foe.counter >= 5) return unleash(foe, foe.specialOnAll(1));
    return counting(foe, 1, foe.spell(roll >= 0.5 ? 1 : 2));
}

Decision bossWorm(Foe& foe) {
    if (foe.roll() <= 0.25) return foe.specialOnAll(2).inflicting(foe.specialEffect(2));
    return foe.specialOnTarget(1).inflicting(foe.specialEffect(1));
}

}  // namespace

Decision mobBehavior(Foe& foe) {
    // clang-format off
    switch (foe.record.mobBehavior) {
        case MobBehavior::caster:              return foe.rolledSpell(1);
        case MobBehavior::hybrid:              return hybrid(foe);
        case MobBehavior::superHybrid:         return superHybrid(foe);
        case MobBehavior::stationaryCaster:    return stationaryCaster(foe);
        case MobBehavior::bigStationary1:      return foe.specialOnTarget(1);
        case MobBehavior::fullHealer:          return fullHealer(foe);
        case MobBehavior::hybridHealer:        return hybridHealer(foe);
        case MobBehavior::bossBasicDragon:     return bossBasicDragon(foe);
        case MobBehavior::bossBillix:          return bossBillix(foe);
        case MobBehavior::bossChimericInsect:  return bossChimericInsect(foe);
        case MobBehavior::bossCreeper:         return bossCreeper(foe);
        case MobBehavior::bossCroctoWhale:     return bossCroctoWhale(foe);
        case MobBehavior::bossCuddles:         return bossCuddles(foe);
        case MobBehavior::bossCypherDragon:    return bossCypherDragon(foe);
        case MobBehavior::bossExecutioner:     return bossExecutioner(foe);
        case MobBehavior::bossFatSpirit:       return bossFatSpirit(foe);
        case MobBehavior::bossGeneral:         return bossGeneral(foe);
        case MobBehavior::bossIceGigant:       return bossIceGigant(foe);
        case MobBehavior::bossMamaSlug:        return bossMamaSlug(foe);
        case MobBehavior::bossOctowhaleBrain:  return bossOctowhaleBrain(foe);
        case MobBehavior::bossQueen:           return bossQueen(foe);
        case MobBehavior::bossRelic:           return bossRelic(foe);
        case MobBehavior::bossRiverGuardian:   return bossRiverGuardian(foe);
        case MobBehavior::bossShade:           return bossShade(foe);
        case MobBehavior::bossSpiritPrincess:  return bossSpiritPrincess(foe);
        case MobBehavior::bossStoneGuardian:   return bossStoneGuardian(foe);
        case MobBehavior::bossTevla1:          return bossTevla1(foe);
        case MobBehavior::bossTevlaBody:       return bossTevlaBody(foe);
        case MobBehavior::bossTevlaHead:       return bossTevlaHead(foe);
        case MobBehavior::bossTevlaSpore:      return bossTevlaSpore(foe);
        case MobBehavior::bossTheBeast:        return bossTheBeast(foe);
        case MobBehavior::bossVargosh:         return bossVargosh(foe);
        case MobBehavior::bossVile:            return bossVile(foe);
        case MobBehavior::bossVonderMeat1:     return bossVonderMeat1(foe);
        case MobBehavior::bossVonderMeat3:     return bossVonderMeat3(foe);
        case MobBehavior::bossVoodoo:          return bossVoodoo(foe);
        case MobBehavior::bossWarden:          return bossWarden(foe);
        case MobBehavior::bossWitch:           return bossWitch(foe);
        case MobBehavior::bossWorm:            return bossWorm(foe);
        // Behaviours without a script of their own fall through to the strike after the switch.
        // Listing them instead of using a default lets a compiler's switch warning, where enabled,
        // point out a new behaviour that nobody has handled.
        case MobBehavior::bossSpiderBitch:
        case MobBehavior::melee:
        case MobBehavior::none:                break;
    }
    // clang-format on
    return foe.strike();
}

}  // namespace rudi::combat
