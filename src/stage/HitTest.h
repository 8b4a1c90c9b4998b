#pragma once

#include "stage/Clip.h"

namespace rudi {

/// The topmost element inside `clip` that takes a tap at `position`, given in the coordinates of its parent; or null.
ClipPtr elementUnder(const ClipPtr& clip, Point position);

}  // namespace rudi
