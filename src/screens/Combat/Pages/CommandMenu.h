#pragma once

#include "screens/Combat/Scene/Battlefield.h"

namespace rudi::combat {

enum class Command { fight, magic, charge, superCombo };

/// Opens the menu beside the hero, and ends with the command that is tapped. Locked commands are greyed.
Sequence chooseCommand(Battlefield& field, const Combatant& hero, Command& chosen);

}  // namespace rudi::combat
