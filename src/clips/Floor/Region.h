#pragma once

#include <span>
#include <vector>

#include "stage/Geometry.h"

namespace rudi::floors {

/// A closed line, with what it encloses on its right hand.
using Loop = std::vector<Point>;

/// A part of the plane, made by adding and cutting rectangles and kept as a grid through all their edges.
class Region {
public:
    struct Stroke {
        Rect box;
        bool adds = true;
    };

    Region() = default;
    /// Later strokes lie over earlier ones.
    explicit Region(std::span<const Stroke> strokes);

    Rect bounds() const;
    bool contains(Point p) const;
    bool overlaps(const Rect& box) const;
    /// The stretch of the region through `p` from west to east, or from north to south, as a box without thickness.
    Rect rowThrough(Point p) const;
    Rect columnThrough(Point p) const;
    /// All that the region passes over as it moves by `dy`.
    Region swept(double dy) const;
    /// The corners of its edge: clockwise round the outside, the other way round each hole.
    std::vector<Loop> outline() const;

    // The grid. Cells beyond it are outside.

    int columns() const { return static_cast<int>(xs_.size()) - 1; }
    int rows() const { return static_cast<int>(ys_.size()) - 1; }
    bool inside(int column, int row) const;
    Rect cell(int column, int row) const;

private:
    std::vector<double> xs_;
    std::vector<double> ys_;
    std::vector<char> cells_;
};

}  // namespace rudi::floors
