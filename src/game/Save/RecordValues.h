#pragma once

#include <string>

#include "records/Equip/EquipClass.h"
#include "records/GeneralClasses/Span.h"

// What the writer and the reader of a save record agree on.

namespace rudi {

/// The numbers that a key can hold, both ends included. The default is those of an unsigned 32-bit field.
struct Bounds {
    double least = 0;
    double most = kMostCount;
    bool fractions = false;
};

/// For a number that play keeps within `span`, so that whatever it reaches loads again.
constexpr Bounds within(const Span& span, bool fractions) {
    return {.least = span.least, .most = span.most, .fractions = fractions};
}

/// A weapon goes by its family, as its name changes with every upgrade.
inline const std::string& savedName(const EquipClass& item) {
    return item.isWeapon() ? item.equipFamily : item.equipName;
}

}  // namespace rudi
