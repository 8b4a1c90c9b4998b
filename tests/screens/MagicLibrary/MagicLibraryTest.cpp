/*
 * Opens the library over the catalogue's books, and goes from the shelf to a book's page and back
 * by taps. The status stays active while a book is open or shut again, and turns to done when the
 * shelf itself is cancelled, which also empties the view.
 */
#include "screens/Common/PlainWords.h"
#include "screens/MagicLibrary/MagicLibraryClass.h"
#include "screens/MenuFixture.h"

namespace rudi {
namespace {

class MagicLibrary : public MenuFixture {
protected:
    MagicLibrary() {
        // The library works on the catalogue's own books: the tests change them after this line,
        // and the pages show the change.
        library.books = catalogue.allBookArray;
        game.stage.root()->addChild(library.view);
    }

    MagicLibraryClass library{game.stage};
};

TEST_F(MagicLibrary, ShowsFoundBooksWithTheSpellsTheyHaveOpened) {
    catalogue.book("mars").bookUsePoints = 40;
    library.MagicLibraryGo();
    EXPECT_EQ(library.magicLibraryStatus, MagicLibraryStatus::active);
    expectReadable("new-library");
    EXPECT_FALSE(canTap("bookPluto"));

    tap({"bookMars"});
    expectReadable("new-book");
    EXPECT_EQ(textOf("bookExperienceText"), "Book Experience: 40");
    // Mars already has more than 35 points, so this number is what is still to be earned, not a
    // total to reach.
    EXPECT_EQ(textOf("bookNextLevelText"), "Next Level: 35");
    EXPECT_EQ(placeOf("ScorchSpellButton"), (Point{73, 95}));
    EXPECT_FALSE(shows("ExploderSpellButton"));
    EXPECT_FALSE(canTap("bookVenus"));

    tap({"cancelButton"});
    EXPECT_EQ(library.magicLibraryStatus, MagicLibraryStatus::active);
    tap({"cancelButton"});
    EXPECT_EQ(library.magicLibraryStatus, MagicLibraryStatus::done);
    EXPECT_TRUE(library.view->children().empty());
}

TEST_F(MagicLibrary, EveryMasteredBookCanBeRead) {
    for (BookClass& book : catalogue.allBookArray) {
        book.bookAvailable = true;
        book.bookLevel = kMaxBookLevel;
        book.bookUsePoints = 9999;
    }
    library.MagicLibraryGo();
    expectReadable("library");
    for (const BookClass& book : catalogue.allBookArray) {
        tap({"book" + plainName(book.bookName)});
        EXPECT_EQ(textOf("bookNextLevelText"), "Max Level Reached");
        EXPECT_TRUE(shows(book.Spell[3]->SpellButton));
        expectReadable(book.equipMenuMC);
        tap({"cancelButton"});
    }
}

}  // namespace
}  // namespace rudi
