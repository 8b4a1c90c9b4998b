#pragma once

#include <span>
#include <string_view>

namespace rudi::bot {

/// One thing that the story asks for, or a call at a shop or smithy on the way.
struct Errand {
    std::string_view level;
    int floor = 0;
    std::string_view thing;  ///< a child of the floor
    // For a boss: where to train until the party can beat it.
    std::string_view trainingLevel;
    int trainingFloor = 0;
};

/// From the first battle to the last.
std::span<const Errand> storyRoute();

}  // namespace rudi::bot
