#include "platform/AheadBaker.h"

#include <malloc.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <variant>

#include "platform/Composing.h"
#include "platform/Workers.h"

namespace rudi {
namespace {

constexpr std::size_t kShareOfCache =
    4;  // a batch takes at most a quarter of the cache, so that the frames keep theirs

/// Beside the thread that shares out the work: half the cores, so that the game's own frames keep theirs.
std::size_t helpers() {
    return std::max<std::size_t>(Workers::helpersHere() / 2, 1);
}

}  // namespace

struct AheadBaker::Batch {
    /// A layer of a tile: a raster that is kept already, or the number of an order.
    struct Planned {
        std::variant<Surface, std::size_t> pixels;
        Rect area;
        Matrix placed;
        double alpha;
    };
    struct Baking {
        Tile tile;
        std::vector<Planned> layers;
        std::vector<std::size_t> orders;  ///< those that its layers need
        std::promise<Raster> promise;
        std::future<Raster> baked;
        bool taken = false;
    };

    std::vector<Order> orders;
    std::vector<std::once_flag> made;  ///< one for each order: the first tile that needs it rasterises it
    std::vector<Baking> tiles;
    std::future<void> done;

    Raster bakeTile(std::size_t i) {
        const Baking& baking = tiles[i];
        for (const std::size_t order : baking.orders) {
            std::call_once(made[order], [&] { rasterise(orders[order].order, orders[order].made.get()); });
        }
        std::vector<Layer> layers;
        for (const Planned& layer : baking.layers) {
            cairo_surface_t* pixels = layer.pixels.index() == 0
                                          ? std::get<Surface>(layer.pixels).get()
                                          : orders[std::get<std::size_t>(layer.pixels)].made.get();
            layers.push_back({{Surface(cairo_surface_reference(pixels)), layer.area}, layer.placed, layer.alpha});
        }
        return bake(layers, baking.tile.area);
    }
};

AheadBaker::AheadBaker() = default;

AheadBaker::~AheadBaker() {
    if (batch_) batch_->done.wait();
}

void AheadBaker::start(const Scenery& scenery, Point scale, std::span<const Tile> tiles, const RasterPlanner& planner,
                       RasterCache& cache) {
    auto batch = std::make_unique<Batch>();
    std::map<RasterCache::Key, std::size_t> ordered;
    std::size_t bytes = 0;
    for (const Tile& tile : tiles) {
        if (bytes > cache.mostBytes() / kShareOfCache) break;  // the farther ones come in a later batch
        bytes += RasterCache::bytesFor(tile.area);
        Batch::Baking& baking = batch->tiles.emplace_back();
        baking.tile = tile;
        baking.baked = baking.promise.get_future();
        for (const Scenery::Piece& piece : scenery.pieces()) {
            const PiecePlan plan = RasterPlanner::planFor(piece, scale, tile.area);
            if (!plan.whole && !plan.cut) continue;
            const DrawingPlan whole = plan.whole ? planner.planFor(piece.drawing, plan.matrix) : DrawingPlan{};
            const Rect area = plan.whole ? whole.area : plan.cut->area;
            const RasterCache::Key& key = plan.whole ? whole.key : plan.cut->key;
            const Matrix placed = plan.whole ? placing(plan.matrix, whole.scale) : Matrix{};
            if (const Raster* kept = plan.whole ? cache.use(key) : nullptr) {
                baking.layers.push_back(
                    {Surface(cairo_surface_reference(kept->pixels.get())), kept->area, placed, piece.alpha});
                continue;
            }
            const auto [made, added] = ordered.emplace(key, batch->orders.size());
            if (added) {
                bytes += RasterCache::bytesFor(area);
                batch->orders.push_back(plan.whole ? Order{key, orderFor(*piece.drawing, scaling(whole.scale), area)}
                                                   : Order{key, orderFor(*piece.drawing, plan.matrix, area), {}, true});
            }
            baking.layers.push_back({made->second, area, placed, piece.alpha});
            baking.orders.push_back(made->second);
        }
    }
    allocate(batch->orders, batch->tiles.size(), cache);
    batch->made = std::vector<std::once_flag>(batch->orders.size());

    Batch* work = batch.get();
    batch->done = std::async(std::launch::async, [work] {
        Workers helpers(rudi::helpers());
        helpers.run(work->tiles.size(), [work](std::size_t i) {
            const WorkingAhead ahead;
            try {
                work->tiles[i].promise.set_value(work->bakeTile(i));
            } catch (...) {
                work->tiles[i].promise.set_exception(std::current_exception());
            }
        });
        malloc_trim(0);  // the helpers' heaps would otherwise keep what they parsed
    });
    batch_ = std::move(batch);
}

void AheadBaker::take(RasterCache& cache) {
    if (!batch_) return;
    bool all = true;
    for (Batch::Baking& baking : batch_->tiles) {
        if (baking.taken) continue;
        if (baking.baked.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            all = false;
            continue;
        }
        baking.taken = true;
        cache.get(baking.tile.key, [&] { return baking.baked.get(); });
    }
    if (!all || batch_->done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    for (Order& made : batch_->orders) {
        if (!made.cut) cache.get(made.key, [&] { return Raster{std::move(made.made), made.order.area}; });
    }
    batch_.reset();
}

bool AheadBaker::await(const RasterCache::Key& tile, RasterCache& cache) {
    if (!batch_) return false;
    const auto baking = std::find_if(batch_->tiles.begin(), batch_->tiles.end(),
                                     [&](const Batch::Baking& b) { return b.tile.key == tile; });
    // A tile taken before and dropped since is baked again.
    if (baking == batch_->tiles.end() || baking->taken) return false;
    baking->taken = true;
    cache.get(baking->tile.key, [&] { return baking->baked.get(); });
    return true;
}

}  // namespace rudi
