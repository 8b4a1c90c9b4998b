/*
 * Moves time forward and hands out turns through the shared `turnArray`. The caller takes a step
 * with `turnDebtChecker` and `turnTickHandler`, then draws turns while `anyoneReady` holds.
 */
#include "screens/Combat/Rules/TimeLine.h"

#include <algorithm>

namespace rudi::combat {
namespace {

void restartCounter(Combatant& who) {
    who.ready = false;
    who.turnCounter = who.turnLength;
}

}  // namespace

int turnDebtChecker(const BattleState& battle) {
    int turnDebt = 100;
    for (const auto* side : {&battle.heroes, &battle.foes}) {
        for (const Combatant& who : *side) {
            // The fallen are skipped, or their stopped counters could hold the step down. Counters
            // of 30 and 45 give a step of 30, leaving 0 and 15.
            if (who.standing) turnDebt = std::min(turnDebt, who.turnCounter);
        }
    }
    return turnDebt;
}

void turnTickHandler(BattleState& battle, int turnDebt) {
    for (auto* side : {&battle.heroes, &battle.foes}) {
        for (Combatant& who : *side) {
            if (!who.standing) continue;
            who.turnCounter -= turnDebt;
            if (who.turnCounter > 0) continue;
            who.ready = true;
            battle.turnArray.push_back(&who);
            if (who.mob && who.mob->doubleTurn) battle.turnArray.push_back(&who);
        }
    }
}

bool anyoneReady(const BattleState& battle) {
    return std::ranges::any_of(battle.turnArray, &Combatant::ready);
}

Combatant& takeNextTurn(BattleState& battle) {
    Combatant& next = *battle.turnArray.front();
    battle.turnArray.pop_front();
    // Restarting sets the full `turnLength`, so any ticks below 0 are dropped, not carried over.
    restartCounter(next);
    return next;
}

void loseTurns(BattleState& battle, Combatant& who) {
    // Removes both entries of a foe that was queued twice.
    std::erase(battle.turnArray, &who);
    restartCounter(who);
}

}  // namespace rudi::combat
