#pragma once

#include <string_view>

namespace rudi {

/// A line for developers, on `std::clog`. The player never sees it.
void debugLine(std::string_view line);

}  // namespace rudi
