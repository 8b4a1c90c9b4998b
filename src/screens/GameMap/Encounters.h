#pragma once

#include "screens/GameMap/Floor.h"
#include "stage/Sequence.h"

namespace rudi {

class Field;

/// Whether the fight with the monster is announced by the versus screen: a boss with a portrait.
bool announced(const MapMonster& monster);
/// The versus screen before the fight with `boss`, with the fighters' portraits in it, not yet shown.
ClipPtr versusScreen(Field& field, const MobClass& boss);
/// Leads from touching a monster to asking the hub for its battle.
Sequence encounter(Field& field, MapMonster monster);

}  // namespace rudi
