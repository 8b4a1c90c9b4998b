#pragma once

#include <optional>
#include <string>

#include "stage/Devices.h"
#include "stage/Json.h"

namespace rudi {

/// A named store: one flat JSON object whose values keep the kind they were stored with.
class KeyValueStore {
public:
    KeyValueStore(Storage& storage, std::string name) : storage_(storage), name_(std::move(name)) {}

    /// The stored object; an empty one if the store was never written; JSON null if it is damaged.
    Json read() const;
    /// Replaces all of the store in one step and says whether that worked. If not, the old values stay.
    [[nodiscard]] bool flush(const Json& values);

private:
    Storage& storage_;
    std::string name_;
};

}  // namespace rudi
