#pragma once

#include <functional>
#include <optional>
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

/// Stairs or the exit, at which a walk ends.
struct WayOut {
    Rect box;
    int climb = 0;  ///< 1 up the stairs, -1 down them, 0 out of the level
};

/// What stands in a walker's way on a floor.
struct Obstacles {
    std::vector<Rect> walls;
    std::optional<Rect> door;    ///< the locked door while it is shut, as it is to a party without its key
    std::vector<Rect> guards;    ///< bosses not yet beaten, who fight whoever touches them
    std::vector<Rect> triggers;  ///< scenes of the story not yet played, which play when they are touched
    std::vector<WayOut> waysOut;
};

/// A floor as a walker meets it.
///
/// Its ground is every place that a walker can walk to, by `walkStep`, from one of the floor's arrivals: each step
/// stays within the picture, a shut door holds the walker back, and a walk ends where the walker touches stairs, the
/// exit, a guard or a trigger, also where it sets out: whoever walks on past a guard or a trigger has fought or played
/// it. A guard's post is no ground, as no walker stands there but in a fight.
class Ground {
public:
    /// `walker` is a walk clip, whose feelers and box count.
    Ground(const Rect& picture, Obstacles obstacles, const Clip& walker);

    /// Whether a walker may stand at `place`: it is a place of the ground reached from `arrivals`, or within a stride
    /// of one and clear of every wall. The search ends as soon as it finds one.
    bool holds(Point place, std::span<const Point> arrivals) const;
    /// The climbs of the ways out that a walker reaches from `arrivals`: 1 for stairs up, -1 for stairs down and 0 for
    /// the exit.
    std::vector<int> waysOutReached(std::span<const Point> arrivals) const;

private:
    /// Whether a walker at `place` touches one of `boxes`.
    bool touches(Point place, std::span<const Rect> boxes) const;
    /// Whether a walker at `place` touches stairs or the exit, which take it at once.
    bool endsAWalk(Point place) const;
    /// Whether a feeler of a walker at `place` overlaps a wall or the shut door.
    bool feelsAWall(Point place) const;
    /// Walks from `arrivals` over the ground, those on the grid of `first` first, and says whether `found` took one of
    /// the places reached.
    bool walk(std::span<const Point> arrivals, Point first, const std::function<bool(Point)>& found) const;
    /// The same from arrivals that lie on one grid of strides.
    bool walkOnOneGrid(std::span<const Point> arrivals, const std::function<bool(Point)>& found) const;

    Rect picture_;
    Obstacles obstacles_;
    Sensors sensors_;
    Rect body_;
    Neighbourhoods nearWalls_;
};

/// The places at which the party is put down on floor `number` of the level in `state`: by the stairs, the arrival
/// from below first when `climb` is 1 and the one from above first when it is -1, then the landings that the hub has
/// handed the field. Empty only for a floor that nothing leads to.
std::vector<Point> arrivalsOn(const FieldState& state, int number, int climb = 1);

}  // namespace rudi
