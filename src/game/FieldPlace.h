#pragma once

#include <span>
#include <string>

#include "screens/GameMap/FieldState.h"
#include "stage/Geometry.h"

namespace rudi {

class GameMapClass;

/// Where the party stands in a level.
struct FieldPlace {
    std::string levelName;
    int floor = 0;
    Point start;  ///< the floor clip's position, not a point of the floor: see `underWalker`

    bool operator==(const FieldPlace&) const = default;
};

/// Where `landing` puts the party.
FieldPlace placeOf(const Landing& landing);

/// The place that the field last noted.
FieldPlace notedPlace(const GameMapClass& field);

/// Where a lost battle leads.
FieldPlace deathPlace(const GameMapClass& field);

/// Loads the level afresh at `place` and moves the death point there. It does not start the field.
void loadLevelAt(GameMapClass& field, const FieldPlace& place);

}  // namespace rudi
