#pragma once

#include <string_view>

#include "screens/Combat/Rules/Combatant.h"

namespace rudi::combat {

/// What a foe does with its turn. It names no element, since no hero is weak, strong or immune to any.
struct Decision {
    /// To give up is to leave the fight, as though felled.
    enum class Action { strike, spell, specialOnTarget, specialOnAll, heal, giveUp };

    Action action = Action::strike;
    Combatant* target = nullptr;  ///< a hero, or the foe that is healed; none for giving up
    double power = 1;             ///< the spell's power or the special's modifier
    Infliction inflicts;
    const SpellClass* spell = nullptr;

    // How a special looks and sounds.
    std::string_view sound;
    std::string_view effect;
    double effectScale = 1;

    // Variations, by which a script words its rules.
    Decision on(Combatant& other) const;
    Decision times(double factor) const;
    Decision withPower(double otherPower) const;
    Decision inflicting(const Infliction& infliction) const;
    Decision sounding(std::string_view otherSound) const;
    /// Another clip, at that clip's own scale.
    Decision showing(std::string_view otherEffect) const;
};

}  // namespace rudi::combat
