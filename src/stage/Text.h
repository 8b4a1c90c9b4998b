#pragma once

#include <cstdint>
#include <string>

#include "stage/Geometry.h"

namespace rudi {

/// 0xRRGGBB.
using Color = std::uint32_t;

constexpr Color kInk = 0x2a1a2e;
constexpr Color kParchment = 0xfff4dc;
constexpr Color kGold = 0xf2c14e;

enum class Font { reading, heading };  ///< Cabin and Vollkorn
enum class Align { start, centre, end };

struct TextFormat {
    Font font = Font::reading;
    double size = 12;
    Color color = kInk;
    bool bold = false;
    bool italic = false;
    double outline = 0;  ///< width of the ink rim round the letters
    double width = 100;  ///< the box, from the clip's origin; lines wrap at its width
    double height = 0;   ///< 0 is one line, which never wraps
    Align align = Align::start;
    Align valign = Align::start;
    bool shrink = false;  ///< letters get smaller, down to size 10, until the text fits the box

    static constexpr double kLineSpacing = 1.22;
    double boxHeight() const { return height > 0 ? height : size * kLineSpacing; }
    /// How far the letters may reach; what overflows further is cut off.
    Rect reach() const { return Rect{0, 0, width, boxHeight()}.grown(size / 2 + outline); }

    bool operator==(const TextFormat&) const = default;
};

struct Text {
    std::string words;
    TextFormat format;

    bool operator==(const Text&) const = default;
};

}  // namespace rudi
