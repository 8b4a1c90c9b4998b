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

bool SaveSlots::save(std::size_t slot, const GameState& state, const SavedPlace& place) {
    return QelgameSave_.at(slot).flush(writeRecord(state, place));
}

}  // namespace rudi
