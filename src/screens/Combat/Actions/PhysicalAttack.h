#pragma once

#include <optional>

#include "screens/Combat/Rules/Formulas.h"
#include "screens/Combat/Scene/Battlefield.h"

namespace rudi::combat {

/// A hero's Fight or a foe's strike. `counter` is the answer that the target has ready, should it survive.
Sequence targetFightHandler(Battlefield& field, const Turn& turn, Combatant& target, std::optional<Swing> counter);

}  // namespace rudi::combat
