/*
 * Ties Cairo surfaces and contexts to their destroy functions, and hands the stage's matrices,
 * boxes and colours on to Cairo.
 */
#pragma once

#include <cairo.h>

#include <cmath>

#include "platform/Owned.h"
#include "stage/Geometry.h"
#include "stage/Text.h"

namespace rudi {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

inline void transform(cairo_t* cr, const Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    // Cairo applies `m` to coordinates before the transformation already set, so nested calls go
    // from the outermost inwards.
    cairo_transform(cr, &matrix);
}

inline void addRectangle(cairo_t* cr, const Rect& box) {
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
}

inline void setColor(cairo_t* cr, Color color, double alpha = 1) {
    // The shift binds before the mask: 0xFF8000 gives 1, about 0.5 and 0, and bits above the low
    // 24 are ignored.
    const auto channel = [color](unsigned shift) { return (color >> shift & 0xffU) / 255.0; };
    cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), alpha);
}

/// The smallest box of whole pixels round `box`.
inline Rect wholePixels(const Rect& box) {
    const double left = std::floor(box.x);
    const double top = std::floor(box.y);
    // Sizes are taken from the rounded edges: x 1.5 and width 2 span 1 to 4, so 3, where rounding
    // the width alone would lose a column.
    return {left, top, std::ceil(box.right()) - left, std::ceil(box.bottom()) - top};
}

}  // namespace rudi
