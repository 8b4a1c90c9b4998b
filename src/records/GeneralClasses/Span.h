#pragma once

#include <algorithm>
#include <cstdint>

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
    /// For a counter that the save keeps in an unsigned 32-bit field, which stops at the span's ends rather than
    /// wrapping round. The span must lie within what the field holds.
    constexpr void add(std::uint32_t& count, double amount) const {
        count = static_cast<std::uint32_t>(clamp(count + amount));
    }
};

/// A member's level.
inline constexpr Span kLevels{.least = 1};
/// What level-up picks and passive skills add to a member's statistics. Both only add, so none is below 0.
inline constexpr Span kRawBonuses{};
/// Skill points, the experience bonus, the party's battle counters, and every counter that a save keeps whole: money,
/// quicksilver, materials, the skill points bonus and a book's use points.
inline constexpr Span kCounts{};

}  // namespace rudi
