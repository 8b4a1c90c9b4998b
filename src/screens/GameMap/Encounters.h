#pragma once

#include "screens/GameMap/Floor.h"
#include "stage/Sequence.h"

namespace rudi {

class Field;

/// Leads from touching a monster to asking the hub for its battle.
Sequence encounter(Field& field, MapMonster monster);

}  // namespace rudi
