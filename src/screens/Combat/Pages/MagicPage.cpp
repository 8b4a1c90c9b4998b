/*
 * Lays out a book's spells as buttons next to a cancel button and hands back the spell behind the
 * tapped one. Nothing is cast or paid here.
 */
#include "screens/Combat/Pages/MagicPage.h"

#include "screens/Combat/Pages/Buttons.h"
#include "screens/Common/Icons.h"

namespace rudi::combat {
namespace {

constexpr std::array<Point, kMaxBookLevel> kSpellSpots = {{{175, 115}, {175, 180}, {275, 115}, {275, 180}}};

}  // namespace

Sequence chooseYourSpell(Battlefield& field, const BookClass& book, const SpellClass*& chosen) {
    Stage& stage = field.stage;
    const Shown page(field.layers.pages, stage.createContainer());
    place(page.clip(), stage.create("MagicBookCombat"), {100, 70});

    // The two lists run in parallel. Null pairs with the cancel button at index 0, so slot 0 of
    // the book is choice 1.
    std::vector<const SpellClass*> choices = {nullptr};
    std::vector<ClipPtr> buttons = {place(page.clip(), stage.create("CANCELB"), {220, 245}, 0.5)};
    // A book of level 2 shows slots 0 and 1. Each slot within the level must hold a spell, since
    // it is dereferenced.
    for (std::size_t slot = 0; slot < book.Spell.size() && slot < book.bookLevel; ++slot) {
        choices.push_back(book.Spell[slot]);
        buttons.push_back(place(page.clip(), spellIcon(stage, *book.Spell[slot]), kSpellSpots[slot], 0.5));
    }

    std::size_t tapped = 0;
    co_await tapOnOneOf(page.clip(), buttons, tapped);
    chosen = choices[tapped];
}

}  // namespace rudi::combat
