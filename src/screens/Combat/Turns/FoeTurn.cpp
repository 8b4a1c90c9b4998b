/*
 * Plays one turn of a combatant that the computer controls. It gathers the actor's buffed stats,
 * the aggro result and the random source into one object, rolls the target's counter, asks the
 * behaviour for a decision and awaits the handler that fits it. The turn, the decision and the
 * counter are locals here, and they stay alive because each handler is awaited to its end.
 */
#include "screens/Combat/Turns/FoeTurn.h"

#include "screens/Combat/Actions/Harm.h"
#include "screens/Combat/Actions/MonsterSpecials.h"
#include "screens/Combat/Actions/PhysicalAttack.h"
#include "screens/Combat/Actions/Spells.h"
#include "screens/Combat/Behaviours/Scripts.h"
#include "screens/Combat/Rules/Targeting.h"

namespace rudi::combat {
namespace {

// Both the spell and the target of the decision are dereferenced, so a spell decision must carry
// them.
Sequence castSpell(Battlefield& field, const Turn& turn, const Decision& decision) {
    const Cast cast = {.turn = turn,
                       .figure = turn.actor.clip,
                       .spell = *decision.spell,
                       .power = decision.power,
                       .inflicts = decision.inflicts};
    co_await targetMagicHandler(field, cast, *decision.target);
}

}  // namespace

Sequence mobTurn(Battlefield& field, Combatant& actor) {
    Random& random = field.stage.random;
    Turn turn = {actor, buffedStats(actor)};
    Foe foe(field.battle, turn, aggroCalc(field.battle), random);
    // Rolled before the decision and used by a plain strike only. Moving it into that case would
    // change the order of draws from the shared random source.
    const std::optional<Swing> counter = counterHandler(foe.target, random);
    const Decision decision = mobBehavior(foe);

    switch (decision.action) {
        case Decision::Action::strike:
            co_await targetFightHandler(field, turn, foe.target, counter);
            break;
        case Decision::Action::spell:
            co_await castSpell(field, turn, decision);
            break;
        case Decision::Action::specialOnTarget:
            co_await targetSpecialAttackHandler(field, turn, decision);
            break;
        case Decision::Action::specialOnAll:
            co_await targetSpecialAttackAllHandler(field, turn, decision);
            break;
        case Decision::Action::heal:
            co_await targetSpecialHealHandler(field, turn, decision);
            break;
        case Decision::Action::giveUp:
            giveUp(field, actor);
            break;
    }
}

}  // namespace rudi::combat
