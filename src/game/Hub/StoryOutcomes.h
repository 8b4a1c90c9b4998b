#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/GameState.h"
#include "screens/GameMap/FieldState.h"

namespace rudi {

class GameMapClass;

/// Changes the party, its belongings and its place as the cutscene of that name has told. Most change nothing.
void applyStoryOutcome(std::string_view cutsceneName, GameState& state, GameMapClass& field);

/// What the outcome of a cutscene leaves that a save can show.
struct OutcomeMarks {
    std::string_view key;         ///< a key that it gives, or empty
    unsigned chapter = 0;         ///< the chapter that it sets on the field, or 0
    std::optional<Landing> jump;  ///< where it puts the party down on another level, if it does
    bool movesParty = false;
};
OutcomeMarks outcomeMarks(std::string_view cutsceneName);

/// Changes only the party as the outcome does, the line-up rule kept where it can be: a replay of the story plays the
/// changes on a party of its own.
void moveParty(std::string_view cutsceneName, Party& party);

}  // namespace rudi
