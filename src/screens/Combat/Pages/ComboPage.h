#pragma once

#include <vector>

#include "screens/Combat/Actions/SuperCombo.h"
#include "screens/Combat/Scene/Battlefield.h"

namespace rudi::combat {

/// The page on which a hero's slot skills are queued, as far as the charge points reach. It is open while this lives.
class ComboPage {
public:
    ComboPage(Battlefield& field, const Combatant& hero);
    ~ComboPage();

    /// Ends at GO with the skills in `combo`, or at a cancel with none. Nothing has been paid yet.
    Sequence build(Combo& combo);

private:
    struct Offer {
        const SkillClass* skill;
        ClipPtr icon;
        bool queued = false;
    };

    void borrowChargePoints();
    void offerSkills();
    void queue(Offer& offer, Combo& combo);
    void greyOutTheUnaffordable(const Combo& combo);

    Battlefield& field_;
    const Combatant& hero_;
    Shown page_;
    ClipPtr cancel_;
    ClipPtr go_;
    std::vector<Offer> offers_;
    std::vector<ClipPtr> chargePoints_;
    Scope tweens_;
};

}  // namespace rudi::combat
