#pragma once

#include <string_view>

#include "game/GameState.h"

namespace rudi {

class GameMapClass;

/// Changes the party, its belongings and its place as the cutscene of that name has told. Most change nothing.
void applyStoryOutcome(std::string_view cutsceneName, GameState& state, GameMapClass& field);

}  // namespace rudi
