#pragma once

#include <string_view>

#include "screens/Combat/Rules/Combatant.h"

namespace rudi::combat {

/// What a foe does with its turn. It names no element, since no hero is weak, strong or immune to any.
struct Decision {
    enum class Action { strike, spell, specialOnTarget, specialOnAll, heal };

    Action action = Action::strike;
    Combatant* target = nullptr;  ///< a hero, or the foe that is healed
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
