#pragma once

#include "screens/Combat/Rules/BattleState.h"

// Whom the foes and the summoned creature aim at. Someone must be standing on the side that is aimed at.

namespace rudi::combat {

/// The hero with strictly the most aggro; if there is none or that one has fallen, the healthiest.
Combatant& aggroCalc(BattleState& battle);

/// The standing combatant with the most hit points; of equals, the first.
Combatant& healthiest(std::vector<Combatant>& side);

/// The standing hero with the fewest hit points; of equals, the second before the third before the first.
Combatant& weakestHero(BattleState& battle);

}  // namespace rudi::combat
