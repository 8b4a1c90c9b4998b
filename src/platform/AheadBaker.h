#pragma once

#include <future>
#include <memory>
#include <span>
#include <vector>

#include "platform/RasterPlan.h"

namespace rudi {

/// Bakes tiles of a floor on helper threads while the game goes on, because the walker is heading their way: the
/// nearest first, each kept as soon as it is ready. The helpers only rasterise and compose into pixels of their own;
/// the cache stays on the game's thread.
class AheadBaker {
public:
    AheadBaker();
    ~AheadBaker();
    AheadBaker(const AheadBaker&) = delete;
    AheadBaker& operator=(const AheadBaker&) = delete;

    /// Whether tiles are being baked; only one floor's at a time.
    bool busy() const { return batch_ != nullptr; }
    /// Plans the tiles with the rasters the cache keeps, makes room for the rest, and starts the helpers.
    void start(const Scenery& scenery, Point scale, std::span<const Tile> tiles, const RasterPlanner& planner,
               RasterCache& cache);
    /// Keeps the tiles that are ready, and once all are, the rasters that were made for them.
    void take(RasterCache& cache);
    /// If the tile is being baked, waits for it and keeps it, and gives true.
    bool await(const RasterCache::Key& tile, RasterCache& cache);

private:
    struct Batch;

    std::unique_ptr<Batch> batch_;
};

}  // namespace rudi
