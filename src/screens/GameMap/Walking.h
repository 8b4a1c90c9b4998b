#pragma once

#include <optional>
#include <span>

#include "stage/Geometry.h"

// How the walker moves over a floor, as plain geometry. Places and obstacles are in the floor's own coordinates.

namespace rudi {

class Clip;

/// The walker never leaves this point of the screen; the floor scrolls under it.
inline constexpr Point kWalkerRest{240, 160};
/// The length of a step, and of the push that undoes one.
inline constexpr double kStride = 10;

enum class Direction { none, left, right, up, down };

/// The walker's four feelers, measured from its origin.
struct Sensors {
    Rect HITTOP;
    Rect HITBOTTOM;
    Rect HITLEFT;
    Rect HITRIGHT;
};

/// The bounds of `part`, which lies somewhere inside `whole`, in the coordinates of `whole`.
Rect boundsWithin(const Clip& whole, const Clip& part);

Sensors sensorsOf(const Clip& walkClip);

/// Turns the floor point under the walker into the floor clip's position, and the other way round.
constexpr Point underWalker(Point p) {
    return {kWalkerRest.x - p.x, kWalkerRest.y - p.y};
}

/// `box`, measured from the origin of something that stands at `place`.
constexpr Rect placedAt(const Rect& box, Point place) {
    return {box.x + place.x, box.y + place.y, box.width, box.height};
}

/// Where one frame leaves a walker that stood at `place`: it steps, then every wall in turn pushes it back by a stride
/// for each feeler that touches it. A door pushes only up and down.
Point walkStep(Point place, Direction direction, const Sensors& sensors, std::span<const Rect> walls,
               const std::optional<Rect>& door = {});

}  // namespace rudi
