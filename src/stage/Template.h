#pragma once

#include "stage/Json.h"

namespace rudi {

/// Fills a description's "$name" and "${name-4}" from its "params" and, before those, from `arguments`.
/// Throws `std::invalid_argument` for an argument or a name that is no parameter.
Json filledIn(Json description, const Json& arguments);

}  // namespace rudi
