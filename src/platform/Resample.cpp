#include "platform/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rudi {
namespace {

constexpr std::uint32_t kLanes = 0x00ff00ffU;

/// Between two pixels, `weight` (0 to 256) of the way from `a` to `b`, two channels at a time: the rule that `weighed`
/// follows, and its own way where there are no vector registers.
[[maybe_unused]] inline std::uint32_t between(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t rest = 256 - weight;
    const std::uint32_t redBlue = (((a & kLanes) * rest + (b & kLanes) * weight) >> 8U) & kLanes;
    const std::uint32_t alphaGreen = (((a >> 8U) & kLanes) * rest + ((b >> 8U) & kLanes) * weight) & ~kLanes;
    return redBlue | alphaGreen;
}

/// Two pixels side by side, the left one in the low half.
using Pair = std::uint64_t;

constexpr std::uint32_t leftOf(Pair pair) {
    return static_cast<std::uint32_t>(pair);
}

constexpr std::uint32_t rightOf(Pair pair) {
    return static_cast<std::uint32_t>(pair >> 32U);
}

/// The four nearest pixels, as the pair above and the pair below, weighed by how far across (`across`, 0 to 255) and
/// down (`down`) the point lies between them. The same as weighing the rows with `between`, then the column.
inline std::uint32_t weighed(Pair upper, Pair lower, std::uint32_t across, std::uint32_t down) {
#if defined(__SSE2__)
    // Each channel in a 16-bit lane: a channel times a weight is at most 255 * 256, and two of them weigh 256 together,
    // so no lane overflows, as in `between`.
    const __m128i zero = _mm_setzero_si128();
    // The left pixels of both pairs side by side, then the right ones.
    const __m128i corners = _mm_unpacklo_epi32(_mm_cvtsi64_si128(static_cast<long long>(upper)),
                                               _mm_cvtsi64_si128(static_cast<long long>(lower)));
    const __m128i left = _mm_unpacklo_epi8(corners, zero);
    const __m128i right = _mm_unpackhi_epi8(corners, zero);
    const __m128i rows =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, _mm_set1_epi16(static_cast<short>(256 - across))),
                                     _mm_mullo_epi16(right, _mm_set1_epi16(static_cast<short>(across)))),
                       8);
    const __m128i column = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(rows, _mm_set1_epi16(static_cast<short>(256 - down))),
                      _mm_mullo_epi16(_mm_srli_si128(rows, 8), _mm_set1_epi16(static_cast<short>(down)))),
        8);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(column, zero)));
#else
    return between(between(leftOf(upper), rightOf(upper), across), between(leftOf(lower), rightOf(lower), across),
                   down);
#endif
}

/// A pixel with `weight` (0 to 256) of its strength.
inline std::uint32_t weakened(std::uint32_t pixel, std::uint32_t weight) {
    return (((pixel & kLanes) * weight >> 8U) & kLanes) | ((((pixel >> 8U) & kLanes) * weight) & ~kLanes);
}

[[gnu::always_inline]] inline void paintOver(std::uint32_t& target, std::uint32_t pixel) {
    const std::uint32_t opacity = pixel >> 24U;
    if (opacity == 255) {
        target = pixel;
        return;
    }
    // Premultiplied, a channel is at most its alpha, so no channel can overflow into the next.
    target = pixel + weakened(target, 256 - opacity - (opacity >> 7U));
}

/// A step along a row of the target, in the source, with its inverse ready: rows are many and short, and dividing
/// for each was a good part of the time they took.
struct Step {
    std::int64_t size;
    double inverse;

    explicit Step(std::int64_t step) : size(step), inverse(step == 0 ? 0 : 1.0 / static_cast<double>(step)) {}
};

/// The steps `i` in [0, `count`) at which `lo <= start + i * step < hi`: a run, as the value moves in a line.
std::pair<int, int> stepsWithin(std::int64_t start, const Step& along, std::int64_t lo, std::int64_t hi, int count) {
    const std::int64_t step = along.size;
    const auto inside = [&](int i) {
        const std::int64_t value = start + i * step;
        return value >= lo && value < hi;
    };
    if (step == 0) return inside(0) ? std::pair{0, count} : std::pair{0, 0};
    // Worked out roughly, then set right on whole steps.
    double from = static_cast<double>(lo - start) * along.inverse;
    double to = static_cast<double>(hi - start) * along.inverse;
    if (step < 0) std::swap(from, to);
    // The nearest whole step up, within [0, count], without a call to the maths library.
    const auto stepAt = [count](double at) {
        if (!(at > 0)) return 0;  // also for a value that is not a number
        if (at >= count) return count;
        const int whole = static_cast<int>(at);
        return whole < at ? whole + 1 : whole;
    };
    int first = stepAt(from);
    int last = stepAt(to);
    while (first > 0 && inside(first - 1)) --first;
    while (first < last && !inside(first)) ++first;
    while (last < count && inside(last)) ++last;
    while (last > first && !inside(last - 1)) --last;
    return {first, last};
}

std::pair<int, int> common(std::pair<int, int> a, std::pair<int, int> b) {
    const int first = std::max(a.first, b.first);
    return {first, std::max(first, std::min(a.second, b.second))};
}

/// Asks memory at once for the pixels of `source` that the target's box `within` samples: a piece is read a few short
/// rows at a time, too short for the processor to see what comes next, and most of its time went waiting for them.
void fetchAhead(const PixelView& source, const Matrix& back, const Rect& within) {
    const Rect needed = back.apply(within).grown(1).intersected({0, 0, 1.0 * source.width, 1.0 * source.height});
    if (needed.empty()) return;
    constexpr int kLine = 64;  // bytes that memory gives at a time
    const int first = static_cast<int>(needed.x) * 4;
    const int last = static_cast<int>(std::ceil(needed.right())) * 4 - 1;
    for (int y = static_cast<int>(needed.y); y < static_cast<int>(std::ceil(needed.bottom())); ++y) {
        const std::uint8_t* row = source.data + static_cast<std::ptrdiff_t>(y) * source.stride;
        for (int x = first; x <= last; x += kLine) __builtin_prefetch(row + x);
        __builtin_prefetch(row + last);
    }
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
    const Matrix back = toTarget.inverse();
    fetchAhead(source, back, within);

    // Source positions in 1/65536 of a pixel, measured between pixel centres.
    constexpr double kOne = 65536;
    constexpr std::int64_t kWhole = 65536;
    const auto stepX = static_cast<std::int64_t>(std::llround(back.a * kOne));
    const auto stepY = static_cast<std::int64_t>(std::llround(back.b * kOne));
    const auto texel = [&source](std::int64_t column, std::int64_t row) -> Pair {
        if (column < 0 || row < 0 || column >= source.width || row >= source.height) return 0;
        return reinterpret_cast<const std::uint32_t*>(source.data + row * source.stride)[column];
    };
    const std::ptrdiff_t below = source.stride / 4;

    // Inlined by force: called out of line, the call costs as much as the weighing.
    const auto blend = [strength](std::uint32_t * into, Pair upper, Pair lower, std::int64_t u, std::int64_t v)
        __attribute__((always_inline)) {
        // The drawings are mostly flat colour, so most pixels need no weighing.
        std::uint32_t pixel = leftOf(upper);
        if (upper != lower || pixel != rightOf(upper)) {
            pixel = weighed(upper, lower, static_cast<std::uint32_t>((u >> 8) & 0xff),
                            static_cast<std::uint32_t>((v >> 8) & 0xff));
        } else if (pixel == 0) {
            return;
        }
        if (strength < 256) pixel = weakened(pixel, strength);
        paintOver(*into, pixel);
    };

    /// A row of the target: where its first pixel samples the source, where any of the four nearest pixels lies in
    /// the source, and where all of them do.
    struct Row {
        std::uint32_t* line;
        std::int64_t u0;
        std::int64_t v0;
        int first, inFirst, inLast, last;
    };
    const int count = right - left;
    const Step alongX(stepX);
    const Step alongY(stepY);
    const auto rowAt = [&](int y) {
        const Point start = back.apply(Point{left + 0.5, y + 0.5});
        Row row{reinterpret_cast<std::uint32_t*>(target.data + static_cast<std::ptrdiff_t>(y) * target.stride) + left,
                static_cast<std::int64_t>(std::llround((start.x - 0.5) * kOne)),
                static_cast<std::int64_t>(std::llround((start.y - 0.5) * kOne))};
        std::tie(row.first, row.last) = common(stepsWithin(row.u0, alongX, -kWhole, source.width * kWhole, count),
                                               stepsWithin(row.v0, alongY, -kWhole, source.height * kWhole, count));
        std::tie(row.inFirst, row.inLast) = common(stepsWithin(row.u0, alongX, 0, (source.width - 1) * kWhole, count),
                                                   stepsWithin(row.v0, alongY, 0, (source.height - 1) * kWhole, count));
        if (row.inFirst >= row.inLast) row.inFirst = row.inLast = row.last;
        return row;
    };
    const auto edge = [&](const Row& row, int from, int to) {
        for (int i = from; i < to; ++i) {
            const std::int64_t u = row.u0 + i * stepX;
            const std::int64_t v = row.v0 + i * stepY;
            const std::int64_t column = u >> 16;  // rounds down, also below zero
            const std::int64_t line = v >> 16;
            blend(row.line + i, texel(column, line) | texel(column + 1, line) << 32U,
                  texel(column, line + 1) | texel(column + 1, line + 1) << 32U, u, v);
        }
    };
    const auto inside = [&](const Row& row, int from, int to) {
        std::int64_t u = row.u0 + from * stepX;
        std::int64_t v = row.v0 + from * stepY;
        for (int i = from; i < to; ++i, u += stepX, v += stepY) {
            const auto* upper =
                reinterpret_cast<const std::uint32_t*>(source.data + (v >> 16) * source.stride) + (u >> 16);
            // Two pixels side by side are read at once, and a patch with nothing in it is passed over.
            Pair high = 0;
            Pair low = 0;
            std::memcpy(&high, upper, sizeof high);
            std::memcpy(&low, upper + below, sizeof low);
            if ((high | low) != 0) blend(row.line + i, high, low, u, v);
        }
    };

    for (int y = top; y < bottom; ++y) {
        const Row row = rowAt(y);
        edge(row, row.first, row.inFirst);
        inside(row, row.inFirst, row.inLast);
        edge(row, row.inLast, row.last);
    }
}

}  // namespace rudi
