#include "platform/Painter.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <span>
#include <variant>

namespace rudi {
namespace {

constexpr double kCachedPictures = 6.5;  // the cache holds as many pixels as this many whole pictures, within 70 MiB
// Of those, the tiles last shown outlast a battle, up to about the view of the floor that it comes back to. With two
// pictures' worth kept, the forest's battle had too little room left, and made the same rasters again and again: it
// took 18-21 % of a frame, against 16-18 % with this.
constexpr double kKeptTilePictures = 1.5;
constexpr double kLeastCacheBytes = 12e6;  // even for a tiny window
// Each band walks all that is shown and sets up each piece anew, on a thread whose caches hold none of it, so a band
// costs processor time for what it saves of the frame's. So a band paints at least this share of the picture: with
// four bands for anything over a sixth of it, the floors' frames took 6-24 % more processor time, and battles' 3-22 %.
constexpr double kShareOfBand = 1.0 / 4;
constexpr std::size_t kMostBands = 4;  // which paint a battle in 9 ms
constexpr int kHeaps = 8;
constexpr double kFramesAhead = 20;   // how far ahead the tiles to bake first are looked for, in frames of scrolling
constexpr int kOwnMapping = 1 << 20;  // bytes: a larger raster gets pages of its own, which go back when it goes

/// Rasters come and go by the megabyte on several threads. Left to itself, the allocator gives each thread a heap of
/// its own, and after the first large raster goes keeps even the largest in the heaps, which then hold tens of
/// megabytes that nothing uses.
void keepHeapsLean() {
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_ARENA_MAX, kHeaps);
        mallopt(M_MMAP_THRESHOLD, kOwnMapping);
    });
}

/// A large raster is made in bands of rows on several threads, since drawing a picture-sized background alone takes
/// longer than all the rest of a frame's new rasters together.
struct Band {
    std::size_t order;
    int top;
    int rows;
};

constexpr double kBandPixels = 256 * 256;  // a raster larger than this many is split into bands of about this size

/// The bands and the cuts to tiles that one parse of a drawing serves: those of the orders with the same drawing at
/// the same matrix. A picture-sized one is shared out among a few parses, so that a new screen waits for no one band.
struct Sheet {
    std::vector<Band> bands;
    Rect reach;
    double pixels = 0;
};

constexpr double kSheetPixels = 320 * 640;  // the most that one parse draws alone, as long as there are bands to spare

std::vector<Band> bandsOf(const Order& order, std::size_t index) {
    const Rect& area = order.order.area;
    const auto height = static_cast<int>(area.height);
    const int count = std::clamp(static_cast<int>(area.width * area.height / kBandPixels), 1, std::max(height, 1));
    std::vector<Band> bands;
    for (int band = 0; band < count; ++band) {
        const int top = height * band / count;
        bands.push_back({index, top, height * (band + 1) / count - top});
    }
    return bands;
}

std::vector<Sheet> sheetsOf(std::span<const Order> orders) {
    const auto drawnAlike = [](const Order& a, const Order& b) {
        return a.key.source == b.key.source && a.order.matrix == b.order.matrix && a.order.tint == b.order.tint &&
               a.order.tintAmount == b.order.tintAmount;
    };
    std::vector<Sheet> sheets;
    std::vector<std::size_t> first;  // the order that each sheet began with
    for (std::size_t i = 0; i < orders.size(); ++i) {
        std::size_t sheet = 0;
        while (sheet < sheets.size() && !drawnAlike(orders[first[sheet]], orders[i])) ++sheet;
        if (sheet == sheets.size()) {
            sheets.push_back({{}, orders[i].order.area});
            first.push_back(i);
        }
        for (const Band& band : bandsOf(orders[i], i)) {
            const Rect& area = orders[i].order.area;
            sheets[sheet].bands.push_back(band);
            sheets[sheet].pixels += area.width * band.rows;
        }
        sheets[sheet].reach = sheets[sheet].reach.united(orders[i].order.area);
    }
    // Split among a few parses where one would be long, and the largest first, so that no long one is begun last.
    std::vector<Sheet> shared;
    for (Sheet& sheet : sheets) {
        const auto parts =
            std::clamp<std::size_t>(static_cast<std::size_t>(sheet.pixels / kSheetPixels), 1, sheet.bands.size());
        for (std::size_t part = 0; part < parts; ++part) {
            Sheet& piece = shared.emplace_back(Sheet{{}, sheet.reach});
            for (std::size_t i = part * sheet.bands.size() / parts; i < (part + 1) * sheet.bands.size() / parts; ++i) {
                piece.bands.push_back(sheet.bands[i]);
                piece.pixels += orders[sheet.bands[i].order].order.area.width * sheet.bands[i].rows;
            }
        }
    }
    std::stable_sort(shared.begin(), shared.end(), [](const Sheet& a, const Sheet& b) { return a.pixels > b.pixels; });
    return shared;
}

/// Parses the sheet's drawing once and rasterises its bands into their rows of their orders' surfaces: those of an
/// order that follow on from each other at once, as the library walks the whole drawing each time it draws.
void rasteriseSheet(std::span<const Order> orders, const Sheet& sheet) {
    const ParsedDrawing drawing(orders[sheet.bands.front().order].order, sheet.reach);
    for (std::size_t first = 0, last = 0; first < sheet.bands.size(); first = last) {
        const Band& band = sheet.bands[first];
        int rows = 0;
        for (last = first; last < sheet.bands.size() && sheet.bands[last].order == band.order &&
                           sheet.bands[last].top == band.top + rows;
             ++last) {
            rows += sheet.bands[last].rows;
        }
        const Order& order = orders[band.order];
        Rect part = order.order.area;
        part.y += band.top;
        part.height = rows;
        const Surface pixels(cairo_surface_create_for_rectangle(order.made.get(), 0, band.top, part.width, rows));
        drawing.rasterise(part, pixels.get());
    }
}

/// The tiles that the view will reach first, as it goes on the way it goes.
std::vector<Tile> inOrderOfNeed(std::vector<Tile> tiles, Point middle, Point heading) {
    const Point soon{middle.x + heading.x * kFramesAhead, middle.y + heading.y * kFramesAhead};
    const auto distance = [&](const Tile& tile) {
        const Point to = tile.area.centre();
        return std::hypot(to.x - soon.x, to.y - soon.y);
    };
    std::stable_sort(tiles.begin(), tiles.end(),
                     [&](const Tile& a, const Tile& b) { return distance(a) < distance(b); });
    return tiles;
}

}  // namespace

Painter::Painter(Point zoom, const Rect& picture)
    : picture_(picture),
      planner_(zoom, picture.width * picture.height),
      cache_(static_cast<std::size_t>(std::max(kLeastCacheBytes, planner_.pixels() * 4 * kCachedPictures)),
             static_cast<std::size_t>(planner_.pixels() * 4 * kKeptTilePictures)),
      workers_(Workers::helpersHere()) {
    keepHeapsLean();
}

void Painter::measure(std::span<const Drawing* const> drawings) {
    if (drawings.size() < 2) return;
    // The elements are put together on this thread, which alone reads the library's sheets.
    std::vector<std::optional<std::string>> elements;
    for (const Drawing* drawing : drawings) {
        try {
            elements.emplace_back(drawing->svg());
        } catch (const std::runtime_error&) {
            elements.emplace_back();
        }
    }
    workers_.run(drawings.size(), [&](std::size_t i) {
        try {
            if (elements[i]) drawings[i]->measure(*elements[i]);
        } catch (const std::runtime_error&) {
        }
    });
}

void Painter::paint(cairo_surface_t* target, std::span<const DisplayItem> items, std::span<const Rect> areas) {
    double painted = 0;
    for (const Rect& area : areas) painted += area.width * area.height;
    const auto bands = std::min(
        {static_cast<std::size_t>(painted / (kShareOfBand * planner_.pixels())), kMostBands, workers_.threads()});
    if (bands > 1) {
        paintInBands(target, items, areas, bands);
        return;
    }
    for (const Rect& area : areas) paintArea(target, items, area, Sharing::alone);
}

/// Each thread paints a band of rows into a surface of its own over those rows of the target, from the rasters that
/// `prepare` made. Should one lack a raster after all, the picture is painted again on this thread alone.
void Painter::paintInBands(cairo_surface_t* target, std::span<const DisplayItem> items, std::span<const Rect> areas,
                           std::size_t bands) {
    cairo_surface_flush(target);
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    const int stride = cairo_image_surface_get_stride(target);
    missed_ = false;
    workers_.run(bands, [&](std::size_t band) {
        const int top = static_cast<int>(band * height / bands);
        const int bottom = static_cast<int>((band + 1) * height / bands);
        if (bottom <= top) return;
        const Surface rows(
            cairo_image_surface_create_for_data(cairo_image_surface_get_data(target) + std::ptrdiff_t{top} * stride,
                                                cairo_image_surface_get_format(target), width, bottom - top, stride));
        cairo_surface_set_device_offset(rows.get(), 0, -top);
        for (const Rect& area : areas) {
            const Rect inside = area.intersected({0, 1.0 * top, 1.0 * width, 1.0 * (bottom - top)});
            if (!inside.empty()) paintArea(rows.get(), items, inside, Sharing::shared);
        }
        cairo_surface_flush(rows.get());
    });
    cairo_surface_mark_dirty(target);
    if (missed_) {
        for (const Rect& area : areas) paintArea(target, items, area, Sharing::alone);
    }
}

/// Clears the area to black and paints the items over it.
void Painter::paintArea(cairo_surface_t* target, std::span<const DisplayItem> items, const Rect& area,
                        Sharing sharing) {
    const Context cr(cairo_create(target));
    addRectangle(cr.get(), area);
    cairo_clip(cr.get());
    cairo_paint(cr.get());
    paintItems(cr.get(), items, area, sharing);
}

void Painter::paintItems(cairo_t* cr, std::span<const DisplayItem> items, const Rect& area, Sharing sharing) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DisplayItem& item = items[i];
        const bool seen = item.bounds.grown(1).overlaps(area);
        if (const auto* group = std::get_if<DisplayItem::Group>(&item.content)) {
            if (seen) paintGroup(cr, item, items.subspan(i + 1, group->size), area, sharing);
            i += group->size;
        } else if (!seen) {
            continue;
        } else if (const auto* drawing = std::get_if<std::shared_ptr<const Drawing>>(&item.content)) {
            const DrawingPlan plan = planner_.planFor(*drawing, item.matrix);
            const Raster* raster = rasterFor(
                plan.key,
                [&] {
                    return Raster{rasterise(**drawing, scaling(plan.scale), plan.area), plan.area};
                },
                sharing);
            if (raster) blit(cr, *raster, placing(item.matrix, plan.scale), item.alpha);
        } else if (const auto* scenery = std::get_if<std::shared_ptr<const Scenery>>(&item.content)) {
            paintScenery(cr, *scenery, item, area, sharing);
        } else if (const auto* text = std::get_if<Text>(&item.content)) {
            const Raster* raster = rasterFor(
                planner_.keyFor(*text, item.matrix), [&] { return typeset(*text, item.matrix); }, sharing);
            if (raster) blit(cr, *raster, planner_.placementOf(item), item.alpha);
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

const Raster* Painter::rasterFor(const RasterCache::Key& key, const std::function<Raster()>& make, Sharing sharing) {
    if (sharing == Sharing::alone) return &cache_.get(key, make);
    const Raster* kept = cache_.find(key);
    if (kept == nullptr) missed_ = true;
    return kept;
}

Raster Painter::typeset(const Text& text, const Matrix& matrix) {
    const Point scale = planner_.rasterScale(matrix);
    Raster made = blankRaster(wholePixels(scaling(scale).apply(text.format.reach())));
    const Context letters(cairo_create(made.pixels.get()));
    transform(letters.get(), Matrix::of({-made.area.x, -made.area.y}, scale));
    typesetter_.paint(letters.get(), text);
    return made;
}

void Painter::paintGroup(cairo_t* cr, const DisplayItem& group, std::span<const DisplayItem> members, const Rect& area,
                         Sharing sharing) {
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
    paintItems(cr, members, inside, sharing);
    if (group.alpha < 1) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, group.alpha);
    }
    cairo_restore(cr);
}

void Painter::paintScenery(cairo_t* cr, const std::shared_ptr<const Scenery>& scenery, const DisplayItem& item,
                           const Rect& area, Sharing sharing) {
    const SceneryPlan plan = planner_.planFor(scenery, item, area, cache_);
    for (const Tile& tile : plan.shown) {
        const Raster* raster = rasterFor(
            tile.key, [&] { return bake(layersOf(*scenery, plan.scale, tile.area, nullptr), tile.area); }, sharing);
        if (raster) blit(cr, *raster, plan.placed, item.alpha, CAIRO_EXTEND_PAD);
    }
}

std::vector<Layer> Painter::layersOf(const Scenery& scenery, Point scale, const Rect& tile, const MadeCuts* cuts) {
    std::vector<Layer> layers;
    for (const Scenery::Piece& piece : scenery.pieces()) {
        const PiecePlan plan = RasterPlanner::planFor(piece, scale, tile);
        if (plan.whole) {
            const DrawingPlan whole = planner_.planFor(piece.drawing, plan.matrix);
            const Raster& raster = cache_.get(whole.key, [&] {
                return Raster{rasterise(*piece.drawing, scaling(whole.scale), whole.area), whole.area};
            });
            layers.push_back({{Surface(cairo_surface_reference(raster.pixels.get())), raster.area},
                              placing(plan.matrix, whole.scale),
                              piece.alpha});
        } else if (plan.cut) {
            // A cut serves only the tiles that it was made for, and is not kept.
            if (cuts != nullptr) {
                const Raster& sheet = cuts->rasters.at(cuts->sheets.find(*plan.cut));
                layers.push_back({{Surface(cairo_surface_reference(sheet.pixels.get())), sheet.area}, {}, piece.alpha});
            } else {
                layers.push_back(
                    {{rasterise(*piece.drawing, plan.matrix, plan.cut->area), plan.cut->area}, {}, piece.alpha});
            }
        }
    }
    return layers;
}

void Painter::bakeAhead(const DisplayItem& floor, bool wholePicture) {
    const auto& scenery = std::get<std::shared_ptr<const Scenery>>(floor.content);
    // Where the picture's corner lies on the scenery moves as the view scrolls.
    const Point corner = placing(floor.matrix, planner_.rasterScale(floor.matrix)).inverse().apply(Point{0, 0});
    const Point heading = lastCorner_ ? Point{corner.x - lastCorner_->x, corner.y - lastCorner_->y} : Point{};
    lastCorner_ = corner;
    const SceneryPlan plan = planner_.planFor(scenery, floor, picture_, cache_, heading);
    // Scrolling moves the tiles in the middle of the view rather than painting them, and unless they count as used,
    // they were the first to go: the frame where the walker stopped or turned, or a scene began, made them again.
    for (const Tile& tile : plan.shown) cache_.use(tile.key);
    // A new picture's tiles are made by the frame, and those all round it only once all that it shows is kept, and
    // the helpers are free: on a new floor they are busy first with what the field foresees. Until then they are
    // owed, or the first step made them itself.
    aroundOwed_ = aroundOwed_ || wholePicture;
    const auto kept = [&](const Tile& tile) { return cache_.has(tile.key); };
    if (plan.ahead.empty() && std::ranges::all_of(plan.shown, kept)) aroundOwed_ = false;
    if ((heading == Point{} && !aroundOwed_) || plan.ahead.empty() || ahead_.busy()) return;
    ahead_.start(*scenery, plan.scale, inOrderOfNeed(plan.ahead, plan.middle, heading), planner_, cache_);
}

void Painter::prepare(std::span<const DisplayItem> items, std::span<const Rect> areas) {
    ahead_.take(items, cache_);
    std::vector<Order> orders;
    CutSheets cuts;
    std::vector<Order> cutOrders;  // one for each sheet of cuts
    std::set<RasterCache::Key> ordered;
    const auto orderDrawing = [&](const std::shared_ptr<const Drawing>& drawing, const Matrix& matrix) {
        const DrawingPlan plan = planner_.planFor(drawing, matrix);
        if (cache_.use(plan.key) == nullptr && ordered.insert(plan.key).second) {
            orders.push_back({plan.key, orderFor(*drawing, scaling(plan.scale), plan.area)});
        }
    };
    struct Baking {
        std::shared_ptr<const Scenery> scenery;
        Point scale;
        Tile tile;
    };
    std::vector<Baking> bakings;
    const DisplayItem* floor = nullptr;  // the first scenery shown, which the view scrolls over
    const auto orderTile = [&](const std::shared_ptr<const Scenery>& scenery, Point scale, const Tile& tile) {
        if (cache_.use(tile.key) != nullptr || !ordered.insert(tile.key).second) return;
        // The helpers are at it already, and nearly done.
        if (ahead_.await(tile.key, cache_)) return;
        bakings.push_back({scenery, scale, tile});
        for (const Scenery::Piece& piece : scenery->pieces()) {
            const PiecePlan plan = RasterPlanner::planFor(piece, scale, tile.area);
            if (plan.whole) orderDrawing(piece.drawing, plan.matrix);
            if (plan.cut) {
                const std::size_t sheet = cuts.add(*plan.cut);
                if (sheet == cutOrders.size())
                    cutOrders.push_back({plan.cut->key, orderFor(*piece.drawing, plan.matrix, {}), {}, true});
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
                // Letters are set on this thread only, and before painting, which may share out the picture.
                cache_.get(planner_.keyFor(*text, item.matrix), [&] { return typeset(*text, item.matrix); });
            } else if (const auto* scenery = std::get_if<std::shared_ptr<const Scenery>>(&item.content)) {
                const SceneryPlan plan = planner_.planFor(*scenery, item, area, cache_);
                for (const Tile& tile : plan.shown) orderTile(*scenery, plan.scale, tile);
                if (floor == nullptr) floor = &item;
            }
        }
    };
    double painted = 0;
    for (const Rect& area : areas) {
        visit(items, area);
        painted += area.width * area.height;
    }
    if (floor != nullptr) bakeAhead(*floor, painted >= planner_.pixels());
    if (orders.empty() && cutOrders.empty() && bakings.empty()) return;

    const std::size_t firstCut = orders.size();
    for (std::size_t i = 0; i < cutOrders.size(); ++i) {
        cutOrders[i].order.area = cuts.sheets()[i].area;
        orders.push_back(std::move(cutOrders[i]));
    }
    allocate(orders, bakings.size(), cache_);
    const std::vector<Sheet> sheets = sheetsOf(orders);
    workers_.run(sheets.size(), [&](std::size_t i) { rasteriseSheet(orders, sheets[i]); });
    MadeCuts madeCuts{cuts, {}};
    for (std::size_t i = 0; i < orders.size(); ++i) {
        Order& made = orders[i];
        if (i >= firstCut) {
            madeCuts.rasters.push_back({std::move(made.made), made.order.area});
        } else {
            cache_.get(made.key, [&] { return Raster{std::move(made.made), made.order.area}; });
        }
    }

    // The tiles are put together from rasters that all lie ready now.
    std::vector<std::vector<Layer>> layers;
    layers.reserve(bakings.size());
    for (const Baking& baking : bakings) {
        layers.push_back(layersOf(*baking.scenery, baking.scale, baking.tile.area, &madeCuts));
    }
    std::vector<Raster> baked(bakings.size());
    workers_.run(bakings.size(), [&](std::size_t i) { baked[i] = bake(layers[i], bakings[i].tile.area); });
    for (std::size_t i = 0; i < bakings.size(); ++i) {
        cache_.get(bakings[i].tile.key, [&] { return std::move(baked[i]); });
    }
    if (orders.size() > 1) malloc_trim(0);  // the helpers' heaps would otherwise keep what they parsed
}

}  // namespace rudi
