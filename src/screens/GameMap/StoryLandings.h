#pragma once

#include <span>
#include <string_view>

#include "screens/GameMap/FieldState.h"

namespace rudi {

/// A place at which the story puts the party down: a new game's start, or where a cutscene carries it to another level.
struct StoryLanding {
    std::string_view cutsceneName;  ///< empty for a new game's start
    Landing landing;
};

/// In the order of the story, a new game's start first.
std::span<const StoryLanding> storyLandings();

/// Where a new game begins, in the storage room.
const Landing& openingLanding();

/// Where the cutscene of that name carries the party, or null if it leaves the party where it stands.
const Landing* storyJumpOf(std::string_view cutsceneName);

}  // namespace rudi
