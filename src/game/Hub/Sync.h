#pragma once

#include "game/GameState.h"
#include "game/Screens.h"

// State goes to all the screens before one is started, and comes back from a screen when it hands over.
// Records travel as pointers, so a change to one is game state at once; lists and numbers travel as copies.

namespace rudi {

void updateToAllCorners(GameState& state, Screens& screens);

/// Lends the battle the fighters and the monsters of the field's level, until `nullOutCombat`.
void updateToCombat(GameState& state, GameMapClass& field, CombatClass& combat);
void nullOutCombat(CombatClass& combat);

/// Also hands out the skill points that quests have paid since the last call.
void updateSelfFromGameMap(GameState& state, GameMapClass& field);
/// The menu works on the state's own records and lists, so only its choice of mode is left to pass on.
void updateSelfFromStatus(Screens& screens);
void updateSelfFromVendor(GameState& state, const VendorClass& vendor);
void updateSelfFromBlacksmith(GameState& state, BlacksmithClass& blacksmith);
/// After a victory only.
void updateSelfFromCombat(GameState& state, const CombatClass& combat);

}  // namespace rudi
