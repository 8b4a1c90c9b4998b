#pragma once

#include "screens/Combat/Scene/Battlefield.h"

// The summoned creature has no turn of its own. It acts after each of its owner's actions, four times, and leaves.

namespace rudi::combat {

/// Sends off the creature that is there, and ends when the new one has made its entrance.
Sequence summonStart(Battlefield& field, const Combatant& owner, const SkillClass& skill);

/// One action of the creature, after its owner's turn. Some foe must be standing.
Sequence SummonChecker(Battlefield& field, const Turn& ownersTurn);

/// Sends the creature off, if there is one. Nothing waits for its exit.
void SummonEnd(Battlefield& field);

}  // namespace rudi::combat
