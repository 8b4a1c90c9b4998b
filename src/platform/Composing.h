#pragma once

#include <vector>

#include "platform/RasterCache.h"

namespace rudi {

/// Paints a raster, which `placed` maps from its pixels into the target's. `edge` pads a tile, so that no seam shows
/// where two meet.
void blit(cairo_t* cr, const Raster& raster, const Matrix& placed, double alpha,
          cairo_extend_t edge = CAIRO_EXTEND_NONE);

/// A raster as it goes into a tile. It holds the pixels itself, so that the cache may drop them meanwhile.
struct Layer {
    Raster raster;
    Matrix placed;
    double alpha = 1;
};

/// Puts a tile together from its layers. Safe on any thread.
Raster bake(const std::vector<Layer>& layers, const Rect& tile);

/// A transparent raster that covers `area`.
Raster blankRaster(const Rect& area);

}  // namespace rudi
