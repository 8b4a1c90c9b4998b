#include <algorithm>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bot/Outfitter.h"
#include "bot/Traveller.h"
#include "game/Hub/Milestones.h"
#include "harness/FixedPoints.h"
#include "records/GeneralClasses/Lookup.h"
#include "records/MapLevel/LevelDefinition.h"
#include "screens/Common/Chapters.h"
#include "screens/GameMap/SpecialBoxes.h"
#include "screens/GameMap/StoryBoxes.h"
#include "screens/WorldMap/Places.h"
#include "soak/Edits.h"
#include "soak/Spoiling.h"
#include "soak/Strength.h"
#include "soak/Trials.h"

namespace rudi::soak {
namespace {

// What the story gives, taken before the step that gives it.

/// A key that a step not yet done hands over: half the time the next.
void keysHeldEarly(GameState& state, SavedPlace& /*place*/, Random& random) {
    std::vector<std::string_view> keys;
    for (const Milestone& milestone : storyMilestones()) {
        if (!milestone.key.empty() && !isDone(milestone, state) && !isListed(state.keyArray, milestone.key))
            keys.push_back(milestone.key);
    }
    if (!keys.empty()) state.keyArray.emplace_back(random.below(2) == 0 ? keys.front() : anyOf(keys, random));
}

/// A flag of the battle commands or of the world map's secret places turned round.
void flagsTurned(GameState& state, SavedPlace& /*place*/, Random& random) {
    const auto flag = std::array{&GameState::magicActive,       &GameState::skillsActive,
                                 &GameState::chargeActive,      &GameState::octowhaleUnlock,
                                 &GameState::superGrottoUnlock, &GameState::mountainPeakUnlock}[random.below(6)];
    state.*flag = !(state.*flag);
}

/// A member joined whom the story has not joined or has let go, and half the time seated.
void membersJoinedEarly(GameState& state, SavedPlace& /*place*/, Random& random) {
    std::vector<CharacterClass*> away;
    for (CharacterClass& member : state.party.charRoster) {
        if (!member.charAvailable) away.push_back(&member);
    }
    if (away.empty()) return;
    CharacterClass& joined = *anyOf(away, random);
    joined.charAvailable = true;
    if (random.below(2) == 0) return;
    const PartySlot slot = std::array{PartySlot::char1, PartySlot::char2, PartySlot::char3}[random.below(3)];
    for (CharacterClass& member : state.party.charRoster) {
        if (member.charActiveStatus == slot) member.charActiveStatus = PartySlot::inactive;
    }
    joined.charActiveStatus = slot;
}

/// At an arrival point of any floor of a level that the chapter opens, as a player who knows the levels might put the
/// party down: past a story box, a cutscene, a door or a boss that the story has not yet let it by.
void startsOnOpenLevels(GameState& state, SavedPlace& place, Random& random) {
    std::vector<FieldPlace> starts;
    for (const LevelDefinition& level : allLevelDefinitions()) {
        if (!levelIsOpen(level.levelName, state)) continue;
        for (const FixedPoint& point : fixedPointsOf(level)) {
            starts.push_back({std::string(level.levelName), point.floor, underWalker(point.place)});
        }
    }
    if (!starts.empty()) place = {.onField = true, .field = anyOf(starts, random)};
}

/// Ways of choosing the next thing to go to, each of them blind to the story's route. Whatever has waited longest since
/// it was last gone to comes first in both, so that the party goes on to new ground rather than to and fro, and it
/// leaves a level only once it has been to all else on the floor.
enum class Order {
    nearest,     ///< the nearest thing on the floor, and the world map's places in their order
    storyFirst,  ///< the story's triggers, bosses, doors and chests before the stairs, and the world map's places from
                 ///< its last
};

/// What the party may go to on its floor: the story's triggers, the bosses, the locked door, the chests, and the ways
/// off the floor, in that order.
std::vector<std::string> sightsOf(const GameMapClass& field) {
    const Clip& floor = *field.floorClip();
    std::vector<std::string> names;
    if (currentStoryActive(field)) names.emplace_back("storyBox");
    if (currentSpecialActive(field)) names.insert(names.end(), {"specialBox", "autoSpecialBox"});
    for (const char* name : {"BOSS1", "BOSS2", "BOSS3", "BOSS4", "SPECIALBOSS"}) {
        if (const ClipPtr boss = floor.find(name); boss && boss->alpha > 0) names.emplace_back(name);
    }
    if (const ClipPtr door = floor.find("lockedDoor"); door && door->currentLabel() == "closed") {
        names.emplace_back("lockedDoor");
    }
    for (int number = 1; number <= 6; ++number) {
        const ClipPtr chest = floor.find("treasure" + std::to_string(number));
        if (chest && chest->currentFrame() == 1) names.push_back(chest->name);
    }
    for (const char* way : {"STAIRUP", "STAIRDOWN", "EXIT"}) {
        if (floor.find(way)) names.emplace_back(way);
    }
    return names;
}

bool isStairs(std::string_view name) {
    return name == "STAIRUP" || name == "STAIRDOWN";
}

/// One walk of the party from a save, as far as it goes in its steps.
class Wanderer {
public:
    Wanderer(std::uint64_t seed, Order order) : player_(seed), order_(order) {}

    /// Goes on from the save and makes `steps` moves, saving through the menu after each. Gives the fault, or nothing.
    std::string wander(const std::string& save, int steps);

    /// The moves made, such as "storyBox on ruins floor 3" or "the world map's ruins".
    const std::vector<std::string>& path() const { return path_; }
    int saved() const { return saved_; }
    unsigned chapter() const { return player_.chapter(); }

private:
    std::string move();
    std::string moveOnTheMap();
    std::string moveOnTheFloor();
    std::string faultInSaving();

    bot::Player player_;
    bot::Onlooker onlooker_{player_};
    bot::Traveller traveller_{player_, onlooker_};
    bot::Outfitter outfitter_{player_, onlooker_};
    Order order_;
    std::map<std::string, int> lastGone_;  ///< by a move's name, the step at which the party last set out for it
    std::vector<std::string> path_;
    int saved_ = 0;
    bool reunited_ = false;
};

std::string Wanderer::wander(const std::string& save, int steps) {
    try {
        player_.continueFrom(save);
        onlooker_.settle();
        for (int step = 0; step < steps; ++step) {
            path_.push_back(move());
            if (std::string fault = faultInSaving(); !fault.empty()) return fault;
            const auto& complaints = player_.harness().stage.complaints();
            if (!complaints.empty()) return complaints.front();
        }
        return "";
    } catch (const bot::Stuck& stuck) {
        return std::string("stuck: ") + stuck.what();
    }
}

std::string Wanderer::move() {
    // The reunion's party is chosen on the world map, as a player must before going anywhere in that chapter.
    if (player_.chapter() == kPartySelectChapter && !reunited_ && player_.onWorldMap()) {
        outfitter_.chooseParty({"kestro", "ilvane", "lulu"});
        reunited_ = true;
    }
    return player_.onWorldMap() ? moveOnTheMap() : moveOnTheFloor();
}

/// To the place that has waited longest, of those that take the party in.
std::string Wanderer::moveOnTheMap() {
    std::vector<std::string_view> buttons;
    for (const WorldMapPlace& place : worldMapPlaces()) buttons.push_back(place.button);
    if (order_ == Order::storyFirst) std::ranges::reverse(buttons);
    std::ranges::stable_sort(buttons, {}, [this](std::string_view button) {
        const auto gone = lastGone_.find(std::string(button));
        return gone == lastGone_.end() ? -1 : gone->second;
    });
    for (const std::string_view button : buttons) {
        lastGone_[std::string(button)] = static_cast<int>(path_.size());
        if (!player_.tryTap(button)) continue;
        onlooker_.settle();
        if (!player_.onWorldMap()) return "the world map's " + std::string(button);
    }
    throw bot::Stuck("no place on the world map takes the party in chapter " + std::to_string(player_.chapter()));
}

/// To what on the floor has waited longest, the nearest first, or the story's things first.
std::string Wanderer::moveOnTheFloor() {
    const GameMapClass& field = player_.field();
    const std::string here = " on " + field.currentLevelName + " floor " + std::to_string(field.currentFloor);
    std::optional<std::tuple<int, bool, bool, std::size_t>> best;
    std::string chosen;
    for (const std::string& name : sightsOf(field)) {
        const auto moves = traveller_.movesTo(name);
        if (!moves) continue;
        const auto gone = lastGone_.find(name + here);
        const auto rank = std::tuple(gone == lastGone_.end() ? -1 : gone->second, name == "EXIT",
                                     order_ == Order::storyFirst && isStairs(name), *moves);
        if (!best || rank < *best) best = rank, chosen = name;
    }
    if (!best) throw bot::Stuck("there is nothing to go to" + here);
    lastGone_[chosen + here] = static_cast<int>(path_.size());
    // The way to a thing behind the locked door first opens the door, and the move goes on through it.
    const Clip* floor = field.floorClip();
    const ClipPtr door = floor->find("lockedDoor");
    const bool shut = door && door->currentLabel() == "closed";
    traveller_.use(chosen);
    if (shut && door->currentLabel() != "closed" && player_.onField() && player_.field().floorClip() == floor &&
        traveller_.canReach(chosen)) {
        traveller_.use(chosen);
    }
    return chosen + here;
}

/// Keeps what the game writes to its debug stream meanwhile, which the soak otherwise silences.
class Overhearing {
public:
    Overhearing() : silenced_(std::clog.rdbuf(heard_.rdbuf())) { std::clog.clear(); }
    ~Overhearing() {
        std::clog.rdbuf(silenced_);
        std::clog.setstate(std::ios::failbit);
    }
    Overhearing(const Overhearing&) = delete;
    Overhearing& operator=(const Overhearing&) = delete;

    /// The last line, such as the loader's reason to refuse a record.
    std::string lastLine() const {
        std::istringstream lines(heard_.str());
        std::string line;
        std::string last;
        while (std::getline(lines, line)) last = line;
        return last;
    }

private:
    std::ostringstream heard_;
    std::streambuf* silenced_;
};

/// The game writes no record that it would refuse to load, so a notice that it was not saved, in a store that takes
/// every write, is a step that has left a state that the game takes for damaged.
std::string Wanderer::faultInSaving() {
    const Overhearing loader;
    try {
        outfitter_.save();
        ++saved_;
        return "";
    } catch (const bot::NotSaved& notSaved) {
        const std::string reason = loader.lastLine();
        return notSaved.what() + (reason.empty() ? "" : " (" + reason + ")");
    }
}

/// The save made strong, so that no fight stops the wandering, or nothing if the loader refuses it.
std::optional<std::string> strengthened(const std::string& save, const HandEdit* edit, Random& random) {
    GameState state;
    std::optional<SavedPlace> place = loadRecord(Json::parse(save), state);
    if (!place) throw std::runtime_error("the game refuses a save of its own");
    if (edit) edit->edit(state, *place, random);
    makeStrong(state);
    Json record = writeRecord(state, *place);
    if (!wouldLoad(record)) return std::nullopt;
    return record.dump();
}

/// The last few moves of a path, the latest last.
std::string lastOf(const std::vector<std::string>& path) {
    constexpr std::ptrdiff_t kShown = 4;
    std::string text;
    for (auto step = path.end() - std::min(kShown, std::ssize(path)); step != path.end(); ++step) {
        text += (text.empty() ? "" : ", ") + *step;
    }
    return text.empty() ? "no move" : text;
}

struct Tally {
    const char* name;
    int made = 0;
    int refused = 0;
    int walks = 0;
    int moves = 0;
    int saved = 0;
    int faults = 0;
};

const char* nameOf(Order order) {
    return order == Order::nearest ? "nearest first" : "the story's things first";
}

/// Walks from the record, and prints the fault if there is one, with the edit that the record holds beyond `unedited`.
void walk(const std::string& save, const Json& unedited, Order order, int steps, Tally& tally) {
    Wanderer wanderer(static_cast<std::uint64_t>(tally.walks), order);
    const std::string fault = wanderer.wander(save, steps);
    ++tally.walks;
    tally.moves += static_cast<int>(wanderer.path().size());
    tally.saved += wanderer.saved();
    if (fault.empty()) return;
    ++tally.faults;
    std::cout << "from chapter " << unedited.at("gameChapter") << ", " << tally.name << ", " << nameOf(order) << ": "
              << fault << ", in chapter " << wanderer.chapter() << " after " << wanderer.path().size() << " moves, "
              << lastOf(wanderer.path());
    const Json edit = Json::diff(unedited, Json::parse(save));
    if (!edit.empty()) std::cout << "; the edit: " << edit.dump().substr(0, 300);
    std::cout << std::endl;
}

}  // namespace

bool wanders(int steps, int edits, const std::vector<std::string>& saves) {
    SeededRandom random(1);
    std::vector<HandEdit> families(handEdits().begin(), handEdits().end());
    families.insert(families.end(), {{"keys held early", keysHeldEarly},
                                     {"flags turned", flagsTurned},
                                     {"members joined early", membersJoinedEarly},
                                     {"starts on open levels", startsOnOpenLevels}});
    Tally honest{"chapter saves"};
    std::vector<Tally> tallies(families.size());
    std::ranges::transform(families, tallies.begin(), [](const HandEdit& family) { return Tally{family.name}; });
    for (const std::string& parent : saves) {
        // The chapter save as it is in both orders, and then records of each family, in the orders by turns.
        const auto unedited = strengthened(parent, nullptr, random);
        if (!unedited) throw std::runtime_error("the game refuses a save of its own once it is made strong");
        const Json record = Json::parse(*unedited);
        ++honest.made;
        for (const Order order : {Order::nearest, Order::storyFirst}) walk(*unedited, record, order, steps, honest);
        for (std::size_t family = 0; family < families.size(); ++family) {
            Tally& tally = tallies[family];
            for (int made = 0; made < edits; ++made) {
                ++tally.made;
                const auto save = strengthened(parent, &families[family], random);
                if (!save) {
                    ++tally.refused;
                    continue;
                }
                walk(*save, record, tally.walks % 2 == 0 ? Order::nearest : Order::storyFirst, steps, tally);
            }
        }
    }
    tallies.insert(tallies.begin(), honest);
    Tally all{"all"};
    for (const Tally& tally : tallies) {
        all.walks += tally.walks, all.moves += tally.moves, all.saved += tally.saved, all.faults += tally.faults;
    }
    std::cout << all.walks << " walks from " << saves.size() << " chapter saves and " << edits
              << " of each family of their edits, " << all.moves << " moves, saved " << all.saved
              << " times: " << all.faults << " faults\n";
    for (const Tally& tally : tallies) {
        std::cout << "  " << tally.name << ": " << tally.made << " made, " << tally.refused << " refused, "
                  << tally.walks << " walked, " << tally.faults << " faults\n";
    }
    return all.faults == 0;
}

}  // namespace rudi::soak
