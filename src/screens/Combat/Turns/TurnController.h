#pragma once

#include "screens/Combat/Scene/Battlefield.h"

namespace rudi::combat {

/// Serves turns, one at a time, until one side has fallen.
Sequence turnController(Battlefield& field);

}  // namespace rudi::combat
