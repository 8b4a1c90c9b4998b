/*
 * Files a gained item under its kind and makes item icons, both by asking whether it is a weapon.
 */
#include "screens/GameMap/Goods.h"

#include "stage/Stage.h"

namespace rudi {

// The list keeps a pointer, so the item must outlive it.
void gainItem(FieldProgress& progress, EquipClass& item) {
    (item.isWeapon() ? progress.gameMapWeaponList : progress.gameMapAccessoryList).push_back(&item);
}

ClipPtr createItemIcon(Stage& stage, const EquipClass& item) {
    ClipPtr icon = stage.create(item.equipMenuMC);
    if (item.isWeapon()) icon->gotoAndStop(item.equipName);
    return icon;
}

}  // namespace rudi
