#include "platform/RasterCache.h"

#include <gtest/gtest.h>

#include "platform/Composing.h"

namespace rudi {
namespace {

TEST(Rasters, TilesUpToTheirShareOutlastWhatIsMadeAfterThem) {
    const Rect square{0, 0, 16, 16};
    const std::size_t each = RasterCache::bytesFor(square);
    RasterCache cache(6 * each, 2 * each);
    const auto key = [](int number, bool tile) { return RasterCache::Key{nullptr, 1, 1, number, 0, {}, tile}; };
    const auto make = [&] { return blankRaster(square); };
    for (int tile = 0; tile < 3; ++tile) cache.get(key(tile, true), make);
    // A battle's rasters: the oldest tile goes as the first of them does not fit, and then only what is not a tile.
    for (int sprite = 0; sprite < 8; ++sprite) cache.get(key(sprite, false), make);
    EXPECT_FALSE(cache.has(key(0, true)));
    EXPECT_TRUE(cache.has(key(1, true)));
    EXPECT_TRUE(cache.has(key(2, true)));
    EXPECT_TRUE(cache.has(key(7, false)));
    EXPECT_FALSE(cache.has(key(3, false)));
    EXPECT_LE(cache.bytes(), 6 * each);
}

}  // namespace
}  // namespace rudi
