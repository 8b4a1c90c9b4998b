#pragma once

#include <span>
#include <string>
#include <vector>

#include "clips/Floor/Region.h"

// The soft lines of a floor. Each is a loop of control points, drawn as a curve through the middles of its sides.

namespace rudi::floors {

/// Rounds the corners of an outline, and lets its sides wander up to `rough` outwards, or inwards if that is negative.
std::vector<Loop> softened(const std::vector<Loop>& outline, double round, double rough);

/// The edge of a road of that width, which bends smoothly past `points`.
Loop ribbon(std::span<const Point> points, double width, double rough);

/// The edge of an oval that fills `box`.
Loop oval(const Rect& box, double rough);

/// SVG path data that is true to the curves inside `window` and leaves out their detail elsewhere. Empty if they
/// enclose nothing near it.
std::string pathData(const std::vector<Loop>& curves, const Rect& window);

/// The box that the path of `pathData` for the same curves and window lies in, with the half unit by which rounding
/// may move it; empty where there is no path.
Rect pathBounds(const std::vector<Loop>& curves, const Rect& window);

}  // namespace rudi::floors
