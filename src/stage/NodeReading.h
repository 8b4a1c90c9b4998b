#pragma once

#include <string_view>
#include <vector>

#include "stage/ClipDefinition.h"
#include "stage/Json.h"

/// Reading the values of a clip description. A fault is thrown as a `std::exception` that tells the reason.
namespace rudi::node {

Point point(const Json& value);
Rect rect(const Json& value);
Color color(const Json& value);
Text text(const Json& node);
std::vector<Track> tracks(const Json& keys);
/// A frame given by number or by label.
int frameIn(const ClipDefinition& definition, const Json& value);

/// Whether the key says where a child is, rather than what it shows.
bool placesChild(std::string_view key);
void refuseUnknownKeys(const Json& node);

}  // namespace rudi::node
