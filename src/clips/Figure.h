#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Json.h"

namespace rudi {

class ClipLibrary;
class DrawingSheets;

/// A figure's description with everything that it is "like" folded in. It always has "art", "parts", "poses" and
/// "motions".
Json withInheritance(const Json& description, const ClipLibrary& library);

/// One piece of a cut-out puppet.
struct Part {
    /// What the part shows in a mood; the mood of its usual drawing is empty.
    struct Skin {
        std::string mood;
        Json node;
    };

    std::string name;
    std::string follows;  ///< empty for a part that stands on the ground
    Point pivot;
    double rotate = 0;  ///< in every pose
    double alpha = 1;
    std::string moves;  ///< a part whose stances it takes on top of its own, `by` times as far
    double by = 1;
    double swayDegrees = 0;
    double swayFrames = 0;
    std::vector<Skin> skins;
};

/// The parts that the figure's art has, from back to front, with their drawings for those moods. A part whose leader
/// is not drawn follows that leader's leader.
std::vector<Part> readParts(const Json& figure, const std::set<std::string>& moods, DrawingSheets& sheets);

}  // namespace rudi
