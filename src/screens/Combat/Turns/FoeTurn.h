#pragma once

#include "screens/Combat/Scene/Battlefield.h"

namespace rudi::combat {

/// A foe's turn: aggro chooses a hero, the foe's script decides, and the decision is carried out.
Sequence mobTurn(Battlefield& field, Combatant& actor);

}  // namespace rudi::combat
