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

/// Fills a blank state from any JSON value whatever, with the party healed, and says where play goes on. A record is
/// damaged if a key is missing or out of its bounds, if it contradicts itself, or if one of the story's changes still
/// to come would break its party. A damaged record gives nothing and leaves the state as it was.
std::optional<SavedPlace> loadRecord(const Json& record, GameState& state);

/// Whether `loadRecord` would take the record.
bool wouldLoad(const Json& record);

}  // namespace rudi
