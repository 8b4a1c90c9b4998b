/*
 * Shows the four battle commands beside a hero and turns the tapped button's index into a
 * `Command`. Fight has no lock, so there is a command to choose even when the other three are
 * greyed.
 */
#include "screens/Combat/Pages/CommandMenu.h"

#include "screens/Combat/Pages/Buttons.h"

namespace rudi::combat {

Sequence chooseCommand(Battlefield& field, const Combatant& hero, Command& chosen) {
    const Shown menu(field.layers.pages, field.stage.create("COMBATBUTTONS"), shifted(hero.home, -5, -45), 0.8);
    // In the order of `Command`.
    const std::vector<ClipPtr> buttons = {menu->child("GUIfightButton"), menu->child("GUImagicButton"),
                                          menu->child("GUIchargeButton"), menu->child("GUIsuperComboButton")};
    enable(*buttons[1], field.battle.magicActive);
    enable(*buttons[2], field.battle.chargeActive);
    // The Super Combo needs a skill to queue as well as being unlocked.
    enable(*buttons[3], field.battle.skillsActive && hero.hero->charSkillCount() > 0);

    menu->gotoAndPlay("guiButtonsStart");
    // Taps are listened for only after the opening animation, so an earlier one chooses nothing.
    co_await field.stage.label(menu.clip(), "guiButtonsEnd");

    // A tap on a greyed command clicks too.
    const Handle clicks = menu->onClick([&field](const PointerEvent&) { field.sounds.click(); });
    std::size_t tapped = 0;
    co_await tapOnOneOf(menu.clip(), buttons, tapped);
    chosen = static_cast<Command>(tapped);
}

}  // namespace rudi::combat
