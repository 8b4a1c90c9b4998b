#pragma once

#include <nlohmann/json_fwd.hpp>

namespace rudi {

/// Keeps the keys of an object in the order written. A source that looks inside includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

}  // namespace rudi
