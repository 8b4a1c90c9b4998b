#pragma once

#include "clips/Floor/FloorPlan.h"

namespace rudi::floors {

/// The ground, its patches and the walls, as opaque squares that together cover the plan's view.
Json terrainNodes(const FloorPlan& plan);

}  // namespace rudi::floors
