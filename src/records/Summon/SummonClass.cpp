/*
 * Fills the battle's one creature from a summon skill and its user, overwriting whichever creature
 * was there before and restoring its full count of actions.
 */
#include "records/Summon/SummonClass.h"

namespace rudi {

void SummonClass::setSummonStats(const SkillClass& skill, const CharacterClass& summoner) {
    summonName = skill.summonName;
    summonType = skill.summonType;
    summonMC = skill.skillMC;
    summonElement = skill.skillElement;
    summonSpell = skill.skillSpell;
    summonCount = kSummonActions;

    // With a summoner of pow 30 and mind 12, a fighter gets 30 and a hybrid 12.
    switch (summonType) {
        case SummonType::magic:
        case SummonType::hybrid:
            summonPower = summoner.mind;
            break;
        case SummonType::fighter:
            summonPower = summoner.pow;
            break;
        case SummonType::healer:
            summonPower = summoner.res;
            break;
        case SummonType::support:
        case SummonType::none:
            break;
    }
}

}  // namespace rudi
