/*
 * Searches a floor for the places that a walker can get to. The search spreads breadth first from
 * the arrivals, one grid of strides at a time, with GridMarks keeping it from visiting a place
 * twice and Neighbourhoods cutting down the walls tested at each step. Both public questions run
 * the same search and differ in the callback they pass: holds stops it at the first fitting place,
 * while waysOutReached lets it run dry and collects on the way.
 */
#include "screens/GameMap/Ground.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "stage/Clip.h"

namespace rudi {
namespace {

/// Whether `a` and `b` lie on one grid of strides, as every place does that steps and pushes lead to from either.
bool onOneGrid(Point a, Point b) {
    // The comparison is exact, so arrivals whose distance is off by a mere rounding error count as
    // two grids and are searched separately.
    return std::remainder(a.x - b.x, kStride) == 0 && std::remainder(a.y - b.y, kStride) == 0;
}

/// The places of `area` that lie on a grid of strides, one mark each. Most of a floor's picture is never walked on, so
/// the marks are kept in tiles that are made as the search comes to them.
class GridMarks {
public:
    // The origin is the first grid place at or after the area's corner. With a stride of 5, say,
    // onGrid.x 23 and area.x 1 give floor(22 / 5) = 4 strides back, so 3. It works for an onGrid
    // outside the area too.
    GridMarks(const Rect& area, Point onGrid)
        : origin_{onGrid.x - std::floor((onGrid.x - area.x) / kStride) * kStride,
                  onGrid.y - std::floor((onGrid.y - area.y) / kStride) * kStride},
          tileColumns_(static_cast<std::size_t>((area.right() - origin_.x) / kStride) / kTile + 1),
          tiles_(tileColumns_ * (static_cast<std::size_t>((area.bottom() - origin_.y) / kStride) / kTile + 1)) {}

    /// False if it was marked already. `place` lies in the area and on the grid.
    bool mark(Point place) {
        // Rounded rather than cut off, as a quotient a hair under a whole number would otherwise
        // land in the neighbouring cell.
        const auto column = static_cast<std::size_t>(std::lround((place.x - origin_.x) / kStride));
        const auto row = static_cast<std::size_t>(std::lround((place.y - origin_.y) / kStride));
        // Column 70 of row 3 falls in tile column 1 of tile row 0, at cell 3 * 64 + 6 = 198.
        std::vector<char>& tile = tiles_[row / kTile * tileColumns_ + column / kTile];
        if (tile.empty()) tile.resize(kTile * kTile);
        return std::exchange(tile[row % kTile * kTile + column % kTile], 1) == 0;
    }

private:
    static constexpr std::size_t kTile = 64;

    Point origin_;
    std::size_t tileColumns_;
    std::vector<std::vector<char>> tiles_;
};

}  // namespace

// Lists are appended row by row, columns_ to a row, and around relies on that order. A box goes
// into the list of every square that it comes within kMargin of, so the square from 0 to 80 also
// lists boxes that reach into -50 to 130.
Neighbourhoods::Neighbourhoods(std::span<const Rect> boxes) {
    for (const Rect& box : boxes) area_ = area_.united(box);
    area_ = area_.grown(kMargin);
    columns_ = static_cast<std::size_t>(area_.width / kSquare) + 1;
    for (double y = area_.y; y < area_.bottom(); y += kSquare) {
        for (std::size_t column = 0; column < columns_; ++column) {
            const Rect near = Rect{area_.x + kSquare * static_cast<double>(column), y, kSquare, kSquare}.grown(kMargin);
            std::vector<Rect>& list = lists_.emplace_back();
            for (const Rect& box : boxes) {
                if (box.overlaps(near)) list.push_back(box);
            }
        }
    }
}

// A place 170 right of and 90 below the area's corner is in column 2 of row 1, hence list columns_
// + 2. The span points into lists_ and lasts no longer than this object.
std::span<const Rect> Neighbourhoods::around(Point place) const {
    if (!area_.contains(place)) return {};
    return lists_[static_cast<std::size_t>((place.y - area_.y) / kSquare) * columns_ +
                  static_cast<std::size_t>((place.x - area_.x) / kSquare)];
}

// nearWalls_ reads the member obstacles_, not the parameter, which has been moved from by then.
// This needs obstacles_ to stay declared before nearWalls_.
Ground::Ground(const Rect& picture, Obstacles obstacles, const Clip& walker)
    : picture_(picture),
      obstacles_(std::move(obstacles)),
      sensors_(sensorsOf(walker)),
      body_(walker.localBounds()),
      nearWalls_(obstacles_.walls) {}

bool Ground::touches(Point place, std::span<const Rect> boxes) const {
    const Rect body = placedAt(body_, place);
    return std::ranges::any_of(boxes, [&](const Rect& box) { return box.overlaps(body); });
}

bool Ground::endsAWalk(Point place) const {
    return std::ranges::any_of(obstacles_.waysOut, [&](const WayOut& way) { return touches(place, {&way.box, 1}); });
}

bool Ground::feelsAWall(Point place) const {
    const Rect feelers[] = {sensors_.HITTOP, sensors_.HITBOTTOM, sensors_.HITLEFT, sensors_.HITRIGHT};
    const auto feels = [&](const Rect& box) {
        return std::ranges::any_of(feelers, [&](const Rect& feeler) { return placedAt(feeler, place).overlaps(box); });
    };
    return std::ranges::any_of(obstacles_.walls, feels) || (obstacles_.door && feels(*obstacles_.door));
}

// A place that the search reaches exactly counts even if a feeler there overlaps a wall. One
// between grid places can't be reached exactly, so it needs a reached place at most a stride away
// on each axis, and no wall felt.
bool Ground::holds(Point place, std::span<const Point> arrivals) const {
    if (!picture_.contains(place) || touches(place, obstacles_.guards)) return false;
    const bool clear = !feelsAWall(place);
    return walk(arrivals, place, [&](Point reached) {
        return reached == place ||
               (clear && std::abs(reached.x - place.x) <= kStride && std::abs(reached.y - place.y) <= kStride);
    });
}

std::vector<int> Ground::waysOutReached(std::span<const Point> arrivals) const {
    std::vector<int> climbs;
    // Without this, front() below would be called on an empty span.
    if (arrivals.empty()) return climbs;
    walk(arrivals, arrivals.front(), [&](Point reached) {
        for (const WayOut& way : obstacles_.waysOut) {
            if (std::ranges::find(climbs, way.climb) == climbs.end() && touches(reached, {&way.box, 1})) {
                climbs.push_back(way.climb);
            }
        }
        // Never satisfied, so that the whole ground is covered and no way out is missed.
        return false;
    });
    return climbs;
}

bool Ground::walk(std::span<const Point> arrivals, Point first, const std::function<bool(Point)>& found) const {
    // Those on the grid of `first` first, as a walker that stands on one of them is found at once.
    std::vector<Point> left(arrivals.begin(), arrivals.end());
    std::stable_partition(left.begin(), left.end(), [&](Point arrival) { return onOneGrid(arrival, first); });
    while (!left.empty()) {
        // A copy, because the partition below moves the elements about. It always matches itself,
        // so each round removes at least one arrival and the loop ends.
        const Point one = left.front();
        const auto others = std::stable_partition(left.begin(), left.end(), [&](Point p) { return onOneGrid(p, one); });
        if (walkOnOneGrid({left.begin(), others}, found)) return true;
        left.erase(left.begin(), others);
    }
    return false;
}

bool Ground::walkOnOneGrid(std::span<const Point> arrivals, const std::function<bool(Point)>& found) const {
    // The first arrival only fixes the grid here; if it lies outside the picture it is not walked
    // from.
    GridMarks seen(picture_, arrivals.front());
    std::vector<Point> places;
    for (const Point arrival : arrivals) {
        if (picture_.contains(arrival) && seen.mark(arrival)) places.push_back(arrival);
    }
    // places is both the queue and the record of what was reached. It grows inside the loop, hence
    // the index and the copy of the current place, which a reallocation would otherwise leave
    // dangling.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Point here = places[i];
        if (found(here)) return true;
        // Comes after found, so that a place touching stairs or the exit is still reported before
        // the walk ends there. The guard test matters for arrivals alone, since the steps below
        // never enter a guard's box.
        if (endsAWalk(here) || touches(here, obstacles_.guards) || touches(here, obstacles_.triggers)) continue;
        for (const Direction direction : {Direction::up, Direction::down, Direction::left, Direction::right}) {
            const Point next = walkStep(here, direction, sensors_, nearWalls_.around(here), obstacles_.door);
            // mark goes last: it needs a place inside the picture, and it must not mark one that a
            // guard rules out. A step that is pushed back to a known place adds nothing.
            if (picture_.contains(next) && !touches(next, obstacles_.guards) && seen.mark(next)) places.push_back(next);
        }
    }
    return false;
}

// number must be a valid index of the level's floors. A climb of 0 is treated like -1, with the
// arrival from above first.
std::vector<Point> arrivalsOn(const FieldState& state, int number, int climb) {
    const LevelFloor& plan = state.currentLevel.floors()[static_cast<std::size_t>(number)];
    std::vector<Point> arrivals;
    for (const std::optional<FloorPoint>& stairs :
         climb > 0 ? std::array{plan.fromBelow, plan.fromAbove} : std::array{plan.fromAbove, plan.fromBelow}) {
        if (stairs) arrivals.push_back({stairs->x, stairs->y});
    }
    for (const Landing& landing : state.landings) {
        if (landing.levelName == state.currentLevelName && landing.floor == number) arrivals.push_back(landing.place);
    }
    return arrivals;
}

}  // namespace rudi
