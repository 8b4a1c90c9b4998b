/*
 * Turns enumerators into words by using their value as an index, so each table must keep its
 * enum's order.
 */
#include "records/GeneralClasses/Vocabulary.h"

namespace rudi {

std::string nameOf(Element element) {
    constexpr std::array kNames = {"none", "fire", "water", "air", "earth", "light", "dark"};
    // `Element::water` is 2 and gives "water"; a value past the table's end makes `at` throw
    // `std::out_of_range`.
    return kNames.at(static_cast<std::size_t>(element));
}

std::string nameOf(AddedEffect effect) {
    constexpr std::array kNames = {"none",  "burn",       "bleed", "poison",    "stun",   "cleanse",  "boost",
                                   "focus", "randomHits", "turbo", "lifeSteal", "refund", "selfBleed"};
    return kNames.at(static_cast<std::size_t>(effect));
}

std::string nameOf(Material material) {
    constexpr std::array kNames = {"bone", "slime", "metal", "pelt", "essence"};
    return kNames.at(static_cast<std::size_t>(material));
}

}  // namespace rudi
