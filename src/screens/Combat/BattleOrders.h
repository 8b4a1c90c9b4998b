#pragma once

#include <array>
#include <string>

#include "records/Character/Party.h"
#include "records/GeneralClasses/Vocabulary.h"

namespace rudi {

class MapLevelClass;
struct MobClass;

/// What the hub writes before a battle. The records are borrowed, and the battle writes into them: the heroes' hit
/// points, charge points and level-up bonuses, their books' use points, and a boss's `doubleTurn`.
struct BattleOrders {
    std::array<CharacterClass*, kFighterCount> Character{};
    std::array<MobClass*, 7> Monster{};
    std::array<MobClass*, 4> BossMonster{};
    MobClass* SpecialMonster1 = nullptr;
    MobClass* SpecialBoss = nullptr;
    std::string currentCombatMap;  ///< class name of the background
    unsigned mobIDNumber = 0;      ///< the fight id, which selects the line-up
    bool bossFight = false;        ///< plays the boss theme
    bool magicActive = false;
    bool skillsActive = false;
    bool chargeActive = false;
    bool quickMode = false;

    /// Points the thirteen monster fields at the level's slots.
    void takeMonstersFrom(MapLevelClass& level);
};

/// What a line-up is worth. It is fixed when the battle starts.
struct BattleRewards {
    unsigned totalFightXP = 0;
    unsigned totalFightSP = 0;
    unsigned totalFightMoney = 0;
    unsigned totalFightQuicksilver = 0;
    Materials totalFightMatsArray{};
    double monsterLevelAverage = 0;
};

/// One battle's share of the party's counters. A foe that falls to damage over time counts in none.
struct FightStats {
    unsigned fightKills = 0;
    unsigned magicKills = 0;
    unsigned comboKills = 0;
    unsigned deaths = 0;
    unsigned revives = 0;
};

}  // namespace rudi
