#pragma once

#include <algorithm>
#include <cstddef>

#include "screens/Combat/Behaviours/Decision.h"
#include "screens/Combat/Rules/BattleState.h"
#include "stage/Random.h"

namespace rudi::combat {

/// A foe about to act: what its script can see, and the actions that it can choose from. Spells and specials go by
/// their numbers, 1 and 2; the record must have those that its script uses.
class Foe {
public:
    Foe(BattleState& battle, Turn& turn, Combatant& aggroTarget, Random& random);

    BattleState& battle;
    const MobClass& record;
    Stats& stats;       ///< for this turn only
    Combatant& target;  ///< the hero whom aggro chose
    Combatant& boss;    ///< the first foe, whose condition even an escort's script reads
    unsigned& counter;  ///< the battle's `bossTurnCounter`

    double roll() { return random_.next(); }

    /// That share of the boss's starting hit points.
    double bossShare(double share) const { return boss.startinghp * share; }
    /// The target's defense exceeds its clarity.
    bool targetIsArmoured() const;
    /// Its blow gets through that hero's guard.
    bool canHurt(const Combatant& hero) const;
    unsigned partyCharge() const;
    void drainPartyCharge();

    /// The first standing hero that passes the test, or null.
    template <typename Test>
    Combatant* someHero(Test test) const {
        const auto found = std::ranges::find_if(battle.heroes, [&](auto& hero) { return hero.standing && test(hero); });
        return found == battle.heroes.end() ? nullptr : &*found;
    }
    template <typename Test>
    bool everyHero(Test test) const {
        return std::ranges::all_of(battle.heroes, test);
    }

    Decision strike() const;
    /// With its added effect for sure.
    Decision spell(std::size_t number) const;
    /// With its added effect by the spell's own chance, or by the one given.
    Decision rolledSpell(std::size_t number);
    Decision rolledSpell(std::size_t number, double chance);
    Decision specialOnTarget(std::size_t number) const;
    Decision specialOnAll(std::size_t number) const;
    Decision heal(Combatant& patient, std::size_t specialNumber) const;
    static Decision giveUp() { return {.action = Decision::Action::giveUp}; }

    const MobSpecial& special(std::size_t number) const { return record.mobSpecial[number - 1]; }
    /// The added effect that the record gives a special. It counts only where the script passes it on.
    Infliction specialEffect(std::size_t number) const;

private:
    Decision specialAction(Decision::Action action, std::size_t number) const;

    Random& random_;
};

}  // namespace rudi::combat
