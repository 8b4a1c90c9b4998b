#include "platform/AheadBaker.h"

#include <malloc.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <variant>

#include "platform/Composing.h"
#include "platform/Workers.h"

namespace rudi {
namespace {

constexpr std::size_t kShareOfCache =
    4;  // a batch takes at most a quarter of the cache, so that the frames keep theirs
// A picture about to be shown takes up to half of it: a floor's screenful of tiles and the whole drawings on them.
constexpr std::size_t kShareForeseen = 2;
constexpr std::size_t kMostForeseen = 3;  // pictures waiting to be made; an older one is dropped
// How long a frame that shows what is being made ahead waits for it before making it itself.
constexpr auto kPatience = std::chrono::milliseconds(20);
// The foreseen drawings held beside the cache until they are shown: a battle's background, a whole picture, and what a
// floor's story shows as it begins, the companions and the portraits of those who talk, 1.2 pictures on the last floor.
// With one picture, the story's drawings made as the floor was entered were gone when it began, and were made again.
constexpr double kPicturesHeld = 2.5;

/// Calls `each` with every drawing that the items show.
template <typename Each>
void eachDrawing(std::span<const DisplayItem> items, const Each& each) {
    for (const DisplayItem& item : items) {
        if (const auto* drawing = std::get_if<std::shared_ptr<const Drawing>>(&item.content)) each(*drawing, item);
    }
}

/// Beside the thread that shares out the work, one: what is made ahead is wanted only later, and each thread more costs
/// processor time for little, as the SVG library parses more slowly while other threads parse. With three, a walk
/// across a floor took 3-4 % more of it than with one.
constexpr std::size_t kHelpers = 1;

/// Of the free cores half, so that the game's own frames keep theirs, with the sharing thread among them.
std::size_t freeHalf() {
    return std::max<std::size_t>(freeCores() / 2, 1);
}

}  // namespace

struct AheadBaker::Batch {
    /// A layer of a tile: a raster that is kept already, or the number of an order, which has an area of its own.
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
    std::vector<std::size_t> alone;    ///< orders that no tile needs, the largest first
    std::vector<Baking> tiles;
    std::map<RasterCache::Key, std::size_t> ordered;  ///< the orders of whole drawings by key
    CutSheets cuts;
    std::vector<std::size_t> cutOrders;  ///< the order of each sheet of cuts
    std::size_t bytes = 0;
    bool foreseen = false;  ///< of a picture that the game said it will show
    std::future<void> done;

    std::size_t pieces() const { return alone.size() + tiles.size(); }

    void make(std::size_t piece) {
        if (piece < alone.size()) {
            const Order& order = orders[alone[piece]];
            std::call_once(made[alone[piece]], [&] { rasterise(order.order, order.made.get()); });
            return;
        }
        const std::size_t i = piece - alone.size();
        try {
            tiles[i].promise.set_value(bakeTile(i));
        } catch (...) {
            tiles[i].promise.set_exception(std::current_exception());
        }
    }

    /// Plans the tiles with the rasters the cache keeps, up to `mostBytes` in all.
    void planTiles(const Scenery& scenery, Point scale, std::span<const Tile> wanted, const RasterPlanner& planner,
                   RasterCache& cache, std::size_t mostBytes);
    /// Plans a drawing that the cache lacks, to be made whole.
    void planDrawing(const std::shared_ptr<const Drawing>& drawing, const Matrix& matrix, const RasterPlanner& planner,
                     RasterCache& cache, std::size_t mostBytes);

    Raster bakeTile(std::size_t i) {
        const Baking& baking = tiles[i];
        for (const std::size_t order : baking.orders) {
            std::call_once(made[order], [&] { rasterise(orders[order].order, orders[order].made.get()); });
        }
        std::vector<Layer> layers;
        for (const Planned& layer : baking.layers) {
            if (const auto* kept = std::get_if<Surface>(&layer.pixels)) {
                layers.push_back(
                    {{Surface(cairo_surface_reference(kept->get())), layer.area}, layer.placed, layer.alpha});
                continue;
            }
            const Order& made = orders[std::get<std::size_t>(layer.pixels)];
            layers.push_back(
                {{Surface(cairo_surface_reference(made.made.get())), made.order.area}, layer.placed, layer.alpha});
        }
        return bake(layers, baking.tile.area);
    }
};

AheadBaker::AheadBaker() = default;

AheadBaker::~AheadBaker() {
    if (batch_) batch_->done.wait();
}

void AheadBaker::Batch::planTiles(const Scenery& scenery, Point scale, std::span<const Tile> wanted,
                                  const RasterPlanner& planner, RasterCache& cache, std::size_t mostBytes) {
    for (const Tile& tile : wanted) {
        if (bytes > mostBytes) break;  // the farther ones come in a later batch
        bytes += RasterCache::bytesFor(tile.area);
        Baking& baking = tiles.emplace_back();
        baking.tile = tile;
        baking.baked = baking.promise.get_future();
        for (const Scenery::Piece& piece : scenery.pieces()) {
            const PiecePlan plan = RasterPlanner::planFor(piece, scale, tile.area);
            if (!plan.whole && !plan.cut) continue;
            if (plan.cut) {
                const std::size_t sheet = cuts.add(*plan.cut);
                if (sheet == cutOrders.size()) {
                    cutOrders.push_back(orders.size());
                    orders.push_back({plan.cut->key, orderFor(*piece.drawing, plan.matrix, {}), {}, true});
                }
                const std::size_t order = cutOrders[sheet];
                const Rect& area = cuts.sheets()[sheet].area;
                bytes += RasterCache::bytesFor(area) - RasterCache::bytesFor(orders[order].order.area);
                orders[order].order.area = area;
                baking.layers.push_back({order, {}, {}, piece.alpha});
                baking.orders.push_back(order);
                continue;
            }
            const DrawingPlan whole = planner.planFor(piece.drawing, plan.matrix);
            const Matrix placed = placing(plan.matrix, whole.scale);
            if (const Raster* kept = cache.use(whole.key)) {
                baking.layers.push_back(
                    {Surface(cairo_surface_reference(kept->pixels.get())), kept->area, placed, piece.alpha});
                continue;
            }
            const auto [made, added] = ordered.emplace(whole.key, orders.size());
            if (added) {
                bytes += RasterCache::bytesFor(whole.area);
                orders.push_back({whole.key, orderFor(*piece.drawing, scaling(whole.scale), whole.area)});
            }
            baking.layers.push_back({made->second, {}, placed, piece.alpha});
            baking.orders.push_back(made->second);
        }
    }
}

void AheadBaker::Batch::planDrawing(const std::shared_ptr<const Drawing>& drawing, const Matrix& matrix,
                                    const RasterPlanner& planner, RasterCache& cache, std::size_t mostBytes) {
    const DrawingPlan plan = planner.planFor(drawing, matrix);
    if (bytes > mostBytes || cache.use(plan.key) != nullptr || ordered.contains(plan.key)) return;
    bytes += RasterCache::bytesFor(plan.area);
    ordered.emplace(plan.key, orders.size());
    alone.push_back(orders.size());
    orders.push_back({plan.key, orderFor(*drawing, scaling(plan.scale), plan.area)});
}

void AheadBaker::start(const Scenery& scenery, Point scale, std::span<const Tile> tiles, const RasterPlanner& planner,
                       RasterCache& cache) {
    auto batch = std::make_unique<Batch>();
    batch->planTiles(scenery, scale, tiles, planner, cache, cache.mostBytes() / kShareOfCache);
    launch(std::move(batch), cache);
}

void AheadBaker::foresee(std::vector<DisplayItem> items, const Rect& area, const RasterPlanner& planner) {
    if (foreseen_.size() == kMostForeseen) foreseen_.pop_front();
    foreseen_.push_back({std::move(items), area, planner});
}

void AheadBaker::startForeseen(RasterCache& cache) {
    auto batch = std::make_unique<Batch>();
    batch->foreseen = true;
    const Foreseen next = std::move(foreseen_.front());
    foreseen_.pop_front();
    planner_ = next.planner;
    const std::size_t most = cache.mostBytes() / kShareForeseen;
    for (const DisplayItem& item : next.items) {
        if (const auto* scenery = std::get_if<std::shared_ptr<const Scenery>>(&item.content)) {
            const SceneryPlan plan = next.planner.planFor(*scenery, item, next.area, cache);
            std::vector<Tile> lacking;
            std::ranges::copy_if(plan.shown, std::back_inserter(lacking),
                                 [&](const Tile& tile) { return !cache.has(tile.key); });
            batch->planTiles(**scenery, plan.scale, lacking, next.planner, cache, most);
        }
    }
    eachDrawing(next.items, [&](const std::shared_ptr<const Drawing>& drawing, const DisplayItem& item) {
        batch->planDrawing(drawing, item.matrix, next.planner, cache, most);
    });
    std::ranges::stable_sort(batch->alone, std::greater<>(), [&](std::size_t order) {
        const Rect& area = batch->orders[order].order.area;
        return area.width * area.height;
    });
    if (batch->pieces() == 0) {
        if (!foreseen_.empty()) startForeseen(cache);
        return;
    }
    launch(std::move(batch), cache);
}

void AheadBaker::launch(std::unique_ptr<Batch> batch, RasterCache& cache) {
    allocate(batch->orders, batch->tiles.size(), cache);
    batch->made = std::vector<std::once_flag>(batch->orders.size());

    Batch* work = batch.get();
    batch->done = std::async(std::launch::async, [work] {
        Workers helpers(kHelpers, freeHalf);
        helpers.run(work->pieces(), [work](std::size_t piece) {
            const WorkingAhead ahead;
            work->make(piece);
        });
        malloc_trim(0);  // the helpers' heaps would otherwise keep what they parsed
    });
    batch_ = std::move(batch);
}

void AheadBaker::take(std::span<const DisplayItem> shown, RasterCache& cache) {
    if (batch_ && batch_->foreseen) {
        bool showsAny = false;
        eachDrawing(shown, [&](const std::shared_ptr<const Drawing>& drawing, const DisplayItem& item) {
            showsAny = showsAny || batch_->ordered.contains(planner_->planFor(drawing, item.matrix).key);
        });
        // Making them again beside the helpers would only slow them down, unless the helpers are far from done, as
        // they may be where other programs leave them little time.
        if (showsAny) batch_->done.wait_for(kPatience);
    }
    // Once shown, a drawing is the cache's to keep for as long as it is used.
    if (!held_.empty()) {
        eachDrawing(shown, [&](const std::shared_ptr<const Drawing>& drawing, const DisplayItem& item) {
            const RasterCache::Key key = planner_->planFor(drawing, item.matrix).key;
            const auto held = held_.find(key);
            if (held == held_.end()) return;
            cache.get(key, [&] {
                return Raster{Surface(cairo_surface_reference(held->second.pixels.get())), held->second.area};
            });
            heldBytes_ -= RasterCache::bytesFor(held->second.area);
            held_.erase(held);
            std::erase(heldOrder_, key);
        });
    }
    take(cache);
    // Not beside the frame that shows a new screen, which has rasters of its own to make.
    if (busy() || foreseen_.empty()) return;
    bool lacking = false;
    eachDrawing(shown, [&](const std::shared_ptr<const Drawing>& drawing, const DisplayItem& item) {
        lacking = lacking || !cache.has(foreseen_.front().planner.planFor(drawing, item.matrix).key);
    });
    if (!lacking) startForeseen(cache);
}

void AheadBaker::hold(const RasterCache::Key& key, const Raster& raster, std::size_t mostBytes) {
    if (held_.contains(key)) return;
    heldBytes_ += RasterCache::bytesFor(raster.area);
    held_.emplace(key, Raster{Surface(cairo_surface_reference(raster.pixels.get())), raster.area});
    heldOrder_.push_back(key);
    while (heldBytes_ > mostBytes && !heldOrder_.empty()) {
        const auto oldest = held_.find(heldOrder_.front());
        heldBytes_ -= RasterCache::bytesFor(oldest->second.area);
        held_.erase(oldest);
        heldOrder_.pop_front();
    }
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
    const std::size_t mostHeld =
        batch_->foreseen ? RasterCache::bytesFor({0, 0, kPicturesHeld * planner_->pixels(), 1}) : 0;
    for (Order& made : batch_->orders) {
        if (made.cut) continue;
        const Raster& kept = cache.get(made.key, [&] { return Raster{std::move(made.made), made.order.area}; });
        if (batch_->foreseen) hold(made.key, kept, mostHeld);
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
