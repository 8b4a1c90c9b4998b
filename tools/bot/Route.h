#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "records/MapLevel/LevelDefinition.h"

namespace rudi::bot {

/// One thing that the story asks for, or a call at a shop or smithy on the way.
struct Errand {
    std::string_view level;
    int floor = 0;
    std::string_view thing;  ///< a child of the floor
    // For a boss: where to train until the party can beat it.
    std::string_view trainingLevel;
    int trainingFloor = 0;

    /// The slot of the boss whom it fights, if it is a boss's.
    std::optional<MobSlot> bossSlot() const {
        if (!thing.starts_with("BOSS")) return std::nullopt;
        return static_cast<MobSlot>(static_cast<int>(MobSlot::levelBoss1) + thing.back() - '1');
    }
};

/// From the first battle to the last.
std::span<const Errand> storyRoute();

}  // namespace rudi::bot
