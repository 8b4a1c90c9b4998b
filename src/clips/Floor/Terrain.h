#pragma once

#include "clips/Floor/FloorPlan.h"

namespace rudi::floors {

class Dressing;

/// The ground, its patches and the walls, as opaque squares that together cover the plan's view. `dressing` knows how
/// large the decals are.
Json terrainNodes(const FloorPlan& plan, Dressing& dressing);

}  // namespace rudi::floors
