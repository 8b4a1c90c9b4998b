#pragma once

#include "clips/Floor/FloorPlan.h"

namespace rudi::floors {

class Dressing;

/// The children that the field finds by name, from back to front, each with its contact box. Those that never change,
/// such as stairs and shop fronts, leave their picture to `dressing`.
Json thingNodes(const FloorPlan& plan, Dressing& dressing);

}  // namespace rudi::floors
