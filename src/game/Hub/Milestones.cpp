#include "game/Hub/Milestones.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/Hub/StoryOutcomes.h"
#include "game/NewGame.h"
#include "records/GeneralClasses/Lookup.h"
#include "records/MapLevel/LevelDefinition.h"
#include "screens/Cutscene/CutsceneTable.h"
#include "screens/GameMap/SpecialBoxes.h"
#include "screens/GameMap/StoryBoxes.h"
#include "screens/GameMap/StoryLandings.h"
#include "screens/Quest/QuestBook.h"
#include "screens/WorldMap/Places.h"

namespace rudi {
namespace {

/// The level that has a floor of that name; empty for none.
std::string_view levelOfFloor(std::string_view floorName) {
    const LevelDefinition* level = levelWithFloor(floorName);
    return level ? level->levelName : std::string_view();
}

/// The first chapter in which the world map opens the level; 0 if it never does by chapter.
unsigned worldMapChapter(std::string_view levelName) {
    unsigned first = 0;
    for (const WorldMapPlace& place : worldMapPlaces()) {
        if (place.levelName == levelName && place.firstChapter != 0) {
            first = first == 0 ? place.firstChapter : std::min(first, place.firstChapter);
        }
    }
    return first;
}

/// The cutscenes, in the story's order. The story moves one chapter at a time, so a cutscene that sets a chapter plays
/// in the chapter before; any other plays once the chapters before it have come and its level is open.
void addCutscenes(std::vector<Milestone>& milestones) {
    unsigned reached = 1;
    const auto boxes = allSpecialBoxes();
    for (const Cutscene& cutscene : allCutscenes()) {
        const OutcomeMarks outcome = outcomeMarks(cutscene.name);
        Milestone& milestone = milestones.emplace_back(
            Milestone{.name = cutscene.name,
                      .setsChapter = cutscene.type == CutsceneType::worldMap ? cutscene.chapter : outcome.chapter,
                      .key = outcome.key,
                      .jumpTo = outcome.jump,
                      .movesParty = outcome.movesParty,
                      .marks = {{Mark::cutsceneSeen, cutscene.name}}});
        milestone.chapter = milestone.setsChapter != 0 ? milestone.setsChapter - 1
                                                       : std::max(reached, worldMapChapter(levelOfFloor(cutscene.id)));
        reached = std::max(reached, milestone.setsChapter);
        milestone.required =
            milestone.setsChapter != 0 || !milestone.key.empty() || milestone.jumpTo || milestone.movesParty;
        if (!cutscene.boss.empty()) milestone.marks.push_back({Mark::bossBeaten, cutscene.boss});
        const SpecialBox* box = findRow(boxes, &SpecialBox::floor, cutscene.id);
        if (box && box->card.empty()) milestone.marks.push_back({Mark::specialBoxTaken, cutscene.id});
    }
}

/// The first chapter in which the party can stand on the level: by the world map or by a cutscene's jump. A level that
/// neither opens by chapter, such as a secret place, counts from the first.
unsigned firstChapterOf(std::string_view levelName, const std::vector<Milestone>& cutscenes) {
    unsigned first = worldMapChapter(levelName);
    for (const Milestone& milestone : cutscenes) {
        if (milestone.jumpTo && milestone.jumpTo->levelName == levelName && (first == 0 || milestone.chapter < first)) {
            first = milestone.chapter;
        }
    }
    return std::max(first, 1U);
}

/// Story boxes, and the special boxes and quests that give keys or open anything. Only a story box that sets a chapter
/// or gives a key is required: the story's later steps lie behind the door that the key opens.
void addBoxesAndQuests(std::vector<Milestone>& milestones) {
    const std::vector<Milestone> cutscenes = milestones;
    const auto opensIn = [&cutscenes](std::string_view floor) {
        return firstChapterOf(levelOfFloor(floor), cutscenes);
    };
    for (const StoryBox& box : allStoryBoxes()) {
        const bool sets = box.chapter != 0;
        milestones.push_back({.name = box.floor,
                              .chapter = sets ? box.chapter - 1 : opensIn(box.floor),
                              .setsChapter = box.chapter,
                              .key = box.key,
                              .opens = box.opens(),
                              .required = sets || !box.key.empty(),
                              .marks = {{Mark::storyBoxHeard, box.floor}}});
    }
    for (const SpecialBox& box : allSpecialBoxes()) {
        if (box.card.empty() || (box.key.empty() && !box.unlocksMagic)) continue;
        milestones.push_back({.name = box.floor,
                              .chapter = opensIn(box.floor),
                              .key = box.key,
                              .opens = box.opens(),
                              .marks = {{Mark::specialBoxTaken, box.floor}}});
    }
    for (const Quest& quest : allQuests()) {
        if (quest.reward.key.empty()) continue;
        milestones.push_back({.name = quest.name,
                              .chapter = opensIn(quest.floor),
                              .key = quest.reward.key,
                              .marks = {{.mark = Mark::questDone, .quest = quest.index}}});
    }
}

/// The milestone of the cutscene of that name.
const Milestone* cutsceneMilestone(std::string_view cutsceneName) {
    const auto milestones = storyMilestones();
    const auto found = std::ranges::find_if(milestones, [cutsceneName](const Milestone& milestone) {
        return milestone.marks.front().mark == Mark::cutsceneSeen && milestone.name == cutsceneName;
    });
    return found == milestones.end() ? nullptr : &*found;
}

std::vector<Milestone> makeMilestones() {
    std::vector<Milestone> milestones;
    addCutscenes(milestones);
    addBoxesAndQuests(milestones);
    std::ranges::stable_sort(milestones, {}, &Milestone::chapter);
    return milestones;
}

/// The list of the state that holds marks of that kind; null for a quest's, which is a quest state. For a state and a
/// const one alike.
template <typename State>
auto listOf(Mark mark, State& state) -> decltype(&state.seenCutsceneList) {
    switch (mark) {
        case Mark::cutsceneSeen:
            return &state.seenCutsceneList;
        case Mark::bossBeaten:
            return &state.masterDefeatedBossList;
        case Mark::storyBoxHeard:
            return &state.acquiredStoryArray;
        case Mark::specialBoxTaken:
            return &state.acquiredSpecialArray;
        case Mark::questDone:
            break;
    }
    return nullptr;
}

std::optional<std::string> faultIn(const Milestone& milestone, const GameState& state) {
    const auto marked = [&state](const MilestoneMark& mark) { return shows(mark, state); };
    const bool done = std::ranges::any_of(milestone.marks, marked);
    const std::string title = milestone.title();
    if (done && !std::ranges::all_of(milestone.marks, marked)) return "the marks of " + title + " disagree";
    if (done && state.gameChapter < std::max(milestone.chapter, milestone.setsChapter)) {
        return "a chapter before " + title + ", which is done";
    }
    if (!done && milestone.required && state.gameChapter > milestone.chapter) {
        return "a chapter past " + title + ", which is not done";
    }
    return std::nullopt;
}

}  // namespace

std::string Milestone::title() const {
    constexpr const char* kKinds[] = {"the cutscene ", "the boss ", "the story box of ", "the special box of ",
                                      "the quest "};
    return kKinds[static_cast<std::size_t>(marks.front().mark)] + std::string(name);
}

std::span<const Milestone> storyMilestones() {
    static const std::vector<Milestone> milestones = makeMilestones();
    return milestones;
}

bool shows(const MilestoneMark& mark, const GameState& state) {
    if (const auto* names = listOf(mark.mark, state)) return isListed(*names, mark.name);
    return mark.quest < state.questStatusArray.size() && state.questStatusArray[mark.quest] == QuestStatus::Done;
}

void setShown(const MilestoneMark& mark, bool shown, GameState& state) {
    if (auto* names = listOf(mark.mark, state)) {
        std::erase(*names, mark.name);
        if (shown) names->emplace_back(mark.name);
    } else {
        state.questStatusArray.at(mark.quest) = shown ? QuestStatus::Done : QuestStatus::Inactive;
    }
}

bool isDone(const Milestone& milestone, const GameState& state) {
    return std::ranges::any_of(milestone.marks, [&state](const MilestoneMark& mark) { return shows(mark, state); });
}

std::optional<std::string> storyFault(const GameState& state) {
    for (const Milestone& milestone : storyMilestones()) {
        if (auto fault = faultIn(milestone, state)) return fault;
    }
    return std::nullopt;
}

void markDone(const Milestone& milestone, GameState& state) {
    for (const MilestoneMark& mark : milestone.marks) setShown(mark, true, state);
    if (!milestone.key.empty()) state.keyArray.emplace_back(milestone.key);
    milestone.opens.openIn(state);
    if (milestone.movesParty) moveParty(milestone.name, state.party);
}

void replayStory(const GameState& state, GameState& replay) {
    setUpNewGame(replay);
    for (const Milestone& milestone : storyMilestones()) {
        if (isDone(milestone, state)) markDone(milestone, replay);
    }
}

Json storyDecided(const GameState& state) {
    std::vector<std::string> keys = state.keyArray;
    std::ranges::sort(keys);  // in the order in which the party came by them, which the story does not fix
    Json decided = {{"keyArray", keys},
                    {"magicActive", state.magicActive},
                    {"skillsActive", state.skillsActive},
                    {"chargeActive", state.chargeActive},
                    {"octowhaleUnlock", state.octowhaleUnlock},
                    {"superGrottoUnlock", state.superGrottoUnlock},
                    {"mountainPeakUnlock", state.mountainPeakUnlock}};  // which no step opens
    for (const CharacterClass& member : state.party.charRoster)
        decided[member.charName + " joined"] = member.charAvailable;
    return decided;
}

void tellTheStory(unsigned chapter, GameState& state) {
    for (const Milestone& milestone : storyMilestones()) {
        if (milestone.chapter < chapter) markDone(milestone, state);
    }
    state.gameChapter = chapter;
}

std::vector<Landing> openLandings(const GameState& state) {
    std::vector<Landing> landings;
    for (const StoryLanding& story : storyLandings()) {
        const Milestone* jump = story.cutsceneName.empty() ? nullptr : cutsceneMilestone(story.cutsceneName);
        // In the chapter that the jump leaves the party in, which it may itself have begun.
        const unsigned landedIn = jump && jump->setsChapter != 0 ? jump->setsChapter : jump ? jump->chapter : 1;
        const bool open = landedIn == state.gameChapter && (!jump || isDone(*jump, state));
        if (open) landings.push_back(story.landing);
    }
    for (const WorldMapPlace& place : worldMapPlaces()) {
        if (isOpen(place, state.gameChapter, state.octowhaleUnlock, state.superGrottoUnlock)) {
            landings.push_back({place.levelName, place.startFloor, place.start, true});
        }
    }
    return landings;
}

bool levelIsOpen(std::string_view levelName, const GameState& state) {
    return std::ranges::any_of(openLandings(state),
                               [levelName](const Landing& landing) { return landing.levelName == levelName; });
}

}  // namespace rudi
