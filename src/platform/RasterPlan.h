#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/RasterCache.h"
#include "platform/SvgPainting.h"
#include "stage/DisplayList.h"

namespace rudi {

/// Floors are baked into squares of this many pixels.
constexpr double kTileSize = 256;

/// A raster that painting will need: which, at what scale, and the pixels it covers in that scale.
struct DrawingPlan {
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
    Point middle;  ///< of what is shown, in the tiles' pixels
    std::vector<Tile> shown;
    std::vector<Tile> ahead;
};

/// How a piece of scenery goes into a tile: whole, cut to the tile, or not at all. A cut's key names the piece at its
/// matrix, which every tile that it crosses shares, and its area is the tile's part of it.
struct PiecePlan {
    Matrix matrix;
    bool whole = false;
    std::optional<Tile> cut;
};

/// The cuts of large pieces that a batch of tiles needs, gathered into sheets: each sheet is one raster of a piece
/// over the cuts of several tiles, up to a few tiles' worth. The SVG library walks the whole drawing however little
/// of it is asked for, so that a piece drawn for four tiles apart cost nearly four times what it costs drawn once.
class CutSheets {
public:
    /// The number of the sheet that holds `cut`: one of the same piece, grown to hold it, or a new one.
    std::size_t add(const Tile& cut);
    /// By number, each with its piece's key and the area that it covers.
    const std::vector<Tile>& sheets() const { return sheets_; }
    /// The number of the sheet that holds `cut`, which has been added.
    std::size_t find(const Tile& cut) const;

private:
    std::vector<Tile> sheets_;
};

/// A raster to be made, with its pixels, which may be filled on any thread.
struct Order {
    RasterCache::Key key;
    RasterOrder order;
    Surface made;
    bool cut = false;  ///< of a piece for some tiles only, and not kept
};

/// Works out which rasters the items of a picture need, at which scale, and where they go.
class RasterPlanner {
public:
    /// `zoom` is the pixels to a unit of the design; `pixels` is how many the picture has.
    RasterPlanner(Point zoom, double pixels) : zoom_(zoom), pixels_(pixels) {}

    double pixels() const { return pixels_; }
    Point rasterScale(const Matrix& matrix) const;
    DrawingPlan planFor(const std::shared_ptr<const Drawing>& drawing, const Matrix& matrix) const;
    RasterCache::Key keyFor(const Text& text, const Matrix& matrix) const;
    /// Tiles to bake ahead are planned only when all that is shown is kept already, the further the way that the
    /// view is `heading`, in the tiles' pixels from one frame to the next.
    SceneryPlan planFor(const std::shared_ptr<const Scenery>& scenery, const DisplayItem& item, const Rect& area,
                        const RasterCache& cache, Point heading = {}) const;
    static PiecePlan planFor(const Scenery::Piece& piece, Point scale, const Rect& tile);
    /// From the item's raster to the picture, as it is painted: a fill or a group as it stands.
    Matrix placementOf(const DisplayItem& item) const;

private:
    Point zoom_;
    double pixels_;
};

Matrix scaling(Point scale);
/// From a raster's pixels to the target's. A raster that lies pixel on pixel is snapped, so that it stays sharp.
Matrix placing(const Matrix& matrix, Point scale);

/// Gives the orders their pixels, after making room in the cache for them and for `tiles` tiles, so that a frame's
/// rasters do not all lie in memory beside a full cache.
void allocate(std::vector<Order>& orders, std::size_t tiles, RasterCache& cache);

}  // namespace rudi
