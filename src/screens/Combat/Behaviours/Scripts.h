#pragma once

#include "screens/Combat/Behaviours/Foe.h"

namespace rudi::combat {

/// Runs the script of the foe's behaviour kind. Besides choosing the action, a script may change the foe's statistics
/// for this turn, the boss's resistances and double turn, the heroes' charge points and their Super Combo command.
Decision mobBehavior(Foe& foe);

}  // namespace rudi::combat
