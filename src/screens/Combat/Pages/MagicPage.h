#pragma once

#include "screens/Combat/Scene/Battlefield.h"

namespace rudi::combat {

/// Opens the book at the spells that its level allows, and ends with the one that is tapped, or with null on a cancel.
Sequence chooseYourSpell(Battlefield& field, const BookClass& book, const SpellClass*& chosen);

}  // namespace rudi::combat
