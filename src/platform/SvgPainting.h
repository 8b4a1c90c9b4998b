#pragma once

#include "platform/Cairo.h"
#include "stage/Drawing.h"

namespace rudi {

/// All that rasterising a drawing needs. It is taken from the drawing on the game's thread; the rasterising itself
/// may then run on any.
struct RasterOrder {
    std::string elements;
    Color tint = 0;
    double tintAmount = 0;
    std::string file;  ///< for messages
    Matrix matrix;
    Rect area;
};

RasterOrder orderFor(const Drawing& drawing, const Matrix& matrix, const Rect& area);

/// Marks the calling thread as one that rasterises ahead of need, for as long as the returned guard lives: where
/// drawings wait to be parsed, those of the other threads go first.
class WorkingAhead {
public:
    WorkingAhead();
    ~WorkingAhead();
    WorkingAhead(const WorkingAhead&) = delete;
    WorkingAhead& operator=(const WorkingAhead&) = delete;

private:
    bool before_;
};

/// A transparent surface of the area's size.
Surface blankSurface(const Rect& area);

/// Paints the pixels `area` of a drawing that `matrix` maps into pixel coordinates, onto a surface of that size.
void rasterise(const RasterOrder& order, cairo_surface_t* pixels);

inline Surface rasterise(const Drawing& drawing, const Matrix& matrix, const Rect& area) {
    Surface pixels = blankSurface(area);
    rasterise(orderFor(drawing, matrix, area), pixels.get());
    return pixels;
}

}  // namespace rudi
