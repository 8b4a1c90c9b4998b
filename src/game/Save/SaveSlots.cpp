#include "game/Save/SaveSlots.h"

#include <nlohmann/json.hpp>

namespace rudi {

SaveSlots::SaveSlots(Storage& storage)
    : QelgameSave_{KeyValueStore(storage, "QelcurrentGameSave"), KeyValueStore(storage, "QelcurrentGameSave2")} {}

bool SaveSlots::empty(std::size_t slot) const {
    const Json record = QelgameSave_.at(slot).read();
    return record.is_object() && (!record.contains("money") || record["money"].is_null());
}

std::optional<SavedPlace> SaveSlots::load(std::size_t slot, GameState& state) const {
    return loadRecord(QelgameSave_.at(slot).read(), state);
}

SaveOutcome SaveSlots::save(std::size_t slot, const GameState& state, const SavedPlace& place) {
    // A record that a load would refuse must not take the place of the one in the slot.
    const Json record = writeRecord(state, place);
    if (!wouldLoad(record)) return SaveOutcome::refused;
    return QelgameSave_.at(slot).flush(record) ? SaveOutcome::saved : SaveOutcome::notWritten;
}

}  // namespace rudi
