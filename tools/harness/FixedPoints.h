#pragma once

#include <string>
#include <vector>

#include "records/MapLevel/LevelDefinition.h"
#include "stage/Geometry.h"

namespace rudi {

/// A place at which the game puts the party down.
struct FixedPoint {
    enum class Kind { story, worldMap, fromBelow, fromAbove };

    Kind kind = Kind::story;
    int floor = 0;
    Point place;

    /// Such as "from below (1000, 1000)".
    std::string caption() const;
};

/// All of a level's. The first is where the party first enters it.
std::vector<FixedPoint> fixedPointsOf(const LevelDefinition& level);

}  // namespace rudi
