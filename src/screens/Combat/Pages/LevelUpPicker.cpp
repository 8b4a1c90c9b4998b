/*
 * Offers a hero the fixed list of level bonuses and adds the chosen one to the hero's record.
 * There is no cancel, so the sequence ends only with a bonus picked.
 */
#include "screens/Combat/Pages/LevelUpPicker.h"

#include "records/GeneralClasses/Span.h"
#include "screens/Combat/Pages/Buttons.h"
#include "screens/Combat/Scene/Shown.h"
#include "stage/Numbers.h"

namespace rudi::combat {
namespace {

// Ties a button of the picker to the member of the hero's record that it raises, and by how much.
struct LevelBonus {
    const char* button;
    double CharacterClass::*raises;
    double amount;
};

constexpr LevelBonus kLevelBonuses[] = {
    {"powerButton", &CharacterClass::charRawPow, 2},   {"defenseButton", &CharacterClass::charRawDef, 1},
    {"healthButton", &CharacterClass::charRawHP, 5},   {"mindButton", &CharacterClass::charRawMind, 2},
    {"clarityButton", &CharacterClass::charRawRes, 1},
};

}  // namespace

Sequence levelBonusHandler(Stage& stage, ClipPtr screen, BattleSounds& sounds, CharacterClass& hero) {
    const Shown picker(screen, stage.create("XPLOOTLEVEL"));
    place(picker.clip(), stage.create(hero.charPortrait), {70, 65}, 0.75);
    // The record still holds the old level at this point, hence the 1 added for display.
    picker->child("heading")->setText(hero.charName + " reaches level " + numberText(hero.charLevel + 1) + "!");
    std::vector<ClipPtr> buttons;
    for (const LevelBonus& bonus : kLevelBonuses) {
        buttons.push_back(picker->child(bonus.button));
        buttons.back()->child("amount")->setText("+" + numberText(bonus.amount));
    }

    // Every tap on the picker clicks, also one beside the buttons, which changes nothing.
    const Handle clicks = picker->onClick([&sounds](const PointerEvent&) { sounds.click(); });
    std::size_t tapped = 0;
    co_await tapOnOneOf(picker.clip(), buttons, tapped);
    // The buttons were collected in the order of the table, so the index fits both. A tap on the
    // health button gives index 2 and adds 5 to `charRawHP`.
    kRawBonuses.add(hero.*kLevelBonuses[tapped].raises, kLevelBonuses[tapped].amount);
}

}  // namespace rudi::combat
