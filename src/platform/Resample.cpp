#include "platform/Resample.h"

#include <algorithm>
#include <cmath>

namespace rudi {
namespace {

constexpr std::uint32_t kLanes = 0x00ff00ffU;

/// Between two pixels, `weight` (0 to 256) of the way from `a` to `b`, two channels at a time.
std::uint32_t between(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t rest = 256 - weight;
    const std::uint32_t redBlue = (((a & kLanes) * rest + (b & kLanes) * weight) >> 8U) & kLanes;
    const std::uint32_t alphaGreen = (((a >> 8U) & kLanes) * rest + ((b >> 8U) & kLanes) * weight) & ~kLanes;
    return redBlue | alphaGreen;
}

/// A pixel with `weight` (0 to 256) of its strength.
std::uint32_t weakened(std::uint32_t pixel, std::uint32_t weight) {
    return (((pixel & kLanes) * weight >> 8U) & kLanes) | ((((pixel >> 8U) & kLanes) * weight) & ~kLanes);
}

void paintOver(std::uint32_t& target, std::uint32_t pixel) {
    const std::uint32_t opacity = pixel >> 24U;
    if (opacity == 255) {
        target = pixel;
        return;
    }
    // Premultiplied, a channel is at most its alpha, so no channel can overflow into the next.
    target = pixel + weakened(target, 256 - opacity - (opacity >> 7U));
}

}  // namespace

void composeBilinear(const PixelView& target, const Rect& clip, const PixelView& source, const Matrix& toTarget,
                     double alpha) {
    const auto strength = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 256));
    const Rect within = toTarget.apply(Rect{-1, -1, source.width + 2.0, source.height + 2.0})
                            .intersected(clip)
                            .intersected({0, 0, 1.0 * target.width, 1.0 * target.height});
    if (strength == 0 || within.empty()) return;
    const int left = static_cast<int>(std::floor(within.x));
    const int right = static_cast<int>(std::ceil(within.right()));
    const int top = static_cast<int>(std::floor(within.y));
    const int bottom = static_cast<int>(std::ceil(within.bottom()));

    // Source positions in 1/65536 of a pixel, measured between pixel centres.
    constexpr double kOne = 65536;
    const Matrix back = toTarget.inverse();
    const auto stepX = static_cast<std::int64_t>(std::llround(back.a * kOne));
    const auto stepY = static_cast<std::int64_t>(std::llround(back.b * kOne));
    const auto texel = [&source](std::int64_t column, std::int64_t row) -> std::uint32_t {
        if (column < 0 || row < 0 || column >= source.width || row >= source.height) return 0;
        return reinterpret_cast<const std::uint32_t*>(source.data + row * source.stride)[column];
    };

    for (int y = top; y < bottom; ++y) {
        const Point start = back.apply(Point{left + 0.5, y + 0.5});
        auto u = static_cast<std::int64_t>(std::llround((start.x - 0.5) * kOne));
        auto v = static_cast<std::int64_t>(std::llround((start.y - 0.5) * kOne));
        auto* line = reinterpret_cast<std::uint32_t*>(target.data + static_cast<std::ptrdiff_t>(y) * target.stride);
        for (int x = left; x < right; ++x, u += stepX, v += stepY) {
            const std::int64_t column = u >> 16;  // rounds down, also below zero
            const std::int64_t row = v >> 16;
            if (column < -1 || row < -1 || column >= source.width || row >= source.height) continue;
            std::uint32_t corners[4];
            if (column >= 0 && row >= 0 && column + 1 < source.width && row + 1 < source.height) {
                const auto* upper = reinterpret_cast<const std::uint32_t*>(source.data + row * source.stride) + column;
                const auto* lower =
                    reinterpret_cast<const std::uint32_t*>(source.data + (row + 1) * source.stride) + column;
                corners[0] = upper[0], corners[1] = upper[1], corners[2] = lower[0], corners[3] = lower[1];
            } else {
                corners[0] = texel(column, row), corners[1] = texel(column + 1, row);
                corners[2] = texel(column, row + 1), corners[3] = texel(column + 1, row + 1);
            }
            // The drawings are mostly flat colour, so most pixels need no weighing.
            std::uint32_t pixel = corners[0];
            if (pixel != corners[1] || pixel != corners[2] || pixel != corners[3]) {
                const auto across = static_cast<std::uint32_t>((u >> 8) & 0xff);
                const auto down = static_cast<std::uint32_t>((v >> 8) & 0xff);
                pixel = between(between(corners[0], corners[1], across), between(corners[2], corners[3], across), down);
            } else if (pixel == 0) {
                continue;
            }
            if (strength < 256) pixel = weakened(pixel, strength);
            paintOver(line[x], pixel);
        }
    }
}

}  // namespace rudi
