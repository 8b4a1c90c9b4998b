#pragma once

#include "platform/Cairo.h"
#include "stage/Drawing.h"

namespace rudi {

/// The pixels `area` of a drawing that `matrix` maps into pixel coordinates.
Surface rasterise(const Drawing& drawing, const Matrix& matrix, const Rect& area);

}  // namespace rudi
