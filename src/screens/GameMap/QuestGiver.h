#pragma once

#include "stage/Sequence.h"

namespace rudi {

class Field;

/// Moves the floor's quest a step, shows what its giver says, and pays the reward if that step completed it.
Sequence talkToQuestGiver(Field& field);

}  // namespace rudi
