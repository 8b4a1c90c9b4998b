#pragma once

#include "screens/Combat/Behaviours/Decision.h"
#include "screens/Combat/Scene/Battlefield.h"

// A foe's special actions, which it plays where it stands.

namespace rudi::combat {

Sequence targetSpecialAttackHandler(Battlefield& field, const Turn& turn, const Decision& special);
/// Meets the heroes' defense without their boost, and changes no aggro.
Sequence targetSpecialAttackAllHandler(Battlefield& field, const Turn& turn, const Decision& special);
Sequence targetSpecialHealHandler(Battlefield& field, const Turn& turn, const Decision& special);

}  // namespace rudi::combat
