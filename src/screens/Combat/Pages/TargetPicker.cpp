/*
 * Marks the fighters that fit the wanted kind of target and returns the one whose mark is tapped.
 * Cancel is always offered, so the page can be left even when nobody fits.
 */
#include "screens/Combat/Pages/TargetPicker.h"

#include "screens/Combat/Pages/Buttons.h"

namespace rudi::combat {

Sequence chooseTarget(Battlefield& field, Targets targets, Combatant*& chosen) {
    const bool foes = targets == Targets::standingFoes;
    const bool standing = targets != Targets::fallenHeroes;
    const Shown page(field.layers.pages, field.stage.create("TargetPrompt"));

    // Null pairs with the cancel button at index 0, which keeps both lists in step.
    std::vector<Combatant*> choices = {nullptr};
    std::vector<ClipPtr> buttons = {place(page.clip(), field.stage.create("CANCELB"), {230, 280}, 0.5)};
    // The loop runs over the battle's own fighters and not over copies, so the chosen pointer
    // stays good after the page closes.
    for (Combatant& who : foes ? field.battle.foes : field.battle.heroes) {
        if (who.standing != standing) continue;
        choices.push_back(&who);
        buttons.push_back(place(page.clip(), field.stage.create("TargetButton"), shifted(who.home, 0, -25), 0.5));
        buttons.back()->name = "target" + std::to_string(who.slot + 1);
        buttons.back()->gotoAndStop(foes ? "foe" : "ally");
    }
    // A single choice is the null of the cancel button, which means that no fighter matched.
    page->gotoAndStop(choices.size() == 1 ? "nobody" : foes ? "foe" : "ally");

    std::size_t tapped = 0;
    co_await tapOnOneOf(page.clip(), buttons, tapped);
    if (foes) field.sounds.click();
    chosen = choices[tapped];
}

}  // namespace rudi::combat
