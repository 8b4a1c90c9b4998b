/*
 * Works out the boxes that wall in walkable ground. enclose lays a grid over the ground, finds the
 * cells just outside it, lists the largest boxes that fit outside and picks a few that cover all
 * those cells. The other two functions take finished boxes: one closes narrow gaps beside a box,
 * the other raises the number of boxes without changing the area they cover.
 */
#include "clips/Floor/Walls.h"

#include <algorithm>
#include <cmath>

namespace rudi::floors {
namespace {

// How far the grid reaches past the walkable bounds. Without this margin, ground at the edge of
// the grid would have no cells beside it to become wall.
constexpr double kOuterThickness = 40;

struct Cell {
    int column = 0;
    int row = 0;
};

/// A box that could be a wall, and which of the cells that need one it covers.
struct Candidate {
    Rect box;
    std::vector<std::size_t> covers;
};

// Finds the cells outside the region that share an edge with a cell inside. Touching at a corner
// does not count, so corners may stay uncovered. Cells one step beyond the grid are asked about
// too, and `inside` has to answer for them.
std::vector<Cell> borderCells(const Region& region, std::span<const Rect> mouths) {
    std::vector<Cell> border;
    for (int row = 0; row < region.rows(); ++row) {
        for (int column = 0; column < region.columns(); ++column) {
            if (region.inside(column, row)) continue;
            if (!region.inside(column - 1, row) && !region.inside(column + 1, row) && !region.inside(column, row - 1) &&
                !region.inside(column, row + 1)) {
                continue;
            }
            const Point centre = region.cell(column, row).centre();
            if (std::none_of(mouths.begin(), mouths.end(), [&](const Rect& mouth) { return mouth.contains(centre); })) {
                border.push_back({column, row});
            }
        }
    }
    return border;
}

/// Every box outside the region that cannot grow in any direction.
std::vector<Rect> largestBoxes(const Region& region) {
    // Sweeps down the rows, keeping for each column the number of outside cells stacked up to the
    // current row. Each height is then widened as far as its neighbours are at least as tall:
    // heights 2 1 2 give two boxes one column wide and two high, and one that is three wide and
    // one high.
    std::vector<Rect> boxes;
    std::vector<int> heights(region.columns());
    for (int row = 0; row < region.rows(); ++row) {
        for (int column = 0; column < region.columns(); ++column) {
            heights[column] = region.inside(column, row) ? 0 : heights[column] + 1;
        }
        for (int column = 0; column < region.columns(); ++column) {
            const int height = heights[column];
            int left = column;
            while (left > 0 && heights[left - 1] > height) --left;
            // An equal height on the left means that the same box was already found from that
            // column.
            if (height == 0 || (left > 0 && heights[left - 1] == height)) continue;
            int right = column;
            while (right + 1 < region.columns() && heights[right + 1] >= height) ++right;
            // A box that could still grow downwards is left out here; a lower row reports it at
            // its full height.
            bool rests = row + 1 == region.rows();
            for (int below = left; below <= right && !rests; ++below) rests = region.inside(below, row + 1);
            if (rests) boxes.push_back(region.cell(left, row - height + 1).united(region.cell(right, row)));
        }
    }
    return boxes;
}

/// Takes the box that covers most, again and again, counting a cell the more the fewer boxes can cover it. Then drops
/// the boxes that later ones have made needless.
std::vector<Rect> chooseCover(const std::vector<Candidate>& candidates, std::size_t cellCount) {
    // For each cell, how many candidates could cover it.
    std::vector<double> choices(cellCount);
    for (const Candidate& candidate : candidates) {
        for (const std::size_t cell : candidate.covers) ++choices[cell];
    }
    std::vector<int> covered(cellCount);
    std::vector<const Candidate*> chosen;
    for (;;) {
        const Candidate* best = nullptr;
        double bestWorth = 0;
        for (const Candidate& candidate : candidates) {
            double worth = 0;
            for (const std::size_t cell : candidate.covers) {
                // A cell with a single choice is worth 1000, which pulls the unavoidable boxes to
                // the front; one with four choices is worth 0.25. Cells already covered add
                // nothing.
                if (covered[cell] == 0) worth += choices[cell] == 1 ? 1000 : 1 / choices[cell];
            }
            if (worth > bestWorth) best = &candidate, bestWorth = worth;
        }
        // No candidate covers anything new. Each earlier round covered at least one more cell, so
        // the loop must come to this point.
        if (best == nullptr) break;
        for (const std::size_t cell : best->covers) ++covered[cell];
        chosen.push_back(best);
    }
    std::vector<Rect> boxes;
    for (const Candidate* candidate : chosen) {
        const auto& cells = candidate->covers;
        // A box stays if some cell has no other cover. A dropped box gives back its counts at
        // once, so that of two boxes over the same cells the second is kept.
        if (std::any_of(cells.begin(), cells.end(), [&](std::size_t cell) { return covered[cell] == 1; })) {
            boxes.push_back(candidate->box);
        } else {
            for (const std::size_t cell : cells) --covered[cell];
        }
    }
    return boxes;
}

}  // namespace

std::vector<Rect> enclose(std::span<const Region::Stroke> walkable, std::span<const Rect> mouths) {
    // Cuts that come first take nothing away; they only put their edges into the grid.
    std::vector<Region::Stroke> strokes{{Region(walkable).bounds().grown(kOuterThickness), false}};
    // With the edges of the mouths in the grid, no cell lies partly in a mouth, and testing its
    // centre is enough.
    for (const Rect& mouth : mouths) strokes.push_back({mouth, false});
    strokes.insert(strokes.end(), walkable.begin(), walkable.end());
    const Region region(strokes);

    std::vector<Point> border;
    for (const Cell& cell : borderCells(region, mouths)) border.push_back(region.cell(cell.column, cell.row).centre());
    std::vector<Candidate> candidates;
    for (const Rect& box : largestBoxes(region)) {
        Candidate& candidate = candidates.emplace_back(Candidate{box, {}});
        for (std::size_t i = 0; i < border.size(); ++i) {
            if (box.contains(border[i])) candidate.covers.push_back(i);
        }
    }
    return chooseCover(candidates, border.size());
}

Rect withoutCracks(Rect solid, std::span<const Rect> others) {
    // The span of the walker's sensors, and a stride.
    constexpr double kLeastWidth = 42;
    constexpr double kLeastHeight = 34;
    // Neighbours are judged against the box as it came in, so one stretch cannot set off another.
    const Rect alone = solid;
    const Rect wide{alone.x - kLeastWidth, alone.y, alone.width + 2 * kLeastWidth, alone.height};
    const Rect tall{alone.x, alone.y - kLeastHeight, alone.width, alone.height + 2 * kLeastHeight};
    for (const Rect& other : others) {
        if (other.overlaps(alone)) continue;
        if (other.overlaps(wide)) {
            // Uniting with a strip one unit wide inside the neighbour makes the two overlap. A box
            // from x 0 to 100 beside one that starts at 130 grows to 131, within its own rows.
            const double x = other.x < alone.x ? other.right() - 1 : other.x;
            solid = solid.united({x, alone.y, 1, alone.height});
        } else if (other.overlaps(tall)) {
            const double y = other.y < alone.y ? other.bottom() - 1 : other.y;
            solid = solid.united({alone.x, y, alone.width, 1});
        }
    }
    return solid;
}

void splitInto(std::vector<Rect>& boxes, std::size_t count) {
    const auto length = [](const Rect& box) { return std::max(box.width, box.height); };
    while (!boxes.empty() && boxes.size() < count) {
        // `first` points into the vector, so it must not be used after the push_back below, which
        // may move the boxes.
        Rect& first = *std::max_element(boxes.begin(), boxes.end(),
                                        [&](const Rect& a, const Rect& b) { return length(a) < length(b); });
        // Rounded down, with the rest going to the second box: a length of 101 becomes 50 and 51.
        const double half = std::floor(length(first) / 2);
        Rect second = first;
        if (first.width > first.height) {
            first.width = half, second.x += half, second.width -= half;
        } else {
            first.height = half, second.y += half, second.height -= half;
        }
        boxes.push_back(second);
    }
}

}  // namespace rudi::floors
