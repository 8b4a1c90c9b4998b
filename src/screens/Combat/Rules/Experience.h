#pragma once

#include "screens/Combat/BattleOrders.h"

// What a victory gives a hero. The result window shows these figures and the hub grants them.

namespace rudi {

/// Heroes above the line-up's level learn less from it.
double experienceFactor(double charLevel, double monsterLevelAverage);

double experienceEarned(const CharacterClass& hero, const BattleRewards& rewards);
double skillPointsEarned(const CharacterClass& hero, const BattleRewards& rewards);

/// Whether adding `experienceEarned` brings the hero to the next level.
bool earnsLevel(const CharacterClass& hero, const BattleRewards& rewards);

}  // namespace rudi
