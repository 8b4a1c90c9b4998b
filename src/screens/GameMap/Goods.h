#pragma once

#include "screens/GameMap/FieldState.h"
#include "stage/Clip.h"

namespace rudi {

/// Adds the item to the owned weapons or the owned accessories.
void gainItem(FieldProgress& progress, EquipClass& item);

/// The item's icon; a weapon's shows its present form.
ClipPtr createItemIcon(Stage& stage, const EquipClass& item);

}  // namespace rudi
