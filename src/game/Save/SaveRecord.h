#pragma once

#include <optional>

#include "game/FieldPlace.h"
#include "game/GameState.h"
#include "stage/Json.h"

namespace rudi {

/// Where a saved game goes on.
struct SavedPlace {
    bool onField = false;  ///< false: on the world map, and only the level's name is kept, to no purpose
    FieldPlace field;

    bool operator==(const SavedPlace&) const = default;
};

/// The flat object that a slot holds: 297 keys, or 295 for a save on the world map.
Json writeRecord(const GameState& state, const SavedPlace& place);

/// Whether the record is sound: it loads, and none of the story's changes still to come would break its party. A record
/// that contradicts itself is damaged.
bool wouldLoad(const Json& record);

/// Fills a blank state from any JSON value whatever, with the party healed, and says where play goes on.
/// A damaged record gives nothing and leaves the state untouched.
std::optional<SavedPlace> loadRecord(const Json& record, GameState& state);

}  // namespace rudi
