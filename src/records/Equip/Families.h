#pragma once

#include "records/Equip/EquipClass.h"

// The two halves of `EquipClass::equipSetHandler`, each beside its table of families.

namespace rudi {

void deriveWeapon(EquipClass& weapon);
void deriveAccessory(EquipClass& accessory);

}  // namespace rudi
