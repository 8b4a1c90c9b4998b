#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameState.h"

namespace rudi {

/// How a save shows a milestone as done. A milestone may have several marks, which must agree.
enum class Mark {
    cutsceneSeen,     ///< its cutscene's name is among the cutscenes seen
    bossBeaten,       ///< its boss is among the defeated bosses
    storyBoxHeard,    ///< its floor is among those whose story box has run
    specialBoxTaken,  ///< its floor is among those whose special box has been taken
    questDone,        ///< its quest is done
};

struct MilestoneMark {
    Mark mark = Mark::cutsceneSeen;
    std::string_view name;  ///< what the list holds; for a quest, unused
    std::size_t quest = 0;
};

/// A step of the story that a save shows as done or not done, and what it leaves behind. The table is made from the
/// story's own tables: the cutscenes, their outcomes, the story and special boxes, the quests and the world map.
struct Milestone {
    std::string_view name;       ///< a cutscene's name, a box's floor or a quest's name
    unsigned chapter = 1;        ///< the chapter in which it happens
    unsigned setsChapter = 0;    ///< the chapter that it leads into, or 0
    std::string_view key;        ///< a key that it gives, or empty
    std::string_view jumpTo;     ///< a level that it takes the party to, or empty
    std::string_view partyMove;  ///< the cutscene whose outcome changes the party, or empty
    /// The story goes past its chapter only through it: it sets the next chapter, or the story's later steps rely on
    /// what it changes.
    bool required = false;
    std::vector<MilestoneMark> marks;
};

/// In the order of the story.
std::span<const Milestone> storyMilestones();

/// The list of the state that holds marks of that kind; null for a quest's, which is a quest state.
std::vector<std::string>* listOf(Mark mark, GameState& state);
const std::vector<std::string>* listOf(Mark mark, const GameState& state);

/// Whether the state shows the milestone done: any of its marks does.
bool isDone(const Milestone& milestone, const GameState& state);

/// What in the state's story contradicts itself, or nothing: marks that disagree, a milestone done without what it
/// gives, a chapter lower than a done milestone sets or past a required one that is not done.
std::optional<std::string> storyFault(const GameState& state);

/// Whether the party can stand on the level in the state's chapter: the world map opens it, a secret place is
/// unlocked, or the story takes the party there in this chapter.
bool levelIsOpen(std::string_view levelName, const GameState& state);

}  // namespace rudi
