#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Text.h"

namespace rudi {

class DrawingSheets;

/// How a drawing is recoloured.
struct Paint {
    std::map<std::string, std::string> colors;  ///< by SVG class, or by the "#rrggbb" to swap
    Color tint = 0;
    double tintAmount = 0;

    bool plain() const { return colors.empty() && tintAmount == 0; }
};

/// A piece of SVG in its colours. It is put together and measured only when first needed.
class Drawing {
public:
    struct Source {
        std::string file;       ///< for messages
        std::string reference;  ///< into a sheet; empty for elements written in a description
        std::string elements;
    };

    Drawing(DrawingSheets& sheets, Source source, Paint paint, std::optional<Rect> bounds)
        : sheets_(sheets), source_(std::move(source)), paint_(std::move(paint)), bounds_(bounds) {}

    /// The elements with all the styles and definitions they need, ready to be put into an `<svg>`.
    std::string svg() const;
    const Rect& bounds() const;
    /// Whether the bounds are known, given or measured, so that `bounds` costs nothing.
    bool measured() const { return bounds_.has_value(); }
    /// Measures `elements`, which `svg()` gave, and keeps the bounds. `svg()` reads the library's sheets, so it is
    /// called on the game's thread; measuring may then go on on any, one thread to a drawing, as where a new screen's
    /// drawings are measured at once.
    void measure(const std::string& elements) const;
    const Paint& paint() const { return paint_; }
    const std::string& file() const { return source_.file; }

private:
    DrawingSheets& sheets_;
    Source source_;
    Paint paint_;
    mutable std::optional<Rect> bounds_;
};

/// Drawings that never move against one another, so that they can be baked together.
class Scenery {
public:
    struct Piece {
        std::shared_ptr<const Drawing> drawing;
        Matrix matrix;
        double alpha = 1;

        Rect bounds() const { return matrix.apply(drawing->bounds()); }
    };

    explicit Scenery(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}

    const std::vector<Piece>& pieces() const { return pieces_; }
    const Rect& bounds() const;

private:
    std::vector<Piece> pieces_;
    mutable std::optional<Rect> bounds_;
};

}  // namespace rudi
