#pragma once

#include "screens/Combat/Scene/Battlefield.h"

namespace rudi::combat {

/// One casting of a spell, by a hero, a foe or the summoned creature.
struct Cast {
    Turn turn;
    ClipPtr figure;  ///< who is seen to cast
    const SpellClass& spell;
    double power = spell.SpellPower;
    Element element = spell.SpellElement;
    Infliction inflicts;
};

/// Strikes one opponent. It ends with the number, while the effect may still be playing.
Sequence targetMagicHandler(Battlefield& field, const Cast& cast, Combatant& target);
/// Strikes every standing foe.
Sequence targetMagicAllHandler(Battlefield& field, const Cast& cast);
/// Heals one standing hero.
Sequence healThemUp(Battlefield& field, const Cast& cast, Combatant& hero);
/// Heals every standing hero.
Sequence mendAllGo(Battlefield& field, const Cast& cast);

/// Plays a caster's gesture up to the moment at which the spell leaves it.
Sequence conjure(Battlefield& field, ClipPtr figure);

}  // namespace rudi::combat
