/*
 * Chooses the foes of a fight, their places and their scale from the fight id, and sums up what
 * beating them pays. The small builders share one convention: slot 0 belongs to the boss where
 * there is one, which `rewardsOf` and the drawing order both depend on. Monsters are handed on as
 * pointers, so the orders' monsters must stay alive as long as the line-up.
 */
#include "screens/Combat/Rules/LineUp.h"

#include "records/Mob/MobClass.h"
#include "stage/Numbers.h"

namespace rudi::combat {
namespace {

constexpr std::array<Point, 3> kTrioSpots = {{{320, 155}, {350, 225}, {380, 295}}};
constexpr std::array<Point, 2> kPairSpots = {{{370, 160}, {410, 260}}};
constexpr Point kBossSpot = {390, 225};

LineUp trio(MobClass* first, MobClass* second, MobClass* third) {
    return {.foes = {{first, kTrioSpots[0]}, {second, kTrioSpots[1]}, {third, kTrioSpots[2]}}};
}

LineUp alone(MobClass* boss) {
    FoePlace place{boss, kBossSpot};
    // `FoePlace` starts at 0.7, and a boss with `hasScale` is shown at full size instead.
    if (boss->hasScale) place.scale = 1;
    return {.foes = {place}, .ledByBoss = true};
}

LineUp escorted(MobClass* boss, FoePlace behind, FoePlace inFront) {
    // Starting from `alone` puts the boss in slot 0 and sets `ledByBoss`; the escorts must be
    // appended after it.
    LineUp lineUp = alone(boss);
    lineUp.foes.push_back(behind);
    lineUp.foes.push_back(inFront);
    lineUp.bossAmidEscorts = true;
    return lineUp;
}

LineUp secondBoss(MobClass* boss, MobClass* firstEscort, MobClass* secondEscort) {
    LineUp lineUp = escorted(boss, {firstEscort, kTrioSpots[0]}, {secondEscort, kTrioSpots[2]});
    // The wider spacing shifts x alone: the boss moves right to 420, the first escort left to 240
    // and the second to 360. Heights stay as they were.
    if (boss->hasDragon) {
        lineUp.foes[0].spot.x = 420;
        lineUp.foes[1].spot.x = 240;
        lineUp.foes[2].spot.x = 360;
    }
    if (boss->mobType == "tevlaHead") lineUp.bossAmidEscorts = false;
    return lineUp;
}

}  // namespace

LineUp lineUpFor(const BattleOrders& orders) {
    // Fight tables count monsters from 1 and the arrays from 0, so a number of 0 would wrap round
    // to a huge index.
    const auto monster = [&orders](std::size_t number) { return orders.Monster[number - 1]; };
    const auto boss = [&orders](std::size_t number) { return orders.BossMonster[number - 1]; };
    // clang-format off
    switch (orders.mobIDNumber) {
        case 0:    return trio(monster(4), monster(3), monster(5));
        case 1:    return trio(monster(4), monster(3), monster(2));
        case 2:    return {.foes = {{monster(1), kPairSpots[0]}, {monster(5), kPairSpots[1]}}};
        case 3:    return trio(monster(1), monster(2), monster(3));
        case 4:    return trio(monster(1), monster(4), monster(5));
        // Takes id 5 and every id without a case; its place among the labels has no effect on the
        // choice.
        default:   return trio(monster(2), monster(3), monster(4));
        case 101:  return alone(boss(1));
        case 102:  return secondBoss(boss(2), monster(6), monster(7));
        case 103:  return alone(boss(3));
        case 104:  return escorted(boss(4), {monster(3), kPairSpots[0]}, {monster(4), kPairSpots[1]});
        case 105:  return alone(boss(4));
        case 1000: return alone(orders.SpecialBoss);
        case 1001: return {.foes = {{orders.SpecialMonster1, kBossSpot, 1}}, .ledByBoss = true};
    }
    // clang-format on
}

BattleRewards rewardsOf(const LineUp& lineUp) {
    BattleRewards rewards;
    double levels = 0;
    for (const FoePlace& foe : lineUp.foes) {
        // Every slot must hold a monster by now, since the pointer is followed without a test.
        const MobClass& mob = *foe.mob;
        levels += mob.mobLevel;
        rewards.totalFightXP += toUnsigned(mob.XPvalue);
        rewards.totalFightSP += toUnsigned(mob.SPvalue);
        rewards.totalFightMoney += mob.cashValue;
        rewards.totalFightQuicksilver += mob.quicksilver;
        for (std::size_t kind = 0; kind < kMaterialCount; ++kind) {
            rewards.totalFightMatsArray[kind] += mob.mobMatsArray[kind];
        }
    }
    // With a boss, its level alone sets the hero's experience factor and the escorts' levels are
    // ignored. Otherwise the mean is rounded: levels 4, 5 and 5 give 14 / 3, so 5. An empty
    // line-up would break both branches, but `lineUpFor` gives at least one foe.
    rewards.monsterLevelAverage = lineUp.ledByBoss ? lineUp.foes.front().mob->mobLevel
                                                   : roundHalfUp(levels / static_cast<double>(lineUp.foes.size()));
    return rewards;
}

}  // namespace rudi::combat
