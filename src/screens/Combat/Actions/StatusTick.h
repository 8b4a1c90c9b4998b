#pragma once

#include "screens/Combat/Scene/Battlefield.h"

namespace rudi::combat {

/// What happens before every turn, whoever takes it: buffs count down and run out, and damage over time is dealt,
/// first to the foes and then to the heroes. It may knock anyone out.
void StatusMasterHandler(Battlefield& field);

}  // namespace rudi::combat
