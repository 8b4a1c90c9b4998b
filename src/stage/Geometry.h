#pragma once

namespace rudi {

/// Everything is laid out on this design, which the window stretches to its own size.
constexpr double kStageWidth = 480;
constexpr double kStageHeight = 320;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    /// Boxes that only share an edge do not overlap, and an empty box overlaps nothing.
    bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom() && !empty() &&
               !other.empty();
    }
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales, then turns clockwise by `degrees`, both about `pivot`, then moves by `offset`.
    static Matrix of(Point offset, Point scale, double degrees = 0, Point pivot = {});

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box round the mapped box.
    Rect apply(const Rect& box) const;
    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const;
    bool invertible() const { return a * d != b * c; }
    Matrix inverse() const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace rudi
