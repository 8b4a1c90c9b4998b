#pragma once

#include "stage/Json.h"

namespace rudi {

class ClipLibrary;

/// The form "scene": a list of shots becomes a clip with one frame for each, the last labelled "sceneEnd".
Json sceneForm(const Json& description, ClipLibrary& library);

}  // namespace rudi
