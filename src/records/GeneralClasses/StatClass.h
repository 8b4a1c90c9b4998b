#pragma once

#include <array>

namespace rudi {

/// The party's lifetime battle counters.
struct StatClass {
    /// Positions in `statArray`. Saves keep the counters in this order.
    enum Counter { fightKills, magicKills, comboKills, deaths, totalKills, victories, revives, kCounterCount };

    std::array<double, kCounterCount> statArray{};

    /// Adds one battle's figures and recounts the total kills.
    void updateStats(unsigned newFightKills, unsigned newMagicKills, unsigned newComboKills, unsigned newDeaths,
                     unsigned newVictories, unsigned newRevives);
};

}  // namespace rudi
