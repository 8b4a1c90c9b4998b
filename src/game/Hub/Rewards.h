#pragma once

#include "game/GameState.h"
#include "records/GeneralClasses/Span.h"
#include "screens/Combat/BattleOrders.h"

namespace rudi {

/// The experience that a member who has just reached `level` needs for the next.
double experienceToPass(double level);
/// Experience stops growing at what the last level asks.
inline const Span kExperience{.most = experienceToPass(kLevels.most)};

/// What the fighters' accessories add to the money of every victory.
std::uint32_t moneyBonus(const Party& party);

/// Pays a won battle. Everyone who has joined learns from it, fighting or not, and climbs one level at most.
void grantRewards(GameState& state, const BattleRewards& rewards);

void countBattle(StatClass& groupStats, const FightStats& fight, bool won);

}  // namespace rudi
