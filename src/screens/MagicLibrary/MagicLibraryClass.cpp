/*
 * Shows the shelf of books and, on a tap, a window about one of them. MagicLibraryGo starts the
 * shelf's sequence, which waits for taps until cancel and then sets the status to done. A book's
 * window is awaited inside that sequence, so the shelf does not go on to its next tap until the
 * window is closed.
 */
#include "screens/MagicLibrary/MagicLibraryClass.h"

#include "records/GeneralClasses/Lookup.h"
#include "screens/Common/Descriptions.h"
#include "screens/Common/Icons.h"
#include "screens/Common/PlainWords.h"
#include "stage/Numbers.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

/// These stand on the shelf whether or not they have been found.
constexpr std::array<std::string_view, 5> kCommonBooks = {"jupiter", "mars", "saturn", "venus", "neptune"};

// Showing a button and asking whether it was tapped both go through this name, so the two cannot
// drift apart.
std::string buttonOf(const BookClass& book) {
    return "book" + plainName(book.bookName);
}

void showSpells(const MenuPage& window, const BookClass& book) {
    for (unsigned slot = 0; slot < kMaxBookLevel; ++slot) {
        const SpellClass& spell = *book.Spell[slot];
        const std::string level = std::to_string(slot + 1);
        // Slots count from 0 and levels from 1: at book level 2, slots 0 and 1 show their spells
        // and slot 2 reads "Opens at book level 3."
        const bool open = slot < book.bookLevel;
        window.write("spellText" + level, open ? spellEffect(spell) : "Opens at book level " + level + ".");
        // Icons stand 50 apart, at y 95 for the first slot and 195 for the third.
        if (open) window.place(spellIcon(window.stage, spell), {73, 95.0 + 50 * slot})->setScale(0.5);
    }
}

}  // namespace

MagicLibraryClass::MagicLibraryClass(Stage& stage)
    : view(stage.createContainer()), stage_(stage), clickSound_(stage.mixer) {}

void MagicLibraryClass::MagicLibraryGo() {
    magicLibraryStatus = MagicLibraryStatus::active;
    // Kept in a member because the sequence outlasts this call.
    visit_ = browseShelves();
}

Sequence MagicLibraryClass::browseShelves() {
    MenuPage page(stage_, view, "MAGICLIBRARYBG");
    for (const BookClass& book : books) {
        page.show(buttonOf(book), book.bookAvailable || isListed(kCommonBooks, book.bookName));
    }
    while (!page.tapped("cancelButton")) {
        co_await page.nextTap();
        for (const BookClass& book : books) {
            if (page.tapped(buttonOf(book))) co_await describe(book);
        }
    }
    clickSound_.play();
    magicLibraryStatus = MagicLibraryStatus::done;
}

Sequence MagicLibraryClass::describe(const BookClass& book) {
    clickSound_.play();
    MenuPage window(stage_, view, "MAGICLIBRARYDESC");
    // The page is chosen by the raw bookName, while the text below shows its plain form.
    window.child("bookAll")->gotoAndStop(book.bookName);
    window.write("bookNameText", plainName(book.bookName));
    window.write("bookLevelText", "Book Level: " + numberText(book.bookLevel));
    window.write("bookExperienceText", "Book Experience: " + numberText(book.bookUsePoints));
    // At kMaxBookLevel no next level is left, so bookTNL is not shown.
    window.write("bookNextLevelText",
                 book.bookLevel == kMaxBookLevel ? "Max Level Reached" : "Next Level: " + numberText(book.bookTNL));
    window.write("bookDescriptionText", book.bookDescriptionText);
    showSpells(window, book);

    while (!window.tapped("cancelButton")) co_await window.nextTap();
    clickSound_.play();
}

}  // namespace rudi
