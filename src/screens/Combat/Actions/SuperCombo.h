#pragma once

#include <vector>

#include "screens/Combat/Scene/Battlefield.h"

namespace rudi::combat {

/// The skills of one Super Combo, in the order in which they run.
struct Combo {
    std::vector<const SkillClass*> superComboArray;
    /// The foe of its strikes, or the fallen hero of its revival, which costs too much to share a combo with a strike.
    Combatant* target = nullptr;

    unsigned cost() const;
    bool holds(SkillKind kind) const;
};

/// Runs a combo that has been paid for. The charge of the skills that cannot run any more is given back.
Sequence superComboGo(Battlefield& field, const Turn& turn, const Combo& combo);

}  // namespace rudi::combat
