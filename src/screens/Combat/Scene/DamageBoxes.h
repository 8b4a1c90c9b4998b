#pragma once

#include "screens/Combat/Rules/Formulas.h"
#include "screens/Combat/Scene/Battlefield.h"

// The numbers that spring up over the figures. Each has a box of its own, and each sequence ends when its box is gone.

namespace rudi::combat {

struct Indicators {
    bool hit = false;
    bool crit = false;
    bool resist = false;
    bool immune = false;
    bool heal = false;
};

/// How a box moves, from the point that it is shown for.
struct Rise {
    double across = 0;
    double from = 75;
    double to = 100;
    double seconds = 1;
};

inline constexpr Rise kRiseAbove = {};
inline constexpr Rise kRiseBeside = {.across = -25};

/// Zero or less reads "RESIST!".
Sequence showDamage(Battlefield& field, double damage, Indicators indicators, Point at, Rise rise);
Sequence showHealing(Battlefield& field, double amount, Point at, Rise rise);
/// One tick of what `who` suffers now.
Sequence showDamageOverTime(Battlefield& field, const Combatant& who);

/// How an element is shown to have fared.
Indicators indicatorsOf(Affinity affinity);
/// `indicators` for a hit that did damage, and the sign of immunity for one that did none.
Indicators unlessResisted(double damage, Indicators indicators);

}  // namespace rudi::combat
