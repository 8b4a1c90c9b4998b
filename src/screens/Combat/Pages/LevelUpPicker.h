#pragma once

#include "records/Character/CharacterClass.h"
#include "screens/Combat/Scene/BattleSounds.h"
#include "stage/Stage.h"

namespace rudi::combat {

/// Lets the player pick one lasting bonus for a hero who levels up, and adds it to the hero's raw bonuses.
Sequence levelBonusHandler(Stage& stage, ClipPtr screen, BattleSounds& sounds, CharacterClass& hero);

}  // namespace rudi::combat
