#pragma once

#include <array>

#include "records/Character/Party.h"
#include "stage/Clip.h"
#include "stage/Sequence.h"

namespace rudi {

class Field;
struct SpreadLayout;

enum class SpreadType { neutral, top, left, right, hallwayUp, hallwayLeft, hallwayRight };

/// The companions, who step out of the walker, on each page that they show as they walk out and back, not yet shown:
/// for making ready before the talk.
ClipPtr companionsAhead(Field& field);

/// The staging round a talk: the companions step out of the walker and all three take their places, while the floor
/// slides to keep the other speaker in view.
class Spread {
public:
    Spread(Field& field, SpreadType type);

    Sequence walkOut();
    /// Leaves walker and floor just where they were.
    Sequence walkBack();

private:
    Sequence walk(bool outwards);

    Field& field_;
    const SpreadLayout& layout_;
    const Point floorRest_;
    std::array<ClipPtr, kFighterCount> figures_;
};

}  // namespace rudi
