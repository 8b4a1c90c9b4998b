/*
 * Builds variations of a Decision without touching the one they start from. Each method returns a
 * changed copy, so calls can be chained.
 */
#include "screens/Combat/Behaviours/Decision.h"

namespace rudi::combat {
namespace {

template <typename Field>
Decision changed(Decision decision, Field Decision::*field, Field value) {
    decision.*field = value;
    return decision;
}

}  // namespace

Decision Decision::on(Combatant& other) const {
    return changed(*this, &Decision::target, &other);
}

Decision Decision::times(double factor) const {
    // Multiplies the present power, so factors add up in a chain: 2 times 1.5 times 2 is 6.
    return withPower(power * factor);
}

Decision Decision::withPower(double otherPower) const {
    return changed(*this, &Decision::power, otherPower);
}

Decision Decision::inflicting(const Infliction& infliction) const {
    return changed(*this, &Decision::inflicts, infliction);
}

Decision Decision::sounding(std::string_view otherSound) const {
    return changed(*this, &Decision::sound, otherSound);
}

Decision Decision::showing(std::string_view otherEffect) const {
    // The scale goes back to 1 because the old one belonged to the replaced clip.
    return changed(changed(*this, &Decision::effect, otherEffect), &Decision::effectScale, 1.0);
}

}  // namespace rudi::combat
