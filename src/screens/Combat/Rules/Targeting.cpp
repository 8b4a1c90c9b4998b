/*
 * Picks targets by ranking whole sides, fallen combatants included, and lets the sort keys push
 * those behind the standing.
 */
#include "screens/Combat/Rules/Targeting.h"

#include <algorithm>

namespace rudi::combat {

Combatant& aggroCalc(BattleState& battle) {
    Combatant& leader = *std::ranges::max_element(battle.heroes, {}, &Combatant::aggro);
    const bool leadsAlone = std::ranges::count(battle.heroes, leader.aggro, &Combatant::aggro) == 1;
    // A fallen hero with the most aggro still wins the search above, so the choice then passes to
    // the healthiest, not to the next highest aggro.
    return leadsAlone && leader.standing ? leader : healthiest(battle.heroes);
}

Combatant& healthiest(std::vector<Combatant>& side) {
    return *std::ranges::max_element(side, {}, [](const Combatant& who) { return std::pair(who.standing, who.hp); });
}

Combatant& weakestHero(BattleState& battle) {
    // `min_element` keeps the first of equals, so this order is the tie-break.
    const auto byPreference = {&battle.heroes[1], &battle.heroes[2], &battle.heroes[0]};
    return **std::ranges::min_element(byPreference, {},
                                      [](const Combatant* hero) { return std::pair(!hero->standing, hero->hp); });
}

}  // namespace rudi::combat
