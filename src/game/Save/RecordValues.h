#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "records/Equip/EquipClass.h"

// What the writer and the reader of a save record agree on.

namespace rudi {

/// The numbers that a key can hold, both ends included. The default is those of an unsigned 32-bit field.
struct Bounds {
    double least = 0;
    double most = std::numeric_limits<std::uint32_t>::max();
    bool fractions = false;
};

/// A weapon goes by its family, as its name changes with every upgrade.
inline const std::string& savedName(const EquipClass& item) {
    return item.isWeapon() ? item.equipFamily : item.equipName;
}

}  // namespace rudi
