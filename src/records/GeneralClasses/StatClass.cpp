#include "records/GeneralClasses/StatClass.h"

namespace rudi {

void StatClass::updateStats(unsigned newFightKills, unsigned newMagicKills, unsigned newComboKills, unsigned newDeaths,
                            unsigned newVictories, unsigned newRevives) {
    statArray[fightKills] += newFightKills;
    statArray[magicKills] += newMagicKills;
    statArray[comboKills] += newComboKills;
    statArray[deaths] += newDeaths;
    statArray[victories] += newVictories;
    statArray[revives] += newRevives;
    statArray[totalKills] = statArray[fightKills] + statArray[magicKills] + statArray[comboKills];
}

}  // namespace rudi
