/*
 * Fills the orders' monster fields from a level's slots.
 */
#include "screens/Combat/BattleOrders.h"

#include "records/MapLevel/MapLevelClass.h"

namespace rudi {

void BattleOrders::takeMonstersFrom(MapLevelClass& level) {
    using enum MobSlot;
    // Takes addresses, not copies, so the level must outlive the orders, and what the battle
    // writes lands in its records.
    const auto in = [&level](MobSlot slot) { return &level.monster(slot); };
    Monster = {in(levelMob1), in(levelMob2), in(levelMob3), in(levelMob4), in(levelMob5), in(levelMob6), in(levelMob7)};
    BossMonster = {in(levelBoss1), in(levelBoss2), in(levelBoss3), in(levelBoss4)};
    SpecialMonster1 = in(levelSpecialMob1);
    SpecialBoss = in(levelSpecialBoss);
}

}  // namespace rudi
