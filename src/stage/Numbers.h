#pragma once

#include <cstdint>
#include <string>

namespace rudi {

/// The nearest whole number, halves going towards positive infinity: 2.5 gives 3 and -2.5 gives -2.
double roundHalfUp(double value);

/// What an unsigned 32-bit field holds after `value` is stored in it: the fraction is dropped and the rest wraps.
std::uint32_t toUnsigned(double value);

/// A number as the player reads it: a plain decimal, never "-0", "12.0" or "1e+06".
std::string numberText(double value);

/// A number with six decimals, as `std::to_string` writes it, for drawings and keys that are written by the thousand,
/// without the cost of formatted printing.
std::string sixDecimals(double value);

}  // namespace rudi
