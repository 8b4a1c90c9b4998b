#pragma once

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/RasterPlan.h"

namespace rudi {

/// Makes rasters on helper threads while the game goes on, so that the frame that needs them does not wait: the tiles
/// of a floor that the walker is heading for, the nearest first, and the drawings and tiles of what the game says it
/// is about to show, such as the next floor or a battle's background. The helpers only rasterise and compose into
/// pixels of their own; the cache stays on the game's thread.
class AheadBaker {
public:
    AheadBaker();
    ~AheadBaker();
    AheadBaker(const AheadBaker&) = delete;
    AheadBaker& operator=(const AheadBaker&) = delete;

    /// Whether rasters are being made; only one batch at a time.
    bool busy() const { return batch_ != nullptr; }
    /// Plans the tiles with the rasters the cache keeps, makes room for the rest, and starts the helpers.
    void start(const Scenery& scenery, Point scale, std::span<const Tile> tiles, const RasterPlanner& planner,
               RasterCache& cache);
    /// Makes the rasters that `items`, a picture about to be shown in `area`, lack, from the next frame on that makes
    /// none of its own, and after what is being made. The drawings among them are held beside the cache until they are
    /// shown or more recent foresight needs the room, so that what the game does meanwhile cannot push them out.
    void foresee(std::vector<DisplayItem> items, const Rect& area, const RasterPlanner& planner);
    /// Before a frame whose picture is `shown`: waits a little for the foresight being made if the picture shows any of
    /// it, and hands what it shows of the drawings held to the cache; then as `take`, and starts the next foresight.
    void take(std::span<const DisplayItem> shown, RasterCache& cache);
    /// Keeps the tiles that are ready, and once all are, the rasters that were made for them.
    void take(RasterCache& cache);
    /// If the tile is being baked, waits for it and keeps it, and gives true.
    bool await(const RasterCache::Key& tile, RasterCache& cache);

private:
    struct Batch;
    struct Foreseen {
        std::vector<DisplayItem> items;
        Rect area;
        RasterPlanner planner;
    };

    void launch(std::unique_ptr<Batch> batch, RasterCache& cache);
    void startForeseen(RasterCache& cache);
    void hold(const RasterCache::Key& key, const Raster& raster, std::size_t mostBytes);

    std::unique_ptr<Batch> batch_;
    std::deque<Foreseen> foreseen_;         ///< waiting to be made, the oldest first
    std::optional<RasterPlanner> planner_;  ///< of the last foresight, for the keys of what is held
    std::map<RasterCache::Key, Raster> held_;
    std::deque<RasterCache::Key> heldOrder_;  ///< the oldest first
    std::size_t heldBytes_ = 0;
};

}  // namespace rudi
