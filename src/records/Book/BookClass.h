#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/Spell/SpellClass.h"

namespace rudi {

inline constexpr unsigned kMaxBookLevel = 4;
/// Use points at which a book of level 1 reaches level 2.
inline constexpr unsigned kFirstBookTNL = 35;

/// A magic book: four spells, of which it opens one more with each level. It climbs by being cast from.
struct BookClass {
    std::string bookName;  ///< the key in saves, and the frame label of the book's picture
    std::array<const SpellClass*, kMaxBookLevel> Spell{};  ///< `Spell[i]` can be cast once `bookLevel` is above i
    std::string equipMenuMC;                               ///< instance name of its card in the menus
    std::string bookDescriptionText;
    bool bookAvailable = false;  ///< the magic library shows it
    unsigned bookUsePoints = 0;  ///< casts so far, never reset
    unsigned bookLevel = 1;
    unsigned bookTNL = kFirstBookTNL;  ///< the total of use points that the next level needs

    /// Climbs one level, and no more, if the use points have reached `bookTNL`.
    void BookLevelUpHandler();
};

/// The 14 books, unused, in the order of their ids.
std::vector<BookClass> makeBooks();

}  // namespace rudi
