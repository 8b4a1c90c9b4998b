/*
 * Adds a battle's figures to running counters that stop at the ends of `kCounts`, then derives the
 * total from them.
 */
#include "records/GeneralClasses/StatClass.h"

#include "records/GeneralClasses/Span.h"

namespace rudi {

void StatClass::updateStats(unsigned newFightKills, unsigned newMagicKills, unsigned newComboKills, unsigned newDeaths,
                            unsigned newVictories, unsigned newRevives) {
    kCounts.add(statArray[fightKills], newFightKills);
    kCounts.add(statArray[magicKills], newMagicKills);
    kCounts.add(statArray[comboKills], newComboKills);
    kCounts.add(statArray[deaths], newDeaths);
    kCounts.add(statArray[victories], newVictories);
    kCounts.add(statArray[revives], newRevives);
    // Recounted after the three additions, so it follows their clamped values: 3, 2 and 1 kills
    // give 6.
    statArray[totalKills] = kCounts.clamp(statArray[fightKills] + statArray[magicKills] + statArray[comboKills]);
}

}  // namespace rudi
