#pragma once

#include <cstddef>
#include <vector>

#include "stage/Clip.h"
#include "stage/Sequence.h"

namespace rudi::combat {

/// A button that cannot be pressed is greyed and lets taps through.
void enable(Clip& button, bool enabled);

/// Ends when one of the buttons, which all lie inside `page`, is tapped, and gives its place in the list.
Sequence tapOnOneOf(ClipPtr page, const std::vector<ClipPtr>& buttons, std::size_t& tapped);

}  // namespace rudi::combat
