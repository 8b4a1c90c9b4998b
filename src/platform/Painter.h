#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/AheadBaker.h"
#include "platform/Composing.h"
#include "platform/RasterCache.h"
#include "platform/RasterPlan.h"
#include "platform/Typesetter.h"
#include "platform/Workers.h"
#include "stage/DisplayList.h"

namespace rudi {

/// Paints display items from rasters, which it makes at the size they are shown at and keeps for the next frames.
class Painter {
public:
    /// Whether other threads paint other bands of the picture at the same time.
    enum class Sharing { alone, shared };

    /// `zoom` is the pixels to a unit of the design; `picture` is the pixels painted.
    Painter(Point zoom, const Rect& picture);

    /// Makes, several at a time, the rasters that painting the items into `areas` needs and has not kept. A new screen
    /// needs dozens at once.
    void prepare(std::span<const DisplayItem> items, std::span<const Rect> areas);
    /// Measures the drawings several at a time, as a new screen brings dozens that have never been shown. One that
    /// cannot be measured is left to be measured where it is first needed, which tells why.
    void measure(std::span<const Drawing* const> drawings);
    /// Makes the rasters of `items`, a picture about to be shown in `area`, on helper threads while the game goes on.
    void foresee(std::vector<DisplayItem> items, const Rect& area) { ahead_.foresee(std::move(items), area, planner_); }

    /// Paints the boxes `areas` of `target` anew with the items that reach into them: a large picture in bands, on
    /// several threads at once.
    void paint(cairo_surface_t* target, std::span<const DisplayItem> items, std::span<const Rect> areas);
    std::size_t cachedBytes() const { return cache_.bytes(); }
    const RasterPlanner& planner() const { return planner_; }

private:
    /// Paints those of the items that reach into `area`. Shared, it only paints from rasters that are kept, and marks
    /// what it misses.
    void paintItems(cairo_t* cr, std::span<const DisplayItem> items, const Rect& area, Sharing sharing);
    void paintArea(cairo_surface_t* target, std::span<const DisplayItem> items, const Rect& area, Sharing sharing);
    void paintGroup(cairo_t* cr, const DisplayItem& group, std::span<const DisplayItem> members, const Rect& area,
                    Sharing sharing);
    void paintScenery(cairo_t* cr, const std::shared_ptr<const Scenery>& scenery, const DisplayItem& item,
                      const Rect& area, Sharing sharing);
    /// The raster kept under `key`; alone, it is made if it is not.
    const Raster* rasterFor(const RasterCache::Key& key, const std::function<Raster()>& make, Sharing sharing);
    Raster typeset(const Text& text, const Matrix& matrix);
    /// The sheets of cuts that a frame's tiles need, made.
    struct MadeCuts {
        const CutSheets& sheets;
        std::vector<Raster> rasters;  ///< by the sheets' numbers
    };
    /// `cuts` may hold the sheets of the pieces that are cut to the tile, made beforehand; without, they are made here.
    std::vector<Layer> layersOf(const Scenery& scenery, Point scale, const Rect& tile, const MadeCuts* cuts);
    void paintInBands(cairo_surface_t* target, std::span<const DisplayItem> items, std::span<const Rect> areas,
                      std::size_t bands);
    /// Counts the floor's tiles that the picture shows as used, and starts the helpers on those that the view is
    /// heading for, once all that it shows is kept: as the view scrolls, or all round a picture painted anew, as on a
    /// new screen, as soon as the helpers are free for it.
    void bakeAhead(const DisplayItem& floor, bool wholePicture);

    Rect picture_;
    RasterPlanner planner_;
    RasterCache cache_;
    Typesetter typesetter_;
    Workers workers_;
    std::atomic<bool> missed_ = false;  ///< by a band, of a raster that was not kept
    std::optional<Point> lastCorner_;   ///< where the picture's corner lay on the scenery, for the way the view goes
    bool aroundOwed_ = false;           ///< the tiles all round a picture painted anew are still to be made
    AheadBaker ahead_;                  ///< last, so that it is waited for before the rest goes
};

}  // namespace rudi
