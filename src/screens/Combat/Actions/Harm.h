#pragma once

#include "screens/Combat/Scene/Battlefield.h"

// What damage does to a combatant, and how a fall is undone.

namespace rudi::combat {

/// The counter of `FightStats` that a felled foe adds to; null for none.
using KillCounter = unsigned FightStats::*;

/// Whether a stunned figure is held still for as long as the stun shows.
enum class Stunned { playsOn, freezes };

/// Takes `damage` hit points, unless it is zero or less. A victim with none left is knocked out; one that is hurt and
/// still stands suffers the infliction.
void wound(Battlefield& field, Combatant& victim, double damage, KillCounter kills, const Infliction& infliction = {},
           Stunned stunned = Stunned::playsOn);

/// Takes a foe that gives up out of the fight, as though it had been felled.
void giveUp(Battlefield& field, Combatant& foe);

/// What comes with every blow, spell or special aimed at one combatant, whatever it then does: the recoil, a hero's
/// charge bonus for being hit, and the foes' interest cooling by the damage. A resisted hit warms it instead.
void takeAimedHit(Battlefield& field, Combatant& victim, double damage);

/// Starts a burn, bleed or poison in place of the running one. An empty one ends it.
void afflict(Battlefield& field, Combatant& victim, const DamageOverTime& dot);
inline void cleanse(Battlefield& field, Combatant& who) {
    afflict(field, who, {});
}

/// Stands a fallen hero up at home, with that share of its hit points.
void revive(Battlefield& field, Combatant& hero, double share);

}  // namespace rudi::combat
