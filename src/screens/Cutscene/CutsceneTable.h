#pragma once

#include <span>
#include <string_view>

namespace rudi {

/// What follows a cutscene.
enum class CutsceneType { gameMap, worldMap, fight, closingCredits };

struct Cutscene {
    std::string_view id;         ///< mostly the name of the floor on which it plays
    std::string_view clip;       ///< its frames are the shots
    std::string_view quickClip;  ///< empty where quick mode has no shorter telling
    CutsceneType type = CutsceneType::gameMap;
    /// The boss whose defeat it follows, as the defeated-boss list names it; empty where a box or a new game starts it.
    std::string_view boss;
    std::string_view name;      ///< the key of its story outcome
    unsigned chapter = 0;       ///< type `worldMap` only: the chapter it leads into
    unsigned fightID = 0;       ///< type `fight` only
    std::string_view bossName;  ///< likewise: what the victory is recorded as
};

/// In the order of the story.
std::span<const Cutscene> allCutscenes();

/// What a won boss fight leads to: a cutscene that follows that boss wherever it falls, which is the case where two
/// share a floor; else the floor's own, if the boss has one; else none.
std::string_view cutsceneAfterBoss(std::string_view boss, std::string_view floorName, bool hasCutscene);

}  // namespace rudi
