#pragma once

#include <algorithm>

namespace rudi {

/// The greatest count that the game keeps: what an unsigned 32-bit field holds.
inline constexpr double kMostCount = 4294967295.0;

/// The values that one of the party's growing numbers may take, both ends included. The rules that raise such a
/// number stop at its ends, so that whatever play reaches can be saved and loaded again. No game comes near them.
struct Span {
    double least = 0;
    double most = kMostCount;

    constexpr double clamp(double value) const { return std::clamp(value, least, most); }
    constexpr void add(double& value, double amount) const { value = clamp(value + amount); }
};

/// A member's level.
inline constexpr Span kLevels{.least = 1};
/// What level-up picks and passive skills add to a member's statistics. Both only add, so none is below 0.
inline constexpr Span kRawBonuses{};
/// Skill points, the experience bonus and the party's battle counters.
inline constexpr Span kCounts{};

}  // namespace rudi
