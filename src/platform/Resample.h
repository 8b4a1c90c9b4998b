#pragma once

#include <cstdint>

#include "stage/Geometry.h"

namespace rudi {

/// 32-bit pixels in memory, premultiplied, alpha in the top byte.
struct PixelView {
    std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  ///< bytes from one row to the next
};

/// Paints `source` over `target` through `toTarget`, which maps the source's pixel coordinates to the target's,
/// sampling between the four nearest pixels, and only inside `clip` (whole target pixels).
///
/// Turned pieces are much of what a battle paints, and cairo's general path takes twice as long for them, or more. The
/// result differs from cairo's by at most a few levels of a channel.
void composeBilinear(const PixelView& target, const Rect& clip, const PixelView& source, const Matrix& toTarget,
                     double alpha);

}  // namespace rudi
