#pragma once

#include <span>
#include <string_view>

#include "screens/GameMap/StoryFlags.h"
#include "stage/Sequence.h"

namespace rudi {

class Field;
struct FieldState;

/// What happens, once in a game, at a floor's `specialBox` (pressed) or `autoSpecialBox` (stepped on).
struct SpecialBox {
    std::string_view floor;  ///< also the key of its words in assets/text/cards.json
    std::string_view card;   ///< shows the find; a box without one plays the floor's cutscene
    std::string_view questItem;
    std::string_view key;
    std::string_view icon;  ///< for `questItemMCList`
    bool unlocksMagic = false;
    unsigned tutorialPage = 0;  ///< follows the card; 0 for none

    StoryFlags opens() const { return {.magicActive = unlocksMagic}; }
};

std::span<const SpecialBox> allSpecialBoxes();

/// The present floor's special box has not been taken yet.
bool currentSpecialActive(const FieldState& state);

/// Hides the marker of a box that has been taken.
void checkSpecialBoxAvailability(Field& field);

/// Takes the present floor's box.
Sequence specialBoxHandler(Field& field);

}  // namespace rudi
