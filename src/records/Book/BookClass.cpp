/*
 * Holds the fixed table of magic books, turns it into the records that the game works on, and
 * raises a book's level as it is used. `makeBooks` copies the texts of each row and replaces its
 * spell names by pointers that `spellNamed` finds. Level, use points and the first threshold come
 * from the defaults in `BookClass`. From then on `BookLevelUpHandler` compares the book's own
 * counters and takes each later threshold from `kNextLevelAt`.
 */
#include "records/Book/BookClass.h"

namespace rudi {
namespace {

// Plain pointers to literals, so that the whole table can be `constexpr`; the strings are made
// only in `makeBooks`.
struct BookRow {
    const char* name;
    // In the order in which the levels open them: "jupiter" starts with "stone" and opens
    // "fracture" at level 4. A row with fewer names would still compile and leave null pointers
    // here.
    std::array<const char*, kMaxBookLevel> spells;
    const char* icon;
    bool available;
    const char* description;
};

// clang-format off
constexpr BookRow kBooks[] = {
    {"jupiter", {"stone", "ironFist", "blossom", "fracture"}, "BookJupiter", true,
     "A book containing the anger of the earth and attuned to the earth element."},
    {"mars", {"scorch", "exploder", "ignite", "fireBlast"}, "BookMars", true,
     "A book containing fiery damage spells and aligned to the fire element."},
    {"neptune", {"mend", "water", "torrent", "glacialTomb"}, "BookNeptune", true,
     "A book attuned to the water element."},
    {"venus", {"mend", "gale", "mendify", "hail"}, "BookVenus", true,
     "A book attuned to the air and water elements."},
    {"saturn", {"shock", "static", "windTorch", "jolt"}, "BookSaturn", true,
     "A book attuned to the element of air."},
    {"mercury", {"bloom", "shine", "glow", "natura"}, "BookMercury", false,
     "A book attuned to the light and earth elements."},
    {"pluto", {"bane", "umbricKiss", "deathGate", "blackScythe"}, "BookPluto", false,
     "A book attuned to the dark element."},
    {"orion", {"sanctuary", "glow", "penance", "eclipse"}, "BookOrion", false,
     "A book attuned to the light and air elements."},
    {"cassiopeia", {"ignite", "blossom", "natura", "fireBall"}, "BookCassiopeia", false,
     "A charmed book containing spells of earth and fire.  "
     "Touching the cover warms the heart of those who have lost hope."},
    {"andromeda", {"exploder", "hail", "jolt", "colossus"}, "BookAndromeda", false,
     "A celestial book attuned to the Four Natural Elements.  "
     "Thought to have been the possession of an ancient princess."},
    {"cepheus", {"mendify", "eclipse", "glacialTomb", "lumin"}, "BookCepheus", false,
     "An ancient book containing powerful spells of water and light.  "
     "Lost for decades, its very pages glow with strength."},
    {"helo", {"darkness", "fireBlast", "blackScythe", "oblivion"}, "BookHelo", false,
     "The forgotten book of umbra and void.  "
     "Few dare even to open this dark tome, despite its powerful secrets within."},
    {"terra", {"water", "bane", "sanctuary", "lightningRod"}, "BookTerra", false,
     "A homely tome full of useful incantations and spells."},
    {"gemini", {"windTorch", "mendify", "fracture", "frostBurn"}, "BookGemini", false,
     "The book belonging to the Spirit Princess.  She's had it for a very long time...."},
};
// clang-format on

/// `bookTNL` at the levels 1 to 4. The last is out of reach, so that no battle announces a further level.
constexpr std::array<unsigned, kMaxBookLevel> kNextLevelAt = {kFirstBookTNL, 120, 250, 10'000'000};

}  // namespace

void BookClass::BookLevelUpHandler() {
    // Only levels 1 to 3 can climb, which also keeps the index below within the table.
    if (bookUsePoints < bookTNL || bookLevel == 0 || bookLevel >= kMaxBookLevel) return;
    ++bookLevel;
    // Indexed by the new level less one: a book of level 1 with 35 points becomes level 2 and now
    // waits for a total of 120, which is 85 casts more. With 130 points it would take a second
    // call to reach level 3.
    bookTNL = kNextLevelAt[bookLevel - 1];
}

std::vector<BookClass> makeBooks() {
    std::vector<BookClass> books;
    for (const BookRow& row : kBooks) {
        BookClass book{.bookName = row.name,
                       .equipMenuMC = row.icon,
                       .bookDescriptionText = row.description,
                       .bookAvailable = row.available};
        // The book keeps only the address, so the spell must outlive it.
        for (std::size_t slot = 0; slot < row.spells.size(); ++slot) book.Spell[slot] = &spellNamed(row.spells[slot]);
        books.push_back(book);
    }
    return books;
}

}  // namespace rudi
