#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameState.h"
#include "screens/GameMap/FieldState.h"
#include "screens/GameMap/StoryFlags.h"
#include "stage/Json.h"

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
    std::string_view name;          ///< a cutscene's name, a box's floor or a quest's name
    unsigned chapter = 1;           ///< the chapter in which it happens
    unsigned setsChapter = 0;       ///< the chapter that it leads into, or 0
    std::string_view key;           ///< a key that it gives, or empty
    StoryFlags opens;               ///< the battle commands and secret places that it opens
    std::optional<Landing> jumpTo;  ///< where it puts the party down on another level, if it does
    bool movesParty = false;        ///< a cutscene whose outcome changes the party
    /// The story goes past its chapter only through it: it sets the next chapter, or the story's later steps rely on
    /// what it changes.
    bool required = false;
    std::vector<MilestoneMark> marks;

    /// Such as "the cutscene bargeBreaksApart" or "the story box of prisonMainFloor": names are shared by the kinds.
    std::string title() const;
};

/// In the order of the story.
std::span<const Milestone> storyMilestones();

/// Whether the state shows the mark: its name in the list of its kind, or its quest done.
bool shows(const MilestoneMark& mark, const GameState& state);
/// Makes the state show the mark or not. A quest that is not done is inactive.
void setShown(const MilestoneMark& mark, bool shown, GameState& state);

/// Whether the state shows the milestone done: any of its marks does.
bool isDone(const Milestone& milestone, const GameState& state);

/// What in the state's story contradicts itself, or nothing: marks that disagree, a chapter lower than a done milestone
/// sets or past a required one that is not done.
std::optional<std::string> storyFault(const GameState& state);

/// Marks the milestone done as the story does: its marks, the key that it gives, what it opens and the party moved by
/// it.
void markDone(const Milestone& milestone, GameState& state);

/// Marks done on a blank state, set up as a new game, every milestone that the state shows done, in the story's order.
void replayStory(const GameState& state, GameState& replay);

/// What only the story decides in a state: the keys held, the battle commands and the secret places opened, and who
/// has joined. A state must hold just what its replay holds.
Json storyDecided(const GameState& state);

/// Brings a new game's state to the start of `chapter` by its milestones: every one that happens before that chapter is
/// marked done, in the story's order, as `markDone` marks it; whatever happens in `chapter` itself, its last fight
/// among them, is still to come. What else an outcome gives, money, jobs or a weapon, it does not give.
void tellTheStory(unsigned chapter, GameState& state);

/// The places at which the story and the world map may put the party down in the state's chapter: a new game's start
/// in the first chapter, the landing of each jump of this chapter that is done, and then the places that the world map
/// opens. The field takes them for its arrivals, and the first on a level for where the level is entered; those of the
/// world map only where the party can reach the world map.
std::vector<Landing> openLandings(const GameState& state);

/// Whether the party can stand on the level in the state's chapter: one of the open landings is on it.
bool levelIsOpen(std::string_view levelName, const GameState& state);

}  // namespace rudi
