#pragma once

#include <memory>

#include "screens/Combat/BattleOrders.h"
#include "stage/Clip.h"
#include "stage/Sequence.h"

namespace rudi {

namespace combat {
class Battlefield;
class BattleSounds;
struct BattleState;
}  // namespace combat

enum class CombatStatus { none, combatEndWin, combatEndDeath };

/// The battle screen. The hub fills the orders, calls `CombatGo`, and polls `combatClassStatus`; once that is set, the
/// screen is empty again and the rewards and `fightStats` can be read.
class CombatClass : public BattleOrders, public BattleRewards {
public:
    explicit CombatClass(Stage& stage);
    ~CombatClass();

    const ClipPtr view;
    double masterVolume = 0;  ///< 1, or 0 while the game is muted
    CombatStatus combatClassStatus = CombatStatus::none;
    FightStats fightStats;

    /// Starts a battle from the orders and returns at once.
    void CombatGo();
    /// Call after changing `masterVolume`.
    void UpdateMusicVolume();

    /// The running battle, for whoever only wants to watch (see Rules/BattleState.h); null between battles.
    const combat::BattleState* battle() const { return state_.get(); }

private:
    Sequence play();
    Sequence win();
    Sequence lose();

    Stage& stage_;
    std::unique_ptr<combat::BattleSounds> sounds_;
    std::unique_ptr<combat::BattleState> state_;
    std::unique_ptr<combat::Battlefield> field_;
    Sequence playing_;
};

}  // namespace rudi
