#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/Combat/Rules/BattleState.h"

namespace rudi::bot {

/// What the hero whose turn it is had best do, as the names of the things to tap.
std::vector<std::string> bestMove(const combat::BattleState& battle);
/// The tap that aims at the first foe standing.
std::string firstFoe(const combat::BattleState& battle);
/// A plain attack on the first foe standing.
std::vector<std::string> blow(const combat::BattleState& battle);

using Tactics = std::vector<std::string> (*)(const combat::BattleState&);

/// Some bosses heal as fast as a weak party hurts them, and the best moves can go round in circles, as in reviving a
/// fighter whom the boss fells again. There is no running away, so once a party's tactics have gone on for long without
/// bringing the foes lower than ever before, or for very long in all, it must end the battle otherwise: by striking
/// plainly, or by letting itself be beaten.
class Patience {
public:
    /// Whether the party's tactics still serve, at a hero's turn in a battle that began with the first call. Once
    /// they have not, they do not again.
    bool lasts(const combat::BattleState& battle);

private:
    static constexpr int kPatientTurns = 120;
    static constexpr int kMostPatientTurns = 600;

    std::optional<double> lowest_;  ///< the foes' health at their lowest
    int fruitless_ = 0;
    int turns_ = 0;
    bool patient_ = true;
};

}  // namespace rudi::bot
