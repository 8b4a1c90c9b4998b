#pragma once

#include "screens/Combat/Scene/Battlefield.h"

namespace rudi::combat {

enum class Targets { standingFoes, standingHeroes, fallenHeroes };

/// Puts a mark on each of the targets, and ends with the one that is tapped, or with null on a cancel.
Sequence chooseTarget(Battlefield& field, Targets targets, Combatant*& chosen);

}  // namespace rudi::combat
