#pragma once

#include <span>
#include <vector>

#include "screens/GameMap/FieldState.h"
#include "screens/GameMap/Walking.h"

// Where a walker may stand on a floor, worked out by the field's own rule of movement. Places and boxes are in the
// floor's own coordinates.

namespace rudi {

/// The boxes near each square of the area that they cover, which spares a search testing all of them at every step.
class Neighbourhoods {
public:
    explicit Neighbourhoods(std::span<const Rect> boxes);

    /// Those that a walker at `place` can touch in one step and the pushes after it.
    std::span<const Rect> around(Point place) const;

private:
    static constexpr double kSquare = 80;
    static constexpr double kMargin = 50;  ///< the walker's size, a step and the pushes after it

    Rect area_;
    std::size_t columns_ = 0;
    std::vector<std::vector<Rect>> lists_;
};

/// A floor as a walker meets it.
///
/// Its ground is every place that a walker can walk to, by `walkStep`, from one of the floor's arrivals: each step
/// stays within the picture, and a walk ends where the walker touches stairs or the exit. The locked door counts as
/// open, since a floor's parts may be joined by nothing else; so a walker left behind a door whose key lies on its
/// far side counts as on the ground, and stays where it is.
class Ground {
public:
    /// `walker` is a walk clip, whose feelers and box count.
    Ground(const Rect& picture, std::span<const Rect> walls, std::vector<Rect> waysOut, const Clip& walker);

    /// Whether a walker may stand at `place`: it is a place of the ground reached from `arrivals`, or within a stride
    /// of one and clear of every wall, or it touches stairs or the exit, which take the walker at once. The search
    /// ends as soon as it finds one.
    bool holds(Point place, std::span<const Point> arrivals) const;

private:
    /// Whether a walker at `place` touches stairs or the exit.
    bool endsAWalk(Point place) const;
    /// Whether a feeler of a walker at `place` overlaps a wall.
    bool feelsAWall(Point place) const;
    /// The search from `arrivals`, which lie on one grid of strides.
    bool reaches(Point place, std::span<const Point> arrivals) const;

    Rect picture_;
    std::vector<Rect> walls_;
    std::vector<Rect> waysOut_;
    Sensors sensors_;
    Rect body_;
    Neighbourhoods nearWalls_;
};

/// The places at which the party is put down on floor `number` of the level in `state`: by the stairs, the arrival
/// from below first when `climb` is 1 and the one from above first when it is -1, then the world map's and the
/// story's. Empty only for a floor that nothing leads to.
std::vector<Point> arrivalsOn(const FieldState& state, int number, int climb = 1);

}  // namespace rudi
