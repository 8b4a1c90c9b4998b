#pragma once

#include <span>
#include <vector>

#include "clips/Floor/Region.h"

namespace rudi::floors {

/// Few boxes that shut in the region that `walkable` paints without entering it. Where it borders on one of the
/// `mouths` it may be left open, since a way out lies across it there.
std::vector<Rect> enclose(std::span<const Region::Stroke> walkable, std::span<const Rect> mouths);

/// Stretches `solid` to any of `others` that leaves a gap too narrow to walk through, where the walker could wedge.
Rect withoutCracks(Rect solid, std::span<const Rect> others);

/// Halves the longest boxes until there are `count`, which changes nothing for the walker.
void splitInto(std::vector<Rect>& boxes, std::size_t count);

}  // namespace rudi::floors
