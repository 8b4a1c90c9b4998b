/*
 * Turns a won battle into lasting gains for the members and the shared purse. grantRewards first
 * walks the whole roster, where learnFromBattle pays one joined member at a time, and then adds
 * money, quicksilver and materials to the state. Sums go through Span objects such as kCounts, not
 * plain additions.
 */
#include "game/Hub/Rewards.h"

#include <cmath>

#include "screens/Combat/Rules/Experience.h"

namespace rudi {
namespace {

void learnFromBattle(CharacterClass& member, const BattleRewards& rewards) {
    kExperience.add(member.currentXP, experienceEarned(member, rewards));
    kCounts.add(member.currentSP, skillPointsEarned(member, rewards));
    if (member.currentXP < member.nextLevelXP) return;

    kLevels.add(member.charLevel, 1);
    // The surplus carries over, and the new threshold comes from the level just raised: 35
    // experience against 30 at level 1 leaves level 2 with 5 of 70.
    member.currentXP -= member.nextLevelXP;
    member.nextLevelXP = experienceToPass(member.charLevel);
    member.setCharacterStats();
    member.heal();
}

}  // namespace

// Level 1 gives 47.5, floored to 47; level 10 gives 790.
double experienceToPass(double level) {
    return std::floor(level * (level / 4) * 30 + 40);
}

std::uint32_t moneyBonus(const Party& party) {
    std::uint32_t sum = 0;
    for (const CharacterClass& member : party.charRoster) {
        if (member.charActiveStatus != PartySlot::inactive) sum += member.moneyBonus;
    }
    return sum;
}

void grantRewards(GameState& state, const BattleRewards& rewards) {
    for (CharacterClass& member : state.party.charRoster) {
        // A fighter may have picked a level-up bonus in the result window.
        if (member.charActiveStatus != PartySlot::inactive) member.setCharacterStats();
        // The fallen get 1 hit point back, joined or not.
        if (member.currentHP <= 0) member.currentHP = 1;
        member.book->BookLevelUpHandler();
        if (member.charAvailable) learnFromBattle(member, rewards);
    }
    kCounts.add(state.money, rewards.totalFightMoney);
    kCounts.add(state.money, moneyBonus(state.party));
    kCounts.add(state.quicksilver, rewards.totalFightQuicksilver);
    for (std::size_t i = 0; i < kMaterialCount; ++i) kCounts.add(state.matsArray[i], rewards.totalFightMatsArray[i]);
}

void countBattle(StatClass& groupStats, const FightStats& fight, bool won) {
    groupStats.updateStats(fight.fightKills, fight.magicKills, fight.comboKills, fight.deaths, won ? 1 : 0,
                           fight.revives);
}

}  // namespace rudi
