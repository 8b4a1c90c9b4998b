#pragma once

#include <memory>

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

/// A drawing parsed once, from which several areas are rasterised: the bands of a large raster, or the tiles that a
/// large piece of scenery crosses. Parsing a document costs about as much as drawing it, and a floor's pieces cross
/// many tiles. It serves one thread at a time, as the library's documents may not be shared.
class ParsedDrawing {
public:
    /// `reach`, in the pixels that the order's matrix maps to, holds every area that will be asked for.
    ParsedDrawing(const RasterOrder& order, const Rect& reach);
    ~ParsedDrawing();
    ParsedDrawing(const ParsedDrawing&) = delete;
    ParsedDrawing& operator=(const ParsedDrawing&) = delete;

    /// Paints the pixels `area` onto a surface of that size.
    void rasterise(const Rect& area, cairo_surface_t* pixels) const;

private:
    struct Document;

    std::unique_ptr<Document> document_;
    const RasterOrder& order_;
    Rect reach_;
};

/// Paints the pixels `area` of a drawing that `matrix` maps into pixel coordinates, onto a surface of that size.
void rasterise(const RasterOrder& order, cairo_surface_t* pixels);

/// How many documents have been parsed so far, on all threads, measuring and rasterising.
std::size_t documentsParsed();
/// How many times a parsed document has been drawn so far, on all threads. The library walks all of a document each
/// time, however little of it is asked for.
std::size_t documentsDrawn();

inline Surface rasterise(const Drawing& drawing, const Matrix& matrix, const Rect& area) {
    Surface pixels = blankSurface(area);
    rasterise(orderFor(drawing, matrix, area), pixels.get());
    return pixels;
}

}  // namespace rudi
