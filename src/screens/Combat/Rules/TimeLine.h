#pragma once

#include "screens/Combat/Rules/BattleState.h"

// Who acts next. Every standing combatant's counter runs down, and whoever reaches 0 is queued and ready. The time
// line stands still for as long as anyone is ready.

namespace rudi::combat {

/// The ticks until the next counter runs out, at most 100. Quick mode takes them in one step.
int turnDebtChecker(const BattleState& battle);

/// Takes `turnDebt` off the running counters. Of those that run out together, heroes are queued before foes.
///
/// A foe with `doubleTurn` is queued twice but is ready only once, so its second turn waits at the head of the queue
/// until anyone becomes ready again.
void turnTickHandler(BattleState& battle, int turnDebt);

bool anyoneReady(const BattleState& battle);

/// Takes the head off the queue and restarts that combatant's counter. Someone must be ready.
Combatant& takeNextTurn(BattleState& battle);

/// What a stun or a knock-out does: the waiting turns are lost, and the counter starts again.
void loseTurns(BattleState& battle, Combatant& who);

}  // namespace rudi::combat
