#pragma once

#include <string>
#include <vector>

#include "screens/Combat/Rules/BattleState.h"

namespace rudi::bot {

/// What the hero whose turn it is had best do, as the names of the things to tap.
std::vector<std::string> bestMove(const combat::BattleState& battle);
/// The tap that aims at the first foe standing.
std::string firstFoe(const combat::BattleState& battle);
/// A plain attack on the first foe standing.
std::vector<std::string> blow(const combat::BattleState& battle);

}  // namespace rudi::bot
