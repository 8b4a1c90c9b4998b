#pragma once

#include "screens/Combat/Scene/Battlefield.h"

namespace rudi::combat {

/// What the skills of one combo do, from the moment at which each takes effect.
class ComboSkills {
public:
    /// `target` is needed only by strikes and by the revival of one hero.
    ComboSkills(Battlefield& field, const Turn& turn, Combatant* target);

    /// Ends when the combo may go on with its next skill.
    Sequence perform(const SkillClass& skill);

private:
    Sequence strikeOne(const SkillClass& skill);
    Sequence landHit(const SkillClass& skill);
    void affectStriker(const SkillClass& skill, double damage);
    Sequence strikeAll(const SkillClass& skill);
    Sequence healSelf(const SkillClass& skill);
    Sequence healAll(const SkillClass& skill);
    void buffParty(const SkillClass& skill);

    ClipPtr playEffect(const SkillClass& skill, Point at);
    /// Plays the effect of a skill that has already done its work.
    Sequence flourish(const SkillClass& skill, Point at = kScreenCorner);

    Battlefield& field_;
    Combatant& hero_;
    Stats stats_;
    Combatant* target_;
    unsigned comboBonus_ = 1;
};

}  // namespace rudi::combat
