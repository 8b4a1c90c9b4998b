#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "screens/GameMap/Walking.h"

namespace rudi {

/// Where a walker can get to from one place, and how.
class Reach {
public:
    /// Nearest first.
    const std::vector<Point>& places() const { return places_; }
    /// The nearest place at which the walker touches `target`.
    std::optional<Point> touching(const Rect& target) const;
    /// The way to hold the pad in each frame to get there, touching none of `clearOf` at the end; nothing if there is
    /// no such place.
    std::optional<std::vector<Direction>> routeTo(const Rect& target, std::span<const Rect> clearOf = {}) const;

    /// A place beyond all the walls, if the walker can get out.
    std::optional<Point> leak;

private:
    friend class FloorMap;
    struct Step {
        std::size_t from = 0;
        Direction direction = Direction::none;
    };

    std::optional<std::size_t> firstTouching(const Rect& target, std::span<const Rect> clearOf = {}) const;

    Rect body_;
    std::vector<Point> places_;
    std::vector<Step> steps_;  ///< how each place was come to
};

/// The boxes of a floor clip as they lie now, in its own coordinates, to be searched by the game's rule of movement.
class FloorMap {
public:
    FloorMap(const Clip& floor, const Clip& walker);

    std::vector<Rect> walls;
    /// The hit box of the locked door. Clear it to search with the door open.
    std::optional<Rect> door;
    /// The other named children, except for stairs that are put out of reach.
    std::map<std::string, Rect, std::less<>> things;

    Rect bounds() const { return bounds_; }
    Rect bodyAt(Point place) const { return placedAt(body_, place); }
    /// Whether a walker could stand there without being pushed.
    bool isFree(Point place) const;

    /// The search goes no further wherever the walker touches stairs, the exit or one of the things named in `stops`.
    Reach reach(Point from, const std::vector<std::string>& stops = {}) const;

private:
    Sensors sensors_;
    Rect body_;
    Rect bounds_;
};

}  // namespace rudi
