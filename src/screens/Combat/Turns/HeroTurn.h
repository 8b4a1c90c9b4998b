#pragma once

#include <optional>

#include "screens/Combat/Scene/Battlefield.h"

namespace rudi::combat {

/// A hero's turn: the menu, the pages and pickers behind it, the action, and then the hero's summoned creature.
class HeroTurn {
public:
    HeroTurn(Battlefield& field, Combatant& hero);

    Sequence charTurn();

private:
    // Each either calls `commit` and acts, or is cancelled, which opens the menu again.
    Sequence fight();
    Sequence magic();
    Sequence charge();
    Sequence superCombo();

    /// The choice is final, and draws that much of the foes' attention.
    void commit(double aggro);

    Battlefield& field_;
    Combatant& hero_;
    const Turn turn_;
    std::optional<Shown> spotlight_;  ///< on the hero for as long as the player chooses
};

}  // namespace rudi::combat
