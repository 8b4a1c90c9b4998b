/*
 * Pins the combat rules to exact numbers: damage and healing formulas, buffs, counters, turn
 * order, targeting, line-ups and experience. The fixture draws its heroes, mobs and orders from
 * Muster and builds a battle from them, so a test can change either the classes or the combatants
 * before it calls a rule. Googletest makes a new fixture for each test, so such changes do not
 * carry over. Where a rule draws chances, the test queues the draws itself.
 */
#include <gmock/gmock.h>

#include "Muster.h"
#include "harness/Harness.h"
#include "screens/Combat/Rules/Experience.h"
#include "screens/Combat/Rules/Formulas.h"
#include "screens/Combat/Rules/Targeting.h"
#include "screens/Combat/Rules/TimeLine.h"

namespace rudi::combat {
namespace {

using enum Element;
using testing::ElementsAre;

class CombatRules : public testing::Test, public Muster {
protected:
    const SkillClass& skill(std::string_view name) const { return catalogue.skill(name); }

    // Muster is a base class, so it is constructed before this member and orders() can already be
    // called here. The two references below bind to members of battle and must stay declared after
    // it.
    BattleState battle{orders(), lineUpFor(orders())};
    std::vector<Combatant>& heroes = battle.heroes;
    std::vector<Combatant>& foes = battle.foes;
    ScriptedRandom random{1};
};

TEST_F(CombatRules, BlowsSpellsAndSpecials) {
    EXPECT_EQ(blowDamage({.pow = 40}, {}, {.def = 15}, {}), 25);
    // The difference is scaled, not the power: (40 - 15) * 1.5 * 0.8 = 30. In the next case -5 *
    // 1.5 = -7.5 becomes -7, so fractions go up and a strong guard leaves the damage negative.
    EXPECT_EQ(blowDamage({.pow = 40}, {true, 1.5}, {.def = 15}, {.physicalResist = 0.2}), 30);
    EXPECT_EQ(blowDamage({.pow = 10}, {true, 1.5}, {.def = 15}, {}), -7);

    const Wards wards = {.weakness = fire, .strength = water, .immunity = dark};
    // Before the wards the spell does 20 * 1.15 - 5 = 18. Weakness keeps all of it, strength half
    // (9), immunity turns it into -0.25 (-4.5, so -4), and any other element keeps 0.75 (13.5, so
    // 14). The first entry is spelled std::pair because the type of the list is deduced from it.
    for (const auto& [element, damage] : {std::pair(fire, 18), {water, 9}, {dark, -4}, {air, 14}, {none, 14}}) {
        EXPECT_EQ(spellDamage({.mind = 20}, 1.15, element, {.res = 5}, wards), damage) << nameOf(element);
    }
    EXPECT_EQ(spellDamage({.mind = 20}, 1, none, {.res = 4}, {}), 12) << "no element meets no weakness";
    EXPECT_EQ(spellDamage({.mind = 20}, 1, none, {.res = 4}, {.magicResist = -0.5}), 18);

    // Unlike a blow, a special scales the power before the guard is taken off: 40 * 1.5 - 30 = 30.
    EXPECT_EQ(specialDamage({.pow = 40}, 1.5, {.def = 30}), 30);
    EXPECT_EQ(specialDamage({.pow = 41}, 1.5, {.def = 66}), -4);
}

TEST_F(CombatRules, HealsAndDamageOverTimeNeverTurnIntoTheirOpposite) {
    // Healing goes up to the next whole number even from a small fraction: 37 * 1.65 = 61.05 gives
    // 62.
    EXPECT_EQ(spellHealing({.res = 37}, 1.65), 62);
    EXPECT_EQ(specialHealing({.res = 15}, 1.5), 23);
    EXPECT_EQ(comboHealing(skill("Medicate"), {.res = 40}, 2), 120);
    EXPECT_EQ(stolenLife(skill("Leech"), 40, 2), 56);
    EXPECT_EQ(damageOverTime({AddedEffect::burn, 5, 0.5}, 17).damage, 10);

    EXPECT_EQ(spellHealing({.res = -9}, 1.65), 0);
    EXPECT_EQ(specialHealing({.res = -9}, 1.5), 0);
    EXPECT_EQ(comboHealing(skill("Medicate"), {.res = -9}, 1), 0);
    EXPECT_EQ(stolenLife(skill("Leech"), -40, 1), 0);
    // Damage over time stops at 1, while the healing formulas above stop at 0.
    EXPECT_EQ(damageOverTime({AddedEffect::bleed, 10, 0.1}, -55).damage, 1);
    // An empty whole must give 0, since 0 / 0 in floating point would be NaN.
    EXPECT_EQ(fractionOf(0, 0), 0);
}

TEST_F(CombatRules, ComboSkillsUseTheFormulaOfTheirDamageType) {
    const Stats striker = {.pow = 100, .mind = 80, .res = 60};
    const Stats target = {.def = 20, .res = 10};
    // The two leading numbers are resistances, so each strike through this helper also shows
    // whether its skill heeds them.
    const auto weakTo = [](Element element) { return Wards{0.5, 0.2, element}; };
    const auto strike = [&](const char* name, Element weakness, double health = 1) {
        return comboStrikeDamage(skill(name), striker, health, 2, target, weakTo(weakness));
    };
    EXPECT_EQ(strike("DoubleSlash", none), 105);
    EXPECT_EQ(strike("PureStrike", light), 131);
    EXPECT_EQ(strike("TerraBolt", none), 144);
    EXPECT_EQ(strike("TerraBolt", air), 230) << "the weakness counts twice";
    EXPECT_EQ(strike("HonorStrike", light), 430);
    EXPECT_EQ(strike("Cauterize", fire), 413) << "no resistance counts";
    EXPECT_EQ(strike("BoilingVeins", none), 70);
    // The same skill does more when the striker's health is low: 223 at 0.01 against 70 at full
    // health.
    EXPECT_EQ(strike("BoilingVeins", none, 0.01), 223);

    EXPECT_EQ(comboSweepDamage(skill("KillEmAll"), striker, 2, target, weakTo(none)), 180);
    EXPECT_EQ(comboSweepDamage(skill("DragonsBreath"), striker, 2, target, weakTo(fire)), 384);
    EXPECT_EQ(comboSweepDamage(skill("DragonsBreath"), striker, 1, target, {.immunity = fire}), -10);
}

TEST_F(CombatRules, BuffsRaiseAttackByATenthAndGuardByATwentiethALevel) {
    // Boost 2 raises pow by 20% (54) and def by 10% (27.5, so 28). Focus 3 raises mind by 30%
    // (58.5, so 59) and res by 15% (28.75, so 29).
    const Stats stats = buffedStats({.stats = {45, 45, 25, 25}, .boost = {2, 1}, .focus = {3, 1}});
    EXPECT_THAT((std::array{stats.pow, stats.mind, stats.def, stats.res}), ElementsAre(54, 59, 28, 29));
}

TEST_F(CombatRules, AHeroIsStruckWithItsBuffsAndAFoeWithItsUnroundedGuard) {
    heroes[0].stats.def = 25;
    heroes[0].boost = {2, 1};
    foes[0].stats.def = 60.5;
    // Rounding the guard first is what decides these results. The hero's 27.5 becomes 28 and
    // leaves 72, where 27.5 would give 73; the foe's 60.5 stays and leaves 39.5, so 40, where 61
    // would give 39.
    EXPECT_EQ(blowDamage({.pow = 100}, {}, targetStats(heroes[0]), {}), 72);
    EXPECT_EQ(blowDamage({.pow = 100}, {}, targetStats(foes[0]), {}), 40);
}

TEST_F(CombatRules, ACounterNeedsADrawBelowItsChanceAndAPerfectSwingOneAtMostItsChance) {
    mobs[0].counterChance = foes[0].perfectSwingChance = 0.5;
    // A refused counter uses one draw and a granted one two. 0.5 is refused, 0.49 counters and 0.5
    // is still perfect, then 0.49 counters and 0.51 is not perfect.
    random.queued = {0.5, 0.49, 0.5, 0.49, 0.51};
    EXPECT_FALSE(counterHandler(foes[0], random));
    EXPECT_TRUE(counterHandler(foes[0], random).value().perfect);
    EXPECT_FALSE(counterHandler(foes[0], random).value().perfect);

    heroes[0].counterStance = true;
    hero(0).counterAttack = false;
    EXPECT_FALSE(counterHandler(heroes[0], random));
    hero(0).counterAttack = true;
    random.queued = {0.999};
    EXPECT_TRUE(counterHandler(heroes[0], random));
}

TEST_F(CombatRules, ThoseWhoRunOutTogetherAreQueuedHeroesFirst) {
    // The order is that of everyone(), heroes before foes. The fallen foe's 5 is ignored, so the
    // debt is 30: the first hero and the second foe reach 0 together, and the third hero keeps 45
    // - 30 = 15.
    const std::array counters = {30, 40, 45, 35, 30, 5};
    for (std::size_t index = 0; Combatant * who : battle.everyone()) who->turnCounter = counters[index++];
    foes[2].standing = false;

    turnTickHandler(battle, turnDebtChecker(battle));
    EXPECT_THAT(battle.turnArray, ElementsAre(&heroes[0], &foes[1]));
    EXPECT_EQ(heroes[2].turnCounter, 15);
    EXPECT_EQ(takeNextTurn(battle).turnCounter, 69 - hero(0).speed);
}

TEST_F(CombatRules, ASecondTurnWaitsForWhoeverIsReadyNextUnlessItIsLost) {
    mobs[0].doubleTurn = true;
    foes[0].turnCounter = 1;
    heroes[1].turnCounter = 2;
    turnTickHandler(battle, 1);
    EXPECT_EQ(&takeNextTurn(battle), &foes[0]);
    // The foe's second turn does not count as ready by itself; it comes up, ahead of the hero,
    // once the next tick brings that hero to 0.
    EXPECT_FALSE(anyoneReady(battle));
    turnTickHandler(battle, 1);
    EXPECT_THAT(battle.turnArray, ElementsAre(&foes[0], &heroes[1]));

    foes[0].turnCounter = 1;
    turnTickHandler(battle, 1);
    // Losing turns removes every queued entry of the foe and also refills its counter, as if it
    // had acted.
    loseTurns(battle, foes[0]);
    EXPECT_EQ(std::ranges::count(battle.turnArray, &foes[0]), 0);
    EXPECT_EQ(foes[0].turnCounter, 68);
}

TEST_F(CombatRules, Targets) {
    // A single highest aggro decides the attack. On a tie the standing hero with the most hit
    // points is struck, even with less aggro: 3, 3, 2 with 25, 30, 40 picks slot 2. Healing goes
    // to the fewest hit points among those standing, and slot 0 loses ties: 30, 30, 30 picks slot
    // 1.
    const struct {
        std::array<double, 3> aggro, hp;
        std::size_t attacked, healed;
    } kCases[] = {
        {{1, 3, 2}, {40, 25, 25}, 1, 1}, {{3, 3, 2}, {25, 30, 40}, 2, 0}, {{9, 1, 1}, {0, 30, 30}, 1, 1},
        {{1, 1, 1}, {30, 30, 30}, 0, 1}, {{1, 1, 2}, {20, 30, 20}, 2, 2}, {{1, 1, 1}, {0, 10, 50}, 2, 1},
        {{1, 1, 1}, {-5, 0, 50}, 2, 2},  {{1, 1, 1}, {10, -3, 50}, 2, 0},
    };
    for (const auto& [aggro, hp, attacked, healed] : kCases) {
        for (Combatant& hero : heroes) {
            hero.aggro = aggro[hero.slot];
            hero.hp = hp[hero.slot];
            hero.standing = hero.hp > 0;
        }
        EXPECT_EQ(aggroCalc(battle).slot, attacked) << testing::PrintToString(hp);
        EXPECT_EQ(weakestHero(battle).slot, healed) << testing::PrintToString(hp);
    }
    foes[0].standing = false;
    EXPECT_EQ(healthiest(foes).slot, 1) << "a fallen foe that was healed is no target";
}

TEST_F(CombatRules, LineUps) {
    BattleOrders asked = orders();
    std::array<MobClass, 6> bosses;
    for (std::size_t slot = 0; slot < 4; ++slot) asked.BossMonster[slot] = &bosses[slot];
    asked.SpecialBoss = &bosses[4];
    asked.SpecialMonster1 = &bosses[5];
    // Level and XP are set to the same running number, so each number in the texts below names its
    // mob: from 1 for the ordinary ones, from 11 for the bosses.
    for (int number = 1; MobClass & mob : mobs) mob.mobLevel = mob.XPvalue = number++;
    for (int number = 11; MobClass & boss : bosses) boss.mobLevel = boss.XPvalue = number++;
    bosses[1].hasScale = bosses[1].hasDragon = true;

    const auto describe = [&](unsigned fight) {
        asked.mobIDNumber = fight;
        const LineUp lineUp = lineUpFor(asked);
        std::ostringstream words;
        for (const auto& [mob, spot, scale] : lineUp.foes) {
            words << mob->mobLevel << (scale == 1 ? " large" : "") << " at " << spot.x << "," << spot.y << "; ";
        }
        // Without a boss the level is the average, cut to a whole number (10 / 3 gives 3). With
        // one it is the boss's own, while XP still adds up everybody: 12 + 6 + 7 = 25.
        words << "level " << rewardsOf(lineUp).monsterLevelAverage << ", XP " << rewardsOf(lineUp).totalFightXP;
        return words.str();
    };
    EXPECT_EQ(describe(0), "4 at 320,155; 3 at 350,225; 5 at 380,295; level 4, XP 12");
    EXPECT_EQ(describe(1), "4 at 320,155; 3 at 350,225; 2 at 380,295; level 3, XP 9");
    EXPECT_EQ(describe(2), "1 at 370,160; 5 at 410,260; level 3, XP 6");
    EXPECT_EQ(describe(4), "1 at 320,155; 4 at 350,225; 5 at 380,295; level 3, XP 10");
    EXPECT_EQ(describe(5), "2 at 320,155; 3 at 350,225; 4 at 380,295; level 3, XP 9");
    EXPECT_EQ(describe(7), describe(5));
    EXPECT_EQ(describe(101), "11 at 390,225; level 11, XP 11");
    EXPECT_EQ(describe(102), "12 large at 420,225; 6 at 240,155; 7 at 360,295; level 12, XP 25");
    EXPECT_EQ(describe(103), "13 at 390,225; level 13, XP 13");
    EXPECT_EQ(describe(104), "14 at 390,225; 3 at 370,160; 4 at 410,260; level 14, XP 21");
    EXPECT_EQ(describe(1000), "15 at 390,225; level 15, XP 15");
    EXPECT_EQ(describe(1001), "16 large at 390,225; level 16, XP 16");
}

TEST_F(CombatRules, Experience) {
    for (const auto& [level, factor] : {std::pair(13, 0.5), {12, 0.7}, {11, 0.85}, {10, 1}, {3, 1}}) {
        EXPECT_EQ(experienceFactor(level, 10), factor);
    }
    const BattleRewards rewards = {.totalFightXP = 45, .monsterLevelAverage = 9};
    hero(0).charRawXP = 0.05;
    // 45 * 0.85 * 1.05 = 40.16, cut to 40. The level is then earned on reaching 1000 exactly: 959
    // falls one short and 960 does not.
    EXPECT_EQ(experienceEarned(hero(0), rewards), 40);
    hero(0).currentXP = 959;
    EXPECT_FALSE(earnsLevel(hero(0), rewards));
    hero(0).currentXP = 960;
    EXPECT_TRUE(earnsLevel(hero(0), rewards));
}

}  // namespace
}  // namespace rudi::combat
