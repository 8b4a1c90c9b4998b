#pragma once

#include <exception>
#include <future>
#include <map>
#include <optional>
#include <span>

#include "platform/RasterCache.h"
#include "platform/SvgPainting.h"
#include "platform/Typesetter.h"
#include "stage/DisplayList.h"

namespace rudi {

/// Paints display items from rasters, which it makes at the size they are shown at and keeps for the next frames.
class Painter {
public:
    /// `zoom` is the pixels to a unit of the design; `pixels` is how many the picture has.
    Painter(Point zoom, double pixels);

    /// Makes, several at a time, the rasters that painting the items into `areas` needs and has not kept. A new screen
    /// needs dozens at once.
    void prepare(std::span<const DisplayItem> items, std::span<const Rect> areas);

    /// Paints those of the items that reach into `area`.
    void paint(cairo_t* cr, std::span<const DisplayItem> items, const Rect& area);
    std::size_t cachedBytes() const { return cache_.bytes(); }

private:
    /// A raster that painting will need.
    struct Plan {
        RasterCache::Key key;
        Point scale;
        Rect area;
    };
    struct Tile {
        RasterCache::Key key;
        Rect area;
    };
    /// The tiles that show a piece of scenery now, and those to bake ahead.
    struct SceneryPlan {
        Point scale;
        Matrix placed;
        std::vector<Tile> shown;
        std::vector<Tile> ahead;
    };
    /// How a piece of scenery goes into a tile: whole, cut to the tile, or not at all.
    struct PiecePlan {
        Matrix matrix;
        bool whole = false;
        std::optional<Tile> cut;
    };
    struct Order {
        RasterCache::Key key;
        RasterOrder order;
        Surface made;
        bool cut = false;  ///< for one tile only, and not kept
    };
    /// A raster as it goes into a tile. It holds the pixels itself, so that the cache may drop them meanwhile.
    struct Layer {
        Raster raster;
        Matrix placed;
        double alpha = 1;
    };

    Plan planFor(const std::shared_ptr<const Drawing>& drawing, const Matrix& matrix) const;
    SceneryPlan planFor(const std::shared_ptr<const Scenery>& scenery, const DisplayItem& item, const Rect& area) const;
    static PiecePlan planFor(const Scenery::Piece& piece, Point scale, const Rect& tile);

    Point rasterScale(const Matrix& matrix) const;
    RasterCache::Key keyFor(const Text& text, const Matrix& matrix) const;
    void paintGroup(cairo_t* cr, const DisplayItem& group, std::span<const DisplayItem> members, const Rect& area);
    void paintDrawing(cairo_t* cr, const std::shared_ptr<const Drawing>& drawing, const Matrix& matrix, double alpha);
    void paintText(cairo_t* cr, const Text& text, const Matrix& matrix, double alpha);
    void paintScenery(cairo_t* cr, const std::shared_ptr<const Scenery>& scenery, const DisplayItem& item,
                      const Rect& area);
    /// `cuts` may hold rasters of the pieces that are cut to the tile, made beforehand.
    std::vector<Layer> layersOf(const Scenery& scenery, Point scale, const Rect& tile,
                                std::map<RasterCache::Key, Surface>* cuts);
    /// Safe on any thread.
    static Raster bake(const std::vector<Layer>& layers, const Rect& tile);

    Point zoom_;
    double pixels_;
    /// Tiles that helpers bake while the game goes on, because the walker is heading their way.
    struct Ahead {
        std::vector<RasterCache::Key> tiles;
        std::vector<Order> orders;  ///< the rasters they lacked, which the helpers make
        std::future<std::vector<Raster>> baked;
    };
    void bakeAhead(const Scenery& scenery, Point scale, std::span<const Tile> tiles);
    void allocate(std::vector<Order>& orders, std::size_t tiles);
    void takeAhead();

    RasterCache cache_;
    Typesetter typesetter_;
    std::optional<Ahead> ahead_;  ///< last, so that it is waited for before the rest goes
};

}  // namespace rudi
