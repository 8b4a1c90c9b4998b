#pragma once

#include <initializer_list>

#include "screens/Combat/Scene/Battlefield.h"

// The ways in which heroes gain charge points. Nobody gains past the maximum, and foes gain nothing.

namespace rudi::combat {

/// One point, with a burst over the hero, if there is room for it.
void gainCharge(Battlefield& field, Combatant& hero);

/// The Charge command.
Sequence chargeGo(Battlefield& field, Combatant& hero);
/// A supporting creature's gift: a point for every hero, the fallen too.
Sequence allChargeGo(Battlefield& field);

/// Rolls what the hero's job will give in the turn that begins.
unsigned rollChargeBonus(const CharacterClass& hero, Random& random);
/// A bonus for what the actor does, if its job has one of these kinds and the turn's roll came up.
void turnChargeBonus(Battlefield& field, const Turn& turn, std::initializer_list<ChargeBonus> kinds);
/// A bonus for what befalls `who`, if its job has that kind. It needs no roll.
void eventChargeBonus(Battlefield& field, Combatant& who, ChargeBonus kind);

}  // namespace rudi::combat
