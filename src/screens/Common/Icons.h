#pragma once

#include "stage/Clip.h"

// The cards by which the player knows items, books, skills and spells. Each is made from its record, so its numbers
// are the catalogue's. A card takes taps as a whole, and its instance name is the record's `equipMenuMC`,
// `skillMenuButton` or `SpellButton`.

namespace rudi {

struct BookClass;
struct EquipClass;
struct SkillClass;
struct SpellClass;

/// 200 by 48 from its top left corner: picture, name and what it gives. A weapon's shows its present form.
ClipPtr itemIcon(Stage& stage, const EquipClass& item);
/// As `itemIcon`, with the book's level and its spells; those not yet opened are faint.
ClipPtr bookIcon(Stage& stage, const BookClass& book);
/// 56 by 56 from its top left corner: picture and name, or what a passive skill raises.
ClipPtr skillIcon(Stage& stage, const SkillClass& skill);
/// 180 by 92 about its centre, to be shown at half scale: picture, name and whom it reaches.
ClipPtr spellIcon(Stage& stage, const SpellClass& spell);

}  // namespace rudi
