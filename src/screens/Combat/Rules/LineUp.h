#pragma once

#include <array>
#include <vector>

#include "screens/Combat/BattleOrders.h"
#include "stage/Geometry.h"

namespace rudi::combat {

inline constexpr std::array<Point, kFighterCount> kHeroSpots = {{{140, 145}, {105, 210}, {70, 275}}};

struct FoePlace {
    MobClass* mob = nullptr;
    Point spot;
    double scale = 0.7;
};

/// The one to three foes of a fight, by slot. A boss has the first slot.
struct LineUp {
    std::vector<FoePlace> foes;
    bool ledByBoss = false;
    bool bossAmidEscorts = false;  ///< the first escort is drawn behind the boss
};

/// The line-up of `orders.mobIDNumber`. An unknown fight id fights as 5.
LineUp lineUpFor(const BattleOrders& orders);

BattleRewards rewardsOf(const LineUp& lineUp);

}  // namespace rudi::combat
