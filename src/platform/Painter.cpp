#include "platform/Painter.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <thread>
#include <variant>

#include "platform/Resample.h"
#include "platform/SvgPainting.h"

namespace rudi {
namespace {

constexpr double kTileSize = 256;
constexpr double kBakedAhead = 120;           // in units of the design: a dozen steps of the walker
constexpr double kCachedPictures = 9;         // the cache holds as many pixels as this many whole pictures
constexpr double kLeastCacheBytes = 12e6;     // even for a tiny window
constexpr double kLargestRaster = 4;          // in whole pictures; anything larger is stretched
constexpr double kLargestSprite = 320 * 320;  // in pixels; a larger piece of scenery is rasterised tile by tile
constexpr std::size_t kRasterHelpers = 3;     // threads that rasterise beside the game's own, when a screen opens

bool nearlyWhole(double value) {
    return std::abs(value - std::round(value)) < 1e-6;
}

Matrix scaling(Point scale) {
    return {.a = scale.x, .d = scale.y};
}

/// From a raster's pixels to the target's. A raster that lies pixel on pixel is snapped, so that it stays sharp.
Matrix placing(const Matrix& matrix, Point scale) {
    const Matrix m = matrix * scaling({1 / scale.x, 1 / scale.y});
    const auto unit = [](double value) { return std::abs(std::abs(value) - 1) < 1e-5; };
    if (m.b != 0 || m.c != 0 || !unit(m.a) || !unit(m.d)) return m;
    return {.a = std::round(m.a), .d = std::round(m.d), .tx = std::floor(m.tx + 0.5), .ty = std::floor(m.ty + 0.5)};
}

PixelView viewOf(cairo_surface_t* surface) {
    return {cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
            cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
}

/// Paints a turned raster with our own sampler where the target is plain memory and the clip is whole
/// boxes; gives false where only cairo can.
bool blitResampled(cairo_t* cr, const Raster& raster, const Matrix& placed, double alpha) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    const cairo_format_t format = cairo_image_surface_get_format(target);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
    cairo_matrix_t user{};
    cairo_get_matrix(cr, &user);
    if (user.xx != 1 || user.yy != 1 || user.xy != 0 || user.yx != 0) return false;
    const Owned<cairo_rectangle_list_t, cairo_rectangle_list_destroy> boxes(cairo_copy_clip_rectangle_list(cr));
    if (boxes->status != CAIRO_STATUS_SUCCESS) return false;

    // From the user's coordinates to the target's pixels.
    Point shift;
    cairo_surface_get_device_offset(target, &shift.x, &shift.y);
    shift = {shift.x + user.x0, shift.y + user.y0};
    const Matrix toTarget =
        Matrix{.tx = shift.x, .ty = shift.y} * placed * Matrix{.tx = raster.area.x, .ty = raster.area.y};
    cairo_surface_flush(target);
    const PixelView into = viewOf(target);
    const PixelView from = viewOf(raster.pixels.get());
    for (const cairo_rectangle_t& box : std::span(boxes->rectangles, static_cast<std::size_t>(boxes->num_rectangles))) {
        composeBilinear(into, {box.x + shift.x, box.y + shift.y, box.width, box.height}, from, toTarget, alpha);
    }
    cairo_surface_mark_dirty(target);
    return true;
}

void blit(cairo_t* cr, const Raster& raster, const Matrix& placed, double alpha,
          cairo_extend_t edge = CAIRO_EXTEND_NONE) {
    // Cairo is quick at pieces that are only moved or stretched, but slow at turned ones.
    const bool turned = placed.b != 0 || placed.c != 0;
    if (edge == CAIRO_EXTEND_NONE && turned && blitResampled(cr, raster, placed, alpha)) return;
    cairo_save(cr);
    transform(cr, placed);
    cairo_set_source_surface(cr, raster.pixels.get(), raster.area.x, raster.area.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    if (edge != CAIRO_EXTEND_NONE) {
        cairo_pattern_set_extend(cairo_get_source(cr), edge);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        addRectangle(cr, raster.area);
        cairo_clip(cr);
    }
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

/// Does `count` pieces of work, on helper threads too where there are several. The first failure is thrown here.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0) return;
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    if (count == 1) {
        worker();
    } else {
        std::vector<std::jthread> helpers;
        for (std::size_t i = 0; i < std::min(count - 1, kRasterHelpers); ++i) helpers.emplace_back(worker);
        worker();
        helpers.clear();
        malloc_trim(0);  // the helpers' heaps would otherwise keep what they parsed
    }
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

std::vector<Rect> tilesOver(const Rect& area) {
    std::vector<Rect> tiles;
    const auto first = [](double position) { return static_cast<int>(std::floor(position / kTileSize)); };
    for (int row = first(area.y); row * kTileSize < area.bottom(); ++row) {
        for (int column = first(area.x); column * kTileSize < area.right(); ++column) {
            tiles.push_back({column * kTileSize, row * kTileSize, kTileSize, kTileSize});
        }
    }
    return tiles;
}

Raster blankRaster(const Rect& area) {
    return {Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width),
                                               static_cast<int>(area.height))),
            area};
}

std::string keyOf(const Text& text) {
    const TextFormat& f = text.format;
    std::ostringstream key;
    key << static_cast<int>(f.font) << static_cast<int>(f.align) << static_cast<int>(f.valign) << f.bold << f.italic
        << f.shrink << f.size << ' ' << f.color << ' ' << f.outline << ' ' << f.width << ' ' << f.height << ' '
        << text.words;
    return std::move(key).str();
}

}  // namespace

Painter::Painter(Point zoom, double pixels)
    : zoom_(zoom),
      pixels_(pixels),
      cache_(static_cast<std::size_t>(std::max(kLeastCacheBytes, pixels * 4 * kCachedPictures))) {}

void Painter::paint(cairo_t* cr, std::span<const DisplayItem> items, const Rect& area) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DisplayItem& item = items[i];
        const bool seen = item.bounds.grown(1).overlaps(area);
        if (const auto* group = std::get_if<DisplayItem::Group>(&item.content)) {
            if (seen) paintGroup(cr, item, items.subspan(i + 1, group->size), area);
            i += group->size;
        } else if (!seen) {
            continue;
        } else if (const auto* drawing = std::get_if<std::shared_ptr<const Drawing>>(&item.content)) {
            paintDrawing(cr, *drawing, item.matrix, item.alpha);
        } else if (const auto* scenery = std::get_if<std::shared_ptr<const Scenery>>(&item.content)) {
            paintScenery(cr, *scenery, item, area);
        } else if (const auto* text = std::get_if<Text>(&item.content)) {
            paintText(cr, *text, item.matrix, item.alpha);
        } else {
            const auto& fill = std::get<DisplayItem::Fill>(item.content);
            cairo_save(cr);
            transform(cr, item.matrix);
            addRectangle(cr, fill.box);
            setColor(cr, fill.color, item.alpha);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
}

/// A scale that someone chose, a multiple of 0.05, is rasterised exactly. Any other is most likely passing by in an
/// animation, and shares the raster of the next step up.
Point Painter::rasterScale(const Matrix& matrix) const {
    const Matrix design = scaling({1 / zoom_.x, 1 / zoom_.y}) * matrix;
    const auto step = [](double scale) {
        if (scale > 0.01 && nearlyWhole(scale * 20)) return std::round(scale * 20) / 20;
        return std::exp2(std::max(-8.0, std::ceil(std::log2(scale) * 2 - 0.1)) / 2);
    };
    return {step(std::hypot(design.a, design.b)) * zoom_.x, step(std::hypot(design.c, design.d)) * zoom_.y};
}

void Painter::paintGroup(cairo_t* cr, const DisplayItem& group, std::span<const DisplayItem> members,
                         const Rect& area) {
    const Rect inside = wholePixels(group.bounds.grown(1)).intersected(area);
    cairo_save(cr);
    if (const auto& crop = std::get<DisplayItem::Group>(group.content).crop) {
        cairo_save(cr);
        transform(cr, group.matrix);
        addRectangle(cr, *crop);
        cairo_restore(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_clip(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    }
    addRectangle(cr, inside);
    cairo_clip(cr);
    if (group.alpha < 1) cairo_push_group(cr);
    paint(cr, members, inside);
    if (group.alpha < 1) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, group.alpha);
    }
    cairo_restore(cr);
}

Painter::Plan Painter::planFor(const std::shared_ptr<const Drawing>& drawing, const Matrix& matrix) const {
    const Rect& bounds = drawing->bounds();
    Point scale = rasterScale(matrix);
    while (bounds.width * scale.x * bounds.height * scale.y > kLargestRaster * pixels_)
        scale = {scale.x / 2, scale.y / 2};
    return {{drawing, scale.x, scale.y}, scale, wholePixels(scaling(scale).apply(bounds))};
}

void Painter::paintDrawing(cairo_t* cr, const std::shared_ptr<const Drawing>& drawing, const Matrix& matrix,
                           double alpha) {
    const Plan plan = planFor(drawing, matrix);
    const Raster& raster = cache_.get(plan.key, [&] {
        return Raster{rasterise(*drawing, scaling(plan.scale), plan.area), plan.area};
    });
    blit(cr, raster, placing(matrix, plan.scale), alpha);
}

RasterCache::Key Painter::keyFor(const Text& text, const Matrix& matrix) const {
    const Point scale = rasterScale(matrix);
    return {.scaleX = scale.x, .scaleY = scale.y, .text = keyOf(text)};
}

void Painter::paintText(cairo_t* cr, const Text& text, const Matrix& matrix, double alpha) {
    const Point scale = rasterScale(matrix);
    const Raster& raster = cache_.get(keyFor(text, matrix), [&] {
        Raster made = blankRaster(wholePixels(scaling(scale).apply(text.format.reach())));
        const Context letters(cairo_create(made.pixels.get()));
        transform(letters.get(), Matrix::of({-made.area.x, -made.area.y}, scale));
        typesetter_.paint(letters.get(), text);
        return made;
    });
    blit(cr, raster, placing(matrix, scale), alpha);
}

Painter::SceneryPlan Painter::planFor(const std::shared_ptr<const Scenery>& scenery, const DisplayItem& item,
                                      const Rect& area) const {
    SceneryPlan plan{.scale = rasterScale(item.matrix)};
    plan.placed = placing(item.matrix, plan.scale);
    const Rect wanted = plan.placed.inverse().apply(area.intersected(item.bounds.grown(1)));
    const auto keyOfTile = [&](const Rect& tile) {
        return RasterCache::Key{scenery, plan.scale.x, plan.scale.y, static_cast<int>(tile.x / kTileSize),
                                static_cast<int>(tile.y / kTileSize)};
    };
    bool baking = false;
    for (const Rect& tile : tilesOver(wanted)) {
        plan.shown.push_back({keyOfTile(tile), tile});
        baking = baking || !cache_.has(plan.shown.back().key);
    }
    // Scrolling brings a whole row of tiles into view at once, so they are baked ahead, while the walker heads there.
    if (baking || area.width * area.height < pixels_) return plan;
    for (const Rect& tile : tilesOver(wanted.grown(kBakedAhead * plan.scale.x))) {
        if (!cache_.has(keyOfTile(tile))) plan.ahead.push_back({keyOfTile(tile), tile});
    }
    return plan;
}

void Painter::paintScenery(cairo_t* cr, const std::shared_ptr<const Scenery>& scenery, const DisplayItem& item,
                           const Rect& area) {
    const SceneryPlan plan = planFor(scenery, item, area);
    for (const Tile& tile : plan.shown) {
        const Raster& raster =
            cache_.get(tile.key, [&] { return bake(layersOf(*scenery, plan.scale, tile.area, nullptr), tile.area); });
        blit(cr, raster, plan.placed, item.alpha, CAIRO_EXTEND_PAD);
    }
}

std::vector<Painter::Layer> Painter::layersOf(const Scenery& scenery, Point scale, const Rect& tile,
                                              std::map<RasterCache::Key, Surface>* cuts) {
    std::vector<Layer> layers;
    const auto add = [&](const Raster& raster, const Matrix& placed, double alpha) {
        layers.push_back({{Surface(cairo_surface_reference(raster.pixels.get())), raster.area}, placed, alpha});
    };
    for (const Scenery::Piece& piece : scenery.pieces()) {
        const PiecePlan plan = planFor(piece, scale, tile);
        if (plan.whole) {
            const Plan whole = planFor(piece.drawing, plan.matrix);
            add(cache_.get(whole.key,
                           [&] {
                               return Raster{rasterise(*piece.drawing, scaling(whole.scale), whole.area), whole.area};
                           }),
                placing(plan.matrix, whole.scale), piece.alpha);
        } else if (plan.cut) {
            // Cut to one tile, such a raster serves no other and is not kept.
            Surface pixels;
            if (cuts != nullptr) {
                if (const auto made = cuts->find(plan.cut->key); made != cuts->end()) pixels = std::move(made->second);
            }
            if (!pixels) pixels = rasterise(*piece.drawing, plan.matrix, plan.cut->area);
            layers.push_back({{std::move(pixels), plan.cut->area}, {}, piece.alpha});
        }
    }
    return layers;
}

Raster Painter::bake(const std::vector<Layer>& layers, const Rect& tile) {
    Raster baked = blankRaster(tile);
    const Context cr(cairo_create(baked.pixels.get()));
    cairo_translate(cr.get(), -tile.x, -tile.y);
    for (const Layer& layer : layers) blit(cr.get(), layer.raster, layer.placed, layer.alpha);
    return baked;
}

/// A piece of scenery small enough is rasterised whole, and shared by all tiles and floors that show it; a larger one
/// only where it crosses the tile.
Painter::PiecePlan Painter::planFor(const Scenery::Piece& piece, Point scale, const Rect& tile) {
    PiecePlan plan{.matrix = scaling(scale) * piece.matrix};
    const Rect bounds = wholePixels(plan.matrix.apply(piece.drawing->bounds()));
    if (!bounds.grown(1).overlaps(tile)) return plan;
    if (bounds.width * bounds.height <= kLargestSprite) {
        plan.whole = true;
    } else if (const Rect area = bounds.intersected(tile); !area.empty()) {
        std::ostringstream where;
        where.precision(17);
        where << "cut " << plan.matrix.a << ' ' << plan.matrix.b << ' ' << plan.matrix.c << ' ' << plan.matrix.d << ' '
              << plan.matrix.tx << ' ' << plan.matrix.ty;
        plan.cut = Tile{{piece.drawing, scale.x, scale.y, static_cast<int>(tile.x / kTileSize),
                         static_cast<int>(tile.y / kTileSize), std::move(where).str()},
                        area};
    }
    return plan;
}

void Painter::bakeAhead(const Scenery& scenery, Point scale, std::span<const Tile> tiles) {
    Ahead ahead;
    std::map<RasterCache::Key, std::size_t> ordered;
    // A layer is a raster that is kept already, or the number of an order.
    struct Planned {
        std::variant<Surface, std::size_t> pixels;
        Rect area;
        Matrix placed;
        double alpha;
    };
    std::vector<std::vector<Planned>> planned;
    for (const Tile& tile : tiles) {
        ahead.tiles.push_back(tile.key);
        std::vector<Planned>& tilePlan = planned.emplace_back();
        for (const Scenery::Piece& piece : scenery.pieces()) {
            const PiecePlan plan = planFor(piece, scale, tile.area);
            if (!plan.whole && !plan.cut) continue;
            const Plan whole = plan.whole ? planFor(piece.drawing, plan.matrix) : Plan{};
            const Matrix placed = plan.whole ? placing(plan.matrix, whole.scale) : Matrix{};
            if (const Raster* kept = plan.whole ? cache_.use(whole.key) : nullptr) {
                tilePlan.push_back(
                    {Surface(cairo_surface_reference(kept->pixels.get())), kept->area, placed, piece.alpha});
                continue;
            }
            const RasterCache::Key& key = plan.whole ? whole.key : plan.cut->key;
            const auto [made, added] = ordered.emplace(key, ahead.orders.size());
            if (added) {
                ahead.orders.push_back(
                    plan.whole ? Order{key, orderFor(*piece.drawing, scaling(whole.scale), whole.area)}
                               : Order{key, orderFor(*piece.drawing, plan.matrix, plan.cut->area), {}, true});
            }
            tilePlan.push_back({made->second, ahead.orders[made->second].order.area, placed, piece.alpha});
        }
    }
    allocate(ahead.orders, tiles.size());

    // The helpers fill the orders' pixels, and the layers share them.
    std::vector<std::vector<Layer>> layers;
    for (std::vector<Planned>& tilePlan : planned) {
        std::vector<Layer>& tileLayers = layers.emplace_back();
        for (Planned& layer : tilePlan) {
            Surface pixels =
                layer.pixels.index() == 0
                    ? std::move(std::get<Surface>(layer.pixels))
                    : Surface(cairo_surface_reference(ahead.orders[std::get<std::size_t>(layer.pixels)].made.get()));
            tileLayers.push_back({{std::move(pixels), layer.area}, layer.placed, layer.alpha});
        }
    }
    std::vector<std::pair<RasterOrder, cairo_surface_t*>> work;
    for (const Order& order : ahead.orders) work.emplace_back(order.order, order.made.get());
    std::vector<Rect> areas;
    for (const Tile& tile : tiles) areas.push_back(tile.area);
    ahead.baked =
        std::async(std::launch::async, [work = std::move(work), layers = std::move(layers), areas = std::move(areas)] {
            inParallel(work.size(), [&](std::size_t i) { rasterise(work[i].first, work[i].second); });
            std::vector<Raster> baked(areas.size());
            inParallel(areas.size(), [&](std::size_t i) { baked[i] = bake(layers[i], areas[i]); });
            return baked;
        });
    ahead_ = std::move(ahead);
}

/// Keeps the tiles that were baked ahead, with the rasters made for them, once they are ready.
void Painter::takeAhead() {
    if (!ahead_ || ahead_->baked.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Ahead ahead = std::move(*ahead_);
    ahead_.reset();
    std::vector<Raster> baked = ahead.baked.get();
    for (Order& made : ahead.orders) {
        if (!made.cut) cache_.get(made.key, [&] { return Raster{std::move(made.made), made.order.area}; });
    }
    for (std::size_t i = 0; i < baked.size(); ++i) cache_.get(ahead.tiles[i], [&] { return std::move(baked[i]); });
    malloc_trim(0);  // the helpers' heaps would otherwise keep what they parsed
}

/// Gives the orders their pixels, after making room for them and for `tiles` tiles, so that the frame's rasters do not
/// all lie in memory beside a full cache.
void Painter::allocate(std::vector<Order>& orders, std::size_t tiles) {
    std::size_t bytes = tiles * RasterCache::bytesFor({0, 0, kTileSize, kTileSize});
    for (const Order& order : orders) bytes += RasterCache::bytesFor(order.order.area);
    cache_.makeRoom(bytes);
    for (Order& order : orders) order.made = blankSurface(order.order.area);
}

void Painter::prepare(std::span<const DisplayItem> items, std::span<const Rect> areas) {
    takeAhead();
    std::vector<Order> orders;
    std::vector<Order> cuts;
    std::set<RasterCache::Key> ordered;
    const auto order = [&](const RasterCache::Key& key, const Drawing& drawing, const Matrix& matrix,
                           const Rect& area) {
        if (cache_.use(key) == nullptr && ordered.insert(key).second) {
            orders.push_back({key, orderFor(drawing, matrix, area)});
        }
    };
    const auto orderDrawing = [&](const std::shared_ptr<const Drawing>& drawing, const Matrix& matrix) {
        const Plan plan = planFor(drawing, matrix);
        order(plan.key, *drawing, scaling(plan.scale), plan.area);
    };
    struct Baking {
        std::shared_ptr<const Scenery> scenery;
        Point scale;
        Tile tile;
    };
    std::vector<Baking> bakings;
    bool waitForAhead = false;
    const auto orderTile = [&](const std::shared_ptr<const Scenery>& scenery, Point scale, const Tile& tile) {
        if (cache_.use(tile.key) != nullptr || !ordered.insert(tile.key).second) return;
        if (ahead_ && std::find(ahead_->tiles.begin(), ahead_->tiles.end(), tile.key) != ahead_->tiles.end()) {
            waitForAhead = true;  // the helpers are at it already, and quicker than this thread alone
            return;
        }
        bakings.push_back({scenery, scale, tile});
        for (const Scenery::Piece& piece : scenery->pieces()) {
            const PiecePlan plan = planFor(piece, scale, tile.area);
            if (plan.whole) orderDrawing(piece.drawing, plan.matrix);
            if (plan.cut && ordered.insert(plan.cut->key).second) {
                cuts.push_back({plan.cut->key, orderFor(*piece.drawing, plan.matrix, plan.cut->area), {}, true});
            }
        }
    };
    const std::function<void(std::span<const DisplayItem>, const Rect&)> visit = [&](auto list, const Rect& area) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const DisplayItem& item = list[i];
            const bool seen = item.bounds.grown(1).overlaps(area);
            if (const auto* group = std::get_if<DisplayItem::Group>(&item.content)) {
                if (seen) visit(list.subspan(i + 1, group->size), wholePixels(item.bounds.grown(1)).intersected(area));
                i += group->size;
            } else if (!seen) {
                continue;
            } else if (const auto* drawing = std::get_if<std::shared_ptr<const Drawing>>(&item.content)) {
                orderDrawing(*drawing, item.matrix);
            } else if (const auto* text = std::get_if<Text>(&item.content)) {
                cache_.use(keyFor(*text, item.matrix));  // typeset when painted, and meanwhile kept
            } else if (const auto* scenery = std::get_if<std::shared_ptr<const Scenery>>(&item.content)) {
                const SceneryPlan plan = planFor(*scenery, item, area);
                for (const Tile& tile : plan.shown) orderTile(*scenery, plan.scale, tile);
                if (!plan.ahead.empty() && !ahead_) bakeAhead(**scenery, plan.scale, plan.ahead);
            }
        }
    };
    for (const Rect& area : areas) visit(items, area);
    if (waitForAhead) {
        ahead_->baked.wait();
        takeAhead();
    }

    orders.insert(orders.end(), std::make_move_iterator(cuts.begin()), std::make_move_iterator(cuts.end()));
    allocate(orders, bakings.size());
    inParallel(orders.size(), [&](std::size_t i) { rasterise(orders[i].order, orders[i].made.get()); });
    std::map<RasterCache::Key, Surface> madeCuts;
    for (Order& made : orders) {
        if (made.cut) {
            madeCuts.emplace(made.key, std::move(made.made));
        } else {
            cache_.get(made.key, [&] { return Raster{std::move(made.made), made.order.area}; });
        }
    }

    // The tiles are put together from rasters that all lie ready now.
    std::vector<std::vector<Layer>> layers;
    for (const Baking& baking : bakings) {
        layers.push_back(layersOf(*baking.scenery, baking.scale, baking.tile.area, &madeCuts));
    }
    std::vector<Raster> baked(bakings.size());
    inParallel(bakings.size(), [&](std::size_t i) { baked[i] = bake(layers[i], bakings[i].tile.area); });
    for (std::size_t i = 0; i < bakings.size(); ++i) {
        cache_.get(bakings[i].tile.key, [&] { return std::move(baked[i]); });
    }
}

}  // namespace rudi
