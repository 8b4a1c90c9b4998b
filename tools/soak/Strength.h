#pragma once

#include "game/GameState.h"

namespace rudi::soak {

/// Raises the party far above anything that the story sends against it, so that a trial's party never lacks the
/// strength to go on, and a trial that cannot go on has found a fault of the game. The story sets the levels of those
/// who join, so most of the strength lies in the bonuses.
inline void makeStrong(GameState& state) {
    for (CharacterClass& hero : state.party.charRoster) {
        hero.charLevel = 99;
        hero.charRawHP += 9000;
        for (double* bonus : {&hero.charRawPow, &hero.charRawDef, &hero.charRawMind, &hero.charRawRes}) *bonus += 2000;
    }
}

}  // namespace rudi::soak
