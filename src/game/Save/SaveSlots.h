#pragma once

#include <array>

#include "game/Save/SaveRecord.h"
#include "stage/KeyValueStore.h"

namespace rudi {

inline constexpr std::size_t kSaveSlotCount = 2;

/// What became of a save. Unless it is `saved`, the slot holds what it held.
enum class SaveOutcome {
    saved,
    refused,     ///< the record would not load, so it was not written
    notWritten,  ///< the store failed
};

/// The two save slots, counted from 0. Only `save` ever changes one, so a damaged slot stays as it was found.
class SaveSlots {
public:
    explicit SaveSlots(Storage& storage);

    /// Holds no `money`, as every save does. A slot that cannot be read at all is not empty but damaged.
    bool empty(std::size_t slot) const;
    /// As `loadRecord`.
    std::optional<SavedPlace> load(std::size_t slot, GameState& state) const;
    [[nodiscard]] SaveOutcome save(std::size_t slot, const GameState& state, const SavedPlace& place);

private:
    std::array<KeyValueStore, kSaveSlotCount> QelgameSave_;
};

}  // namespace rudi
