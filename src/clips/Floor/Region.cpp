/*
 * Paints strokes onto an uneven grid whose lines run through the edges of all boxes, so that each
 * cell lies wholly inside or outside. Points are found by binary search in the sorted lines, and
 * `inside` answers for any cell, even one off the grid. The queries, `swept` and `outline` all
 * build on that.
 */
#include "clips/Floor/Region.h"

#include <algorithm>
#include <map>
#include <utility>

namespace rudi::floors {
namespace {

void sortUnique(std::vector<double>& lines) {
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
}

/// The cell that begins at or before `value`; -1 ahead of the grid.
int cellAt(const std::vector<double>& lines, double value) {
    return static_cast<int>(std::upper_bound(lines.begin(), lines.end(), value) - lines.begin()) - 1;
}

Loop cornersOf(const Loop& points) {
    Loop corners;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point before = points[(i + points.size() - 1) % points.size()];
        const Point after = points[(i + 1) % points.size()];
        // Edges run only along the axes, so a point whose neighbours share an x or a y lies on a
        // straight run and is dropped.
        if (before.x != after.x && before.y != after.y) corners.push_back(points[i]);
    }
    return corners;
}

}  // namespace

Region::Region(std::span<const Stroke> strokes) {
    // Without lines, columns() and rows() are both -1, and their product would make one cell.
    if (strokes.empty()) return;
    for (const auto& [box, adds] : strokes) {
        xs_.insert(xs_.end(), {box.x, box.right()});
        ys_.insert(ys_.end(), {box.y, box.bottom()});
    }
    sortUnique(xs_);
    sortUnique(ys_);
    cells_.resize(columns() * rows());
    // Cells start as outside and are painted in order. Adding x 0 to 30 and then cutting 10 to 20
    // leaves the cells 1, 0, 1.
    for (const auto& [box, adds] : strokes) {
        const int left = cellAt(xs_, box.x);
        const int right = cellAt(xs_, box.right());
        for (int row = cellAt(ys_, box.y); ys_[row] < box.bottom(); ++row) {
            std::fill_n(cells_.begin() + row * columns() + left, right - left, adds);
        }
    }
}

// Cutting strokes count as well, so this may be larger than the region itself.
Rect Region::bounds() const {
    if (cells_.empty()) return {};
    return {xs_.front(), ys_.front(), xs_.back() - xs_.front(), ys_.back() - ys_.front()};
}

bool Region::inside(int column, int row) const {
    return column >= 0 && row >= 0 && column < columns() && row < rows() && cells_[row * columns() + column] != 0;
}

// Unlike `inside`, this needs a cell of the grid, since it reads the lines on both sides.
Rect Region::cell(int column, int row) const {
    return {xs_[column], ys_[row], xs_[column + 1] - xs_[column], ys_[row + 1] - ys_[row]};
}

bool Region::contains(Point p) const {
    return inside(cellAt(xs_, p.x), cellAt(ys_, p.y));
}

// A box that merely touches the region's edge does not overlap it.
bool Region::overlaps(const Rect& box) const {
    const int left = std::max(0, cellAt(xs_, box.x));
    for (int row = std::max(0, cellAt(ys_, box.y)); row < rows() && ys_[row] < box.bottom(); ++row) {
        for (int column = left; column < columns() && xs_[column] < box.right(); ++column) {
            if (inside(column, row)) return true;
        }
    }
    return false;
}

Rect Region::rowThrough(Point p) const {
    if (!contains(p)) return {p.x, p.y};
    const int row = cellAt(ys_, p.y);
    // `end` stops one past the last cell, and there is always a line at that index, because a grid
    // has one more line than cells.
    int first = cellAt(xs_, p.x);
    int end = first;
    while (inside(first - 1, row)) --first;
    while (inside(end, row)) ++end;
    return {xs_[first], p.y, xs_[end] - xs_[first], 0};
}

Rect Region::columnThrough(Point p) const {
    if (!contains(p)) return {p.x, p.y};
    const int column = cellAt(xs_, p.x);
    int first = cellAt(ys_, p.y);
    int end = first;
    while (inside(column, first - 1)) --first;
    while (inside(column, end)) ++end;
    return {p.x, ys_[first], 0, ys_[end] - ys_[first]};
}

Region Region::swept(double dy) const {
    std::vector<Stroke> strokes;
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            // Only the first cell of each run goes on; its stroke covers the run's whole width.
            if (!inside(column, row) || inside(column - 1, row)) continue;
            const Rect first = cell(column, row);
            const double width = rowThrough(first.centre()).width;
            // With y 100, height 50 and `dy` -30, the stroke runs from 70 to 150; with `dy` 30,
            // from 100 to 180.
            strokes.push_back({{first.x, first.y + std::min(dy, 0.0), width, first.height + std::max(dy, -dy)}});
        }
    }
    return Region(strokes);
}

std::vector<Loop> Region::outline() const {
    using Node = std::pair<int, int>;
    // Each side between inside and outside becomes an edge directed clockwise round its cell.
    // Where two cells meet only at a corner, two edges begin at one node, hence the multimap.
    std::multimap<Node, Node> edges;
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            if (!inside(column, row)) continue;
            if (!inside(column, row - 1)) edges.insert({{column, row}, {column + 1, row}});
            if (!inside(column + 1, row)) edges.insert({{column + 1, row}, {column + 1, row + 1}});
            if (!inside(column, row + 1)) edges.insert({{column + 1, row + 1}, {column, row + 1}});
            if (!inside(column - 1, row)) edges.insert({{column, row + 1}, {column, row}});
        }
    }
    std::vector<Loop> loops;
    while (!edges.empty()) {
        Loop points;
        // Follows each edge to one that begins where it ends, and stops back at the start, where
        // none is left. The nodes are copied out before the erase, which invalidates the iterator.
        for (auto edge = edges.begin(); edge != edges.end();) {
            const auto [from, to] = *edge;
            points.push_back({xs_[from.first], ys_[from.second]});
            edges.erase(edge);
            edge = edges.find(to);
        }
        loops.push_back(cornersOf(points));
    }
    return loops;
}

}  // namespace rudi::floors
