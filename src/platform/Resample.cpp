#include "platform/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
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

#if defined(__x86_64__)
// Built for processors with 256-bit vectors, and used only where the processor has them.
#define RUDI_WIDE __attribute__((target("avx2"), always_inline)) inline

/// Channels in 16-bit lanes, each beside its neighbour's, weighed by pairs of weights: a channel in each 32-bit lane.
RUDI_WIDE __m256i weighedPairs(__m256i pairs, __m256i weights) {
    return _mm256_srli_epi32(_mm256_madd_epi16(pairs, weights), 8);
}

/// The weights of four positions in 64-bit lanes, each as a pair in the low 32 bits of its lane: (256 - w) in the low
/// half and w in the high.
RUDI_WIDE __m256i weightsOf(__m256i positions) {
    const __m256i w = _mm256_and_si256(_mm256_srli_epi64(positions, 8), _mm256_set1_epi64x(0xff));
    return _mm256_or_si256(_mm256_slli_epi64(w, 16), _mm256_sub_epi64(_mm256_set1_epi64x(256), w));
}

/// Two pixels weighed, each from the pair above and the pair below it, in 16-bit lanes as `sideBySide` leaves them,
/// with the weights of its lanes that `pick` picks: across each row as `weighed` does, then down.
template <int pick>
RUDI_WIDE __m256i columnOf(__m256i upper, __m256i lower, __m256i across, __m256i down) {
    const __m256i weights = _mm256_shuffle_epi32(across, pick);
    const __m256i top = weighedPairs(upper, weights);
    const __m256i bottom = weighedPairs(lower, weights);
    return weighedPairs(_mm256_or_si256(top, _mm256_slli_epi32(bottom, 16)), _mm256_shuffle_epi32(down, pick));
}

/// The pixels side by side at `offset` bytes into the row `row`.
RUDI_WIDE long long pairAt(const std::uint8_t* row, std::int64_t offset) {
    long long pair = 0;
    std::memcpy(&pair, row + offset, sizeof pair);
    return pair;
}

/// `groups` runs of four pixels of a row, from `line`, whose first samples the source at `u`, `v`, and all of whose
/// four nearest pixels lie in the source: the same sums as `weighed`, `weakened` and `paintOver`, so that the result
/// is the same to the bit. Turned pieces are most of what a battle paints, and one pixel at a time, much of their time
/// went in branches that the processor guessed wrong at the edges of shapes.
__attribute__((target("avx2"))) void insideFour(std::uint32_t* line, const PixelView& source, std::int64_t u,
                                                std::int64_t v, std::int64_t stepX, std::int64_t stepY, int groups,
                                                std::uint32_t strength) {
    const __m256i zero = _mm256_setzero_si256();
    // In each pixel pair, a channel of the left one beside that of the right one.
    const __m256i sideBySide = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15,  //
                                                0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    const __m256i whole = _mm256_set1_epi16(256);
    const __m256i weakness = _mm256_set1_epi16(static_cast<short>(strength));
    const std::int64_t stride = source.stride;
    const __m256i rowBytes = _mm256_set1_epi64x(stride);
    const __m256i stepU = _mm256_set1_epi64x(4 * stepX);
    const __m256i stepV = _mm256_set1_epi64x(4 * stepY);
    __m256i us = _mm256_add_epi64(_mm256_set1_epi64x(u), _mm256_setr_epi64x(0, stepX, 2 * stepX, 3 * stepX));
    __m256i vs = _mm256_add_epi64(_mm256_set1_epi64x(v), _mm256_setr_epi64x(0, stepY, 2 * stepY, 3 * stepY));
    const std::uint8_t* upper = source.data;
    const std::uint8_t* lower = source.data + stride;
    for (int group = 0; group < groups;
         ++group, line += 4, us = _mm256_add_epi64(us, stepU), vs = _mm256_add_epi64(vs, stepV)) {
        // No position lies below zero, so shifting rounds down. The processor gathers slower than it loads.
        alignas(32) std::int64_t offsets[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(offsets),
                           _mm256_add_epi64(_mm256_mul_epu32(_mm256_srli_epi64(vs, 16), rowBytes),
                                            _mm256_slli_epi64(_mm256_srli_epi64(us, 16), 2)));
        const __m256i high = _mm256_setr_epi64x(pairAt(upper, offsets[0]), pairAt(upper, offsets[1]),
                                                pairAt(upper, offsets[2]), pairAt(upper, offsets[3]));
        const __m256i low = _mm256_setr_epi64x(pairAt(lower, offsets[0]), pairAt(lower, offsets[1]),
                                               pairAt(lower, offsets[2]), pairAt(lower, offsets[3]));
        const __m256i any = _mm256_or_si256(high, low);
        if (_mm256_testz_si256(any, any)) continue;  // a patch with nothing in it
        // Pixels 0 and 2 are weighed in `even`, 1 and 3 in `odd`, one in each half.
        const __m256i across = weightsOf(us);
        const __m256i down = weightsOf(vs);
        const __m256i highPairs = _mm256_shuffle_epi8(high, sideBySide);
        const __m256i lowPairs = _mm256_shuffle_epi8(low, sideBySide);
        const __m256i even =
            columnOf<0x00>(_mm256_unpacklo_epi8(highPairs, zero), _mm256_unpacklo_epi8(lowPairs, zero), across, down);
        const __m256i odd =
            columnOf<0xaa>(_mm256_unpackhi_epi8(highPairs, zero), _mm256_unpackhi_epi8(lowPairs, zero), across, down);
        // Pixels 0 and 1 in the low half, 2 and 3 in the high, a channel to a 16-bit lane.
        __m256i pixels = _mm256_packus_epi32(even, odd);
        if (strength < 256) pixels = _mm256_srli_epi16(_mm256_mullo_epi16(pixels, weakness), 8);
        const __m256i opacity = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels, 0xff), 0xff);
        const __m256i rest = _mm256_sub_epi16(_mm256_sub_epi16(whole, opacity), _mm256_srli_epi16(opacity, 7));
        auto* into = reinterpret_cast<__m128i*>(line);
        const __m256i under = _mm256_cvtepu8_epi16(_mm_loadu_si128(into));
        const __m256i over = _mm256_add_epi16(pixels, _mm256_srli_epi16(_mm256_mullo_epi16(under, rest), 8));
        _mm_storeu_si128(into, _mm_packus_epi16(_mm256_castsi256_si128(over), _mm256_extracti128_si256(over, 1)));
    }
}

bool hasWideVectors() {
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has;
}
#endif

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
#if defined(__x86_64__)
        if (hasWideVectors() && to - from >= 4) {
            const int groups = (to - from) / 4;
            insideFour(row.line + from, source, row.u0 + from * stepX, row.v0 + from * stepY, stepX, stepY, groups,
                       strength);
            from += groups * 4;
        }
#endif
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

    // The source is asked for the pixels that a row samples a few rows before they are read, about a line of its
    // memory at a time: a piece is read a few short rows at a time, too short for the processor to see what comes next,
    // and most of its time went waiting for them. Asked for all at once, before the first row, the pixels of a large
    // piece pushed one another out of the caches before they were read. Written out here, as the compiler drops a call
    // that does nothing but ask.
    constexpr int kRowsAhead = 4;
    constexpr int kEvery = 12;  // target pixels from one ask to the next
    const double lastColumn = std::max(0.0, source.width - 1.0);
    const double lastRow = std::max(0.0, source.height - 2.0);
    for (int y = top - kRowsAhead; y < bottom; ++y) {
        if (const int ahead = y + kRowsAhead; ahead < bottom) {
            const Point start = back.apply(Point{left + 0.5, ahead + 0.5});
            for (int i = 0; i <= count; i += kEvery) {
                const auto column =
                    static_cast<std::ptrdiff_t>(std::clamp(start.x - 0.5 + i * back.a, 0.0, lastColumn));
                const auto sourceRow =
                    static_cast<std::ptrdiff_t>(std::clamp(start.y - 0.5 + i * back.b, 0.0, lastRow));
                const std::uint8_t* at = source.data + sourceRow * source.stride + column * 4;
                __builtin_prefetch(at);
                __builtin_prefetch(at + source.stride);
            }
        }
        if (y < top) continue;
        const Row row = rowAt(y);
        edge(row, row.first, row.inFirst);
        inside(row, row.inFirst, row.inLast);
        edge(row, row.inLast, row.last);
    }
}

}  // namespace rudi
