#pragma once

#include "game/GameState.h"

namespace rudi {

/// Gives a blank state the party and the belongings with which the story starts.
void setUpNewGame(GameState& state);

}  // namespace rudi
