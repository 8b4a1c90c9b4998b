/*
 * Drives the battle as a loop: advance the time line until someone is ready, apply the status
 * effects, pause, then serve one turn. The state shared by these steps is the battle itself, which
 * is asked again after each of them that can change it.
 */
#include "screens/Combat/Turns/TurnController.h"

#include "screens/Combat/Actions/StatusTick.h"
#include "screens/Combat/Rules/TimeLine.h"
#include "screens/Combat/Turns/FoeTurn.h"
#include "screens/Combat/Turns/HeroTurn.h"

namespace rudi::combat {
namespace {

constexpr double kPauseBeforeTurn = 0.5;

/// Quick mode cuts short whatever the figures are still playing.
void stillTheFigures(Battlefield& field) {
    for (const Combatant* who : field.battle.everyone()) {
        if (who->standing) field.setIdles(*who);
    }
}

Sequence runTimeLine(Battlefield& field) {
    const Handle frame = field.stage.everyFrame();
    // Does not wait for a frame if someone is ready already, so several ready combatants are
    // served without time moving between them.
    while (!anyoneReady(field.battle)) {
        co_await frame;
        // Quick mode passes the amount from the debt checker in one tick instead of 1 for each
        // frame.
        turnTickHandler(field.battle, field.quickMode ? turnDebtChecker(field.battle) : 1);
    }
}

Sequence serveTurn(Battlefield& field) {
    Combatant& actor = takeNextTurn(field.battle);
    field.battle.acting = &actor;
    if (actor.hero) {
        HeroTurn turn(field, actor);
        co_await turn.charTurn();
    } else {
        co_await mobTurn(field, actor);
    }
    field.battle.acting = nullptr;
}

}  // namespace

Sequence turnController(Battlefield& field) {
    const BattleState& battle = field.battle;
    while (!battle.decided()) {
        if (field.quickMode) stillTheFigures(field);
        co_await runTimeLine(field);
        StatusMasterHandler(field);
        // The status step may end the battle or leave nobody ready, and then no turn may be taken
        // from the line.
        if (battle.decided() || !anyoneReady(battle)) continue;
        co_await field.stage.after(kPauseBeforeTurn);
        co_await serveTurn(field);
    }
}

}  // namespace rudi::combat
