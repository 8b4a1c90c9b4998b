#pragma once

#include <span>

#include "screens/Combat/BattleOrders.h"
#include "screens/Combat/Scene/BattleSounds.h"
#include "stage/Stage.h"

namespace rudi::combat {

/// Shows the experience and the loot, and ends at OK. It grants nothing; the hub does.
Sequence XPandLootScreen(Stage& stage, ClipPtr screen, BattleSounds& sounds, std::span<CharacterClass* const> heroes,
                         const BattleRewards& rewards);

}  // namespace rudi::combat
