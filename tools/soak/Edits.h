#pragma once

#include <span>

#include "game/Save/SaveRecord.h"
#include "stage/Random.h"

namespace rudi::soak {

/// A family of edits that players make to a save by hand, each of a kind that has led the game astray before. It
/// changes the state that one of the game's own saves loads to, and the place at which it goes on.
struct HandEdit {
    const char* name;
    void (*edit)(GameState&, SavedPlace&, Random&);
    bool throughTheStory = false;  ///< its records are played on to the next chapter, through the story's changes
};

/// Party arrangements, bonuses below zero, counters at their bound, starts off the ground, contradicting story lists
/// and starts that the story has not yet reached.
std::span<const HandEdit> handEdits();

}  // namespace rudi::soak
