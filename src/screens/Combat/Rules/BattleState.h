#pragma once

#include <deque>
#include <vector>

#include "records/Summon/SummonClass.h"
#include "screens/Combat/BattleOrders.h"
#include "screens/Combat/Rules/Combatant.h"
#include "screens/Combat/Rules/LineUp.h"

namespace rudi::combat {

/// Everything that the rules know of one battle. It needs no display.
struct BattleState {
    /// The heroes' statistics must be freshly derived.
    BattleState(const BattleOrders& orders, const LineUp& lineUp);
    BattleState(const BattleState&) = delete;
    BattleState& operator=(const BattleState&) = delete;

    // By slot. Neither side is ever resized, so pointers to combatants hold for the whole battle.
    std::vector<Combatant> heroes;
    std::vector<Combatant> foes;

    std::deque<Combatant*> turnArray;   ///< the turns that wait to be served
    const Combatant* acting = nullptr;  ///< whose turn it is; null between turns

    // Which commands the heroes have. One boss takes the Super Combo away and gives it back.
    bool magicActive;
    bool skillsActive;
    bool chargeActive;

    unsigned bossTurnCounter = 0;  ///< shared by every foe whose script counts
    SummonClass summon;
    const Combatant* summonOwner = nullptr;  ///< null while no creature is on the field
    FightStats fightStats;

    /// The heroes, then the foes.
    std::vector<Combatant*> everyone();

    unsigned mobNumber() const;  ///< foes standing
    unsigned PCNumber() const;   ///< heroes standing
    /// Also when the last hero fell together with the last foe.
    bool won() const { return mobNumber() == 0; }
    bool decided() const { return won() || PCNumber() == 0; }
};

}  // namespace rudi::combat
