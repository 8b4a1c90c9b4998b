#pragma once

#include "records/MapLevel/LevelDefinition.h"
#include "stage/Sequence.h"

namespace rudi {

class Field;

/// Shows each chest of the floor open or shut, as the party left it.
void checkTreasureAvailability(Field& field);

/// The first unopened chest that the walker is on, or null.
const LevelChest* touchedChest(Field& field);

/// Hands over what is in it and shows that on a card.
Sequence openChest(Field& field, const LevelChest& chest);

}  // namespace rudi
