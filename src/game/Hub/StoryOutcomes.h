#pragma once

#include <span>
#include <string_view>

#include "game/GameState.h"
#include "screens/GameMap/FieldState.h"

namespace rudi {

class GameMapClass;

/// Where a new game begins, in the storage room.
inline constexpr Landing kOpeningLanding{"prisonBarge1", 0, {410, 190}};

/// The places at which the story puts the party down, a new game's first.
std::span<const Landing> storyLandings();

/// Changes the party, its belongings and its place as the cutscene of that name has told. Most change nothing.
void applyStoryOutcome(std::string_view cutsceneName, GameState& state, GameMapClass& field);

}  // namespace rudi
