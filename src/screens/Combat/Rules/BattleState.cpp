/*
 * Sets up both sides of a battle from the orders and the line-up, and counts who still stands. The
 * counts are taken afresh at each call, so they follow `standing` and not the hit points.
 */
#include "screens/Combat/Rules/BattleState.h"

#include <algorithm>

namespace rudi::combat {
namespace {

unsigned countStanding(const std::vector<Combatant>& side) {
    return static_cast<unsigned>(std::ranges::count_if(side, &Combatant::standing));
}

}  // namespace

BattleState::BattleState(const BattleOrders& orders, const LineUp& lineUp)
    : magicActive(orders.magicActive), skillsActive(orders.skillsActive), chargeActive(orders.chargeActive) {
    for (std::size_t slot = 0; slot < kFighterCount; ++slot) {
        heroes.push_back(makeHero(*orders.Character[slot], slot, kHeroSpots[slot]));
    }
    // The size before the push becomes the foe's slot, so the slots run 0, 1, 2 in the order of
    // the line-up.
    for (const FoePlace& place : lineUp.foes) foes.push_back(makeFoe(*place.mob, foes.size(), place.spot));
}

// The pointers lead to the battle's own fighters, so changes made through them last; the fallen
// are listed too.
std::vector<Combatant*> BattleState::everyone() {
    std::vector<Combatant*> all;
    for (Combatant& hero : heroes) all.push_back(&hero);
    for (Combatant& foe : foes) all.push_back(&foe);
    return all;
}

unsigned BattleState::mobNumber() const {
    return countStanding(foes);
}

unsigned BattleState::PCNumber() const {
    return countStanding(heroes);
}

}  // namespace rudi::combat
