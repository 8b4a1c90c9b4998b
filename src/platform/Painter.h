#pragma once

#include <span>

#include "platform/RasterCache.h"
#include "platform/Typesetter.h"
#include "stage/DisplayList.h"

namespace rudi {

/// Paints display items from rasters, which it makes at the size they are shown at and keeps for the next frames.
class Painter {
public:
    /// `zoom` is the pixels to a unit of the design; `pixels` is how many the picture has.
    Painter(Point zoom, double pixels);

    /// Paints those of the items that reach into `area`.
    void paint(cairo_t* cr, std::span<const DisplayItem> items, const Rect& area);
    std::size_t cachedBytes() const { return cache_.bytes(); }

private:
    Point rasterScale(const Matrix& matrix) const;
    void paintGroup(cairo_t* cr, const DisplayItem& group, std::span<const DisplayItem> members, const Rect& area);
    void paintDrawing(cairo_t* cr, const std::shared_ptr<const Drawing>& drawing, const Matrix& matrix, double alpha);
    void paintText(cairo_t* cr, const Text& text, const Matrix& matrix, double alpha);
    void paintScenery(cairo_t* cr, const std::shared_ptr<const Scenery>& scenery, const DisplayItem& item,
                      const Rect& area);
    Raster bakeTile(const Scenery& scenery, Point scale, const Rect& tile);

    Point zoom_;
    double pixels_;
    RasterCache cache_;
    Typesetter typesetter_;
};

}  // namespace rudi
