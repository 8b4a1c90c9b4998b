/*
 * Turns record keys and numbers into text for the player. A key is first looked up among the
 * special spellings; failing that, it is split at its capitals and joined with spaces, with small
 * words in lower case.
 */
#include "screens/Common/PlainWords.h"

#include <array>
#include <cctype>
#include <vector>

#include "records/GeneralClasses/Lookup.h"
#include "stage/Numbers.h"

namespace rudi {
namespace {

struct Spelling {
    std::string_view key;
    const char* name;
};

/// The names that cannot be read off their keys.
constexpr Spelling kSpellings[] = {
    {"beaumontsHope", "Beaumont's Hope"},
    {"beaumontsKnife", "Beaumont's Knife"},
    {"beaumontsLegacy", "Beaumont's Legacy"},
    {"captainsSword", "Captain's Sword"},
    {"DragonsBreath", "Dragon's Breath"},
    {"euphratesFist", "Euphrates' Fist"},
    {"GamblersStrike", "Gambler's Strike"},
    {"keepersWand", "Keeper's Wand"},
    {"KillEmAll", "Kill 'Em All"},
    {"logansBane", "Logan's Bane"},
    {"ozScarf", "Oz's Scarf"},
    {"pikemansHelm", "Pikeman's Helm"},
    {"platosHeart", "Plato's Heart"},
    {"shepardsHook", "Shepherd's Hook"},
    {"zorayasWill", "Zoraya's Will"},
};

// Written with capitals because `wordsOf` has already capitalised each word when they are
// compared.
constexpr std::array<std::string_view, 3> kSmallWords = {"And", "Of", "The"};

/// Splits before each capital, and gives every word one.
std::vector<std::string> wordsOf(std::string_view key) {
    std::vector<std::string> words;
    // The character functions need `unsigned char`, as a negative `char` would be undefined
    // behaviour for them.
    for (const unsigned char letter : key) {
        // The test for no words yet lets a key start in lower case and keeps `back` off an empty
        // list. Each capital starts a word, so two in a row become two words.
        if (words.empty() || std::isupper(letter) != 0) {
            words.emplace_back(1, static_cast<char>(std::toupper(letter)));
        } else {
            words.back() += static_cast<char>(letter);
        }
    }
    return words;
}

}  // namespace

std::string plainName(std::string_view key) {
    if (const Spelling* spelling = findRow(kSpellings, &Spelling::key, key)) return spelling->name;
    std::string name;
    for (std::string word : wordsOf(key)) {
        // The first word skips this branch and so keeps its capital even when it is a small word.
        if (!name.empty()) {
            name += ' ';
            if (isListed(kSmallWords, word)) word[0] = static_cast<char>(std::tolower(word[0]));
        }
        name += word;
    }
    return name;
}

std::string signedText(double amount) {
    // Zero takes a plus; the minus of a negative amount comes from `numberText`.
    return (amount < 0 ? "" : "+") + numberText(amount);
}

std::string percentText(double share) {
    // Rounded after scaling, to a whole percentage: 0.254 becomes "25%".
    return numberText(roundHalfUp(share * 100)) + "%";
}

}  // namespace rudi
