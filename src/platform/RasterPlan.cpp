#include "platform/RasterPlan.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace rudi {
namespace {

constexpr double kBakedAhead = 120;  // in units of the design: a dozen steps of the walker
// Likewise, all round the view, for a turn or the first step: with twice as much, a third of the tiles baked ahead on
// a walk across a floor were never shown.
constexpr double kBakedAround = 16;
constexpr double kLargestRaster = 4;          // in whole pictures; anything larger is stretched
constexpr double kLargestSprite = 320 * 320;  // in pixels; a larger piece of scenery is rasterised tile by tile
// The most pixels that one sheet of cuts covers: a square of the terrain, which four tiles share.
constexpr double kLargestSheet = 4 * kTileSize * kTileSize;

bool nearlyWhole(double value) {
    return std::abs(value - std::round(value)) < 1e-6;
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

std::string keyOf(const Text& text) {
    const TextFormat& f = text.format;
    std::ostringstream key;
    key << static_cast<int>(f.font) << static_cast<int>(f.align) << static_cast<int>(f.valign) << f.bold << f.italic
        << f.shrink << f.size << ' ' << f.color << ' ' << f.outline << ' ' << f.width << ' ' << f.height << ' '
        << text.words;
    return std::move(key).str();
}

}  // namespace

Matrix scaling(Point scale) {
    return {.a = scale.x, .d = scale.y};
}

Matrix placing(const Matrix& matrix, Point scale) {
    const Matrix m = matrix * scaling({1 / scale.x, 1 / scale.y});
    const auto unit = [](double value) { return std::abs(std::abs(value) - 1) < 1e-5; };
    if (m.b != 0 || m.c != 0 || !unit(m.a) || !unit(m.d)) return m;
    return {.a = std::round(m.a), .d = std::round(m.d), .tx = std::floor(m.tx + 0.5), .ty = std::floor(m.ty + 0.5)};
}

/// A scale that someone chose, a multiple of 0.05, is rasterised exactly. Any other is most likely passing by in an
/// animation, and shares the raster of the next step up.
Point RasterPlanner::rasterScale(const Matrix& matrix) const {
    const Matrix design = scaling({1 / zoom_.x, 1 / zoom_.y}) * matrix;
    const auto step = [](double scale) {
        if (scale > 0.01 && nearlyWhole(scale * 20)) return std::round(scale * 20) / 20;
        return std::exp2(std::max(-8.0, std::ceil(std::log2(scale) * 2 - 0.1)) / 2);
    };
    return {step(std::hypot(design.a, design.b)) * zoom_.x, step(std::hypot(design.c, design.d)) * zoom_.y};
}

/// A mirrored piece, a foe facing left, gets a raster of its own that is mirrored already, so that it is placed
/// unmirrored: cairo copies a piece at one to one many times faster than it samples one that is flipped. Turned ones
/// are mirrored too, so that a foe that sways and stands still shares one raster.
DrawingPlan RasterPlanner::planFor(const std::shared_ptr<const Drawing>& drawing, const Matrix& matrix) const {
    const Rect& bounds = drawing->bounds();
    Point scale = rasterScale(matrix);
    if (matrix.a * matrix.d - matrix.b * matrix.c < 0) scale.x = -scale.x;
    while (std::abs(bounds.width * scale.x * bounds.height * scale.y) > kLargestRaster * pixels_)
        scale = {scale.x / 2, scale.y / 2};
    return {{drawing, scale.x, scale.y}, scale, wholePixels(scaling(scale).apply(bounds))};
}

Matrix RasterPlanner::placementOf(const DisplayItem& item) const {
    if (const auto* drawing = std::get_if<std::shared_ptr<const Drawing>>(&item.content)) {
        return placing(item.matrix, planFor(*drawing, item.matrix).scale);
    }
    if (std::holds_alternative<Text>(item.content) ||
        std::holds_alternative<std::shared_ptr<const Scenery>>(item.content)) {
        return placing(item.matrix, rasterScale(item.matrix));
    }
    return item.matrix;
}

RasterCache::Key RasterPlanner::keyFor(const Text& text, const Matrix& matrix) const {
    const Point scale = rasterScale(matrix);
    return {.scaleX = scale.x, .scaleY = scale.y, .text = keyOf(text)};
}

SceneryPlan RasterPlanner::planFor(const std::shared_ptr<const Scenery>& scenery, const DisplayItem& item,
                                   const Rect& area, const RasterCache& cache, Point heading) const {
    SceneryPlan plan{.scale = rasterScale(item.matrix)};
    plan.placed = placementOf(item);
    const Rect wanted = plan.placed.inverse().apply(area.intersected(item.bounds.grown(1)));
    plan.middle = wanted.centre();
    const auto keyOfTile = [&](const Rect& tile) {
        return RasterCache::Key{scenery,
                                plan.scale.x,
                                plan.scale.y,
                                static_cast<int>(tile.x / kTileSize),
                                static_cast<int>(tile.y / kTileSize),
                                {},
                                true};
    };
    bool baking = false;
    for (const Rect& tile : tilesOver(wanted)) {
        plan.shown.push_back({keyOfTile(tile), tile});
        baking = baking || !cache.has(plan.shown.back().key);
    }
    // Scrolling brings a whole row of tiles into view at once, so they are baked ahead, while the walker heads there:
    // far the way that the view goes, and a little way all round, for a turn or the first step.
    if (baking || area.width * area.height < pixels_) return plan;
    Rect ahead = wanted.grown(kBakedAround * plan.scale.x);
    if (const double speed = std::hypot(heading.x, heading.y); speed > 0) {
        const double far = kBakedAhead * plan.scale.x / speed;
        ahead = ahead.united({wanted.x + heading.x * far, wanted.y + heading.y * far, wanted.width, wanted.height});
    }
    for (const Rect& tile : tilesOver(ahead)) {
        if (!cache.has(keyOfTile(tile))) plan.ahead.push_back({keyOfTile(tile), tile});
    }
    return plan;
}

/// A piece of scenery small enough is rasterised whole, and shared by all tiles and floors that show it; a larger one
/// only where it crosses the tile.
PiecePlan RasterPlanner::planFor(const Scenery::Piece& piece, Point scale, const Rect& tile) {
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
        plan.cut =
            Tile{{.source = piece.drawing, .scaleX = scale.x, .scaleY = scale.y, .text = std::move(where).str()}, area};
    }
    return plan;
}

std::size_t CutSheets::add(const Tile& cut) {
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        if (sheets_[i].key != cut.key) continue;
        const Rect both = sheets_[i].area.united(cut.area);
        if (both.width * both.height > kLargestSheet) continue;
        sheets_[i].area = both;
        return i;
    }
    sheets_.push_back(cut);
    return sheets_.size() - 1;
}

std::size_t CutSheets::find(const Tile& cut) const {
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        if (sheets_[i].key == cut.key && sheets_[i].area.intersected(cut.area) == cut.area) return i;
    }
    throw std::logic_error("a cut that no sheet holds");
}

void allocate(std::vector<Order>& orders, std::size_t tiles, RasterCache& cache) {
    std::size_t bytes = tiles * RasterCache::bytesFor({0, 0, kTileSize, kTileSize});
    for (const Order& order : orders) bytes += RasterCache::bytesFor(order.order.area);
    cache.makeRoom(bytes);
    for (Order& order : orders) order.made = blankSurface(order.order.area);
}

}  // namespace rudi
