#pragma once

#include "bot/Player.h"
#include "bot/Tactics.h"

namespace rudi::bot {

/// Sees the game through whatever it starts by itself: talks, cards, cutscenes, battles and the epilogue.
class Onlooker {
public:
    explicit Onlooker(Player& player) : player_(player) {}

    /// Goes on until the party stands on a floor or the world map shows.
    void settle();

    Tactics tactics = bestMove;

    int battles = 0;
    int defeats = 0;
    bool sawEpilogue = false;

private:
    bool answer();
    void fight();
    void takeTurn(const std::vector<std::string>& taps);
    void pickLevelUp();

    Player& player_;
};

}  // namespace rudi::bot
