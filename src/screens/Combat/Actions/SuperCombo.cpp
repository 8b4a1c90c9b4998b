/*
 * Plays a Super Combo skill by skill for one hero. Before each skill superComboGo checks whether
 * it can still run. If so, the hero flashes to the right place and winds up until the skill takes
 * effect, and ComboSkills then carries it out. Skipped skills are refunded in one sum at the end,
 * and the hero goes home unless the battle is won.
 */
#include "screens/Combat/Actions/SuperCombo.h"

#include <algorithm>

#include "screens/Combat/Actions/ComboSkills.h"

namespace rudi::combat {
namespace {

constexpr Point kCentreStage = {240, 200};

Sequence ComboStartAnimManager(Battlefield& field, const Combatant& hero) {
    field.sounds.action().play(kSuperComboGoSound);
    hero.clip->gotoAndPlay("superComboStart");
    co_await field.stage.label(hero.clip, "superComboStartEnd");
    field.sounds.action().stop();
}

/// Vanishes, and appears at the place.
Sequence flashTo(Battlefield& field, const Combatant& hero, Point place) {
    hero.clip->gotoAndPlay("superComboMoveOutStart");
    co_await field.stage.label(hero.clip, "superComboMoveOutEnd");
    hero.clip->moveTo(place);
    hero.clip->gotoAndPlay("superComboMoveInStart");
    co_await field.stage.label(hero.clip, "superComboMoveInEnd");
}

/// Ends at the moment at which the skill takes effect.
Sequence windUp(Battlefield& field, const Combatant& hero, const SkillClass& skill) {
    hero.clip->gotoAndPlay(skill.skillAnimStart);
    // Either label ends the wait, so one predicate on the current label serves both skill
    // animations.
    const Handle activated = field.stage.when([&hero] {
        const std::string& label = hero.clip->currentLabel();
        return label == "skill1Activate" || label == "skill2Activate";
    });
    co_await activated;
    field.sounds.action().play(skill.skillSound);
}

}  // namespace

unsigned Combo::cost() const {
    unsigned total = 0;
    for (const SkillClass* skill : superComboArray) total += skill->skillChargeCost;
    return total;
}

bool Combo::holds(SkillKind kind) const {
    return std::ranges::count(superComboArray, kind, &SkillClass::skillType) > 0;
}

Sequence superComboGo(Battlefield& field, const Turn& turn, const Combo& combo) {
    Combatant& hero = turn.actor;
    // Quick mode skips the opening, except for a combo that revives a hero.
    if (!field.quickMode || combo.holds(SkillKind::reviveOne)) co_await ComboStartAnimManager(field, hero);

    ComboSkills skills(field, turn, combo.target);
    unsigned unspent = 0;
    for (const SkillClass* skill : combo.superComboArray) {
        const bool strikes = skill->skillType == SkillKind::strikeOne;
        // Tested anew for each skill, because an earlier one may have felled the target or the
        // last foe. If a strike costing 1 fells the target and another costing 2 follows, those 2
        // points go to `unspent`.
        if (field.battle.won() || (strikes && !combo.target->standing)) {
            unspent += skill->skillChargeCost;
            continue;
        }
        // Strikes are made from beside the target's home position, and all other skills from the
        // centre.
        const Point place = strikes ? shifted(combo.target->home, -85, 0) : kCentreStage;
        co_await flashTo(field, hero, place);
        co_await windUp(field, hero, *skill);
        co_await skills.perform(*skill);
    }
    hero.hero->chargeLevel += unspent;

    // After a victory the hero stays where the last skill left them.
    if (field.battle.won()) co_return;
    co_await field.leap(hero, hero.home);
    field.setIdles(hero);
}

}  // namespace rudi::combat
