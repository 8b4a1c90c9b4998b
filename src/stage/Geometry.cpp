/*
 * Combines boxes, and builds, chains and inverts affine maps. Matrix::of and Matrix::inverse both
 * settle the linear part first, then push a point through it while the translation is still zero
 * to find the translation.
 */
#include "stage/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rudi {

// An empty box adds nothing, not even its position, so a union can start from a default Rect.
Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    if (!overlaps(other)) return {};
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

Matrix Matrix::of(Point offset, Point scale, double degrees, Point pivot) {
    Matrix m{.a = scale.x, .d = scale.y};
    if (degrees != 0) {
        const double sine = std::sin(degrees * std::numbers::pi / 180);
        const double cosine = std::cos(degrees * std::numbers::pi / 180);
        m = {.a = cosine * scale.x, .b = sine * scale.x, .c = -sine * scale.y, .d = cosine * scale.y};
    }
    // Scaling by 2 takes a pivot at (10, 0) to (20, 0), so tx becomes offset.x - 10 and the pivot
    // itself moves by the offset alone.
    const Point turned = m.apply(pivot);
    m.tx = offset.x + (pivot.x - turned.x);
    m.ty = offset.y + (pivot.y - turned.y);
    return m;
}

// Negative reaches of the two edges shift the corner, so a mirrored box keeps a positive size: a =
// -1 and width 10 move the left side by -10.
Rect Matrix::apply(const Rect& box) const {
    const Point corner = apply(Point{box.x, box.y});
    const Point across{a * box.width, b * box.width};
    const Point down{c * box.height, d * box.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

// Needs invertible() to hold, since it divides by the determinant.
Matrix Matrix::inverse() const {
    const double determinant = a * d - b * c;
    Matrix m{.a = d / determinant, .b = -b / determinant, .c = -c / determinant, .d = a / determinant};
    const Point origin = m.apply(Point{-tx, -ty});
    m.tx = origin.x;
    m.ty = origin.y;
    return m;
}

}  // namespace rudi
