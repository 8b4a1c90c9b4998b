#pragma once

#include "stage/Json.h"

namespace rudi {

class ClipLibrary;

/// The form "floor": makes a floor's picture, hit boxes and named children from its plan. docs/art.md tells the plan.
Json expandFloor(const Json& description, ClipLibrary& library);

}  // namespace rudi
