#pragma once

#include <span>
#include <string_view>

#include "clips/BattleTimeline.h"

namespace rudi {

/// A class of the library that fights.
struct BattleClip {
    std::string_view name;
    TimelineLayout layout;
};

/// One for each hero in each job.
std::span<const BattleClip> heroClips();
std::span<const BattleClip> monsterClips();

/// Null if the list has no such class.
const BattleClip* findClip(std::span<const BattleClip> clips, std::string_view name);

}  // namespace rudi
