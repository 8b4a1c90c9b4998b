/*
 * Rounds, wraps and prints doubles by fixed rules.
 */
#include "stage/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace rudi {

double roundHalfUp(double value) {
    const double below = std::floor(value);
    // Compares the fraction because adding 0.5 before the floor can itself round up, taking the
    // largest double below 0.5 to 1.
    return value - below >= 0.5 ? below + 1 : below;
}

std::uint32_t toUnsigned(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr double kRange = 4294967296.0;
    // The remainder fits a signed 64-bit integer, whose conversion then wraps negatives: -1 gives
    // 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(std::trunc(value), kRange)));
}

std::string numberText(double value) {
    // Negative zero equals 0 too, so it loses its sign here.
    if (value == 0) return "0";
    std::array<char, 400> digits{};  // room for the longest double written without an exponent
    const auto result = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
    return {digits.begin(), result.ptr};
}

std::string sixDecimals(double value) {
    constexpr int kDecimals = 6;
    std::array<char, 400> digits{};
    const auto result = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, kDecimals);
    return {digits.begin(), result.ptr};
}

}  // namespace rudi
