#include <algorithm>
#include <bitset>
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

#include "bot/Campaign.h"
#include "bot/Outfitter.h"
#include "bot/Route.h"
#include "bot/Traveller.h"
#include "game/FieldPlace.h"
#include "game/Hub/Milestones.h"
#include "game/Save/SaveRecord.h"
#include "game/Save/SlotScreens.h"
#include "harness/FixedPoints.h"
#include "records/Character/Party.h"
#include "records/GeneralClasses/Lookup.h"
#include "records/GeneralClasses/Span.h"
#include "records/MapLevel/LevelDefinition.h"
#include "screens/GameMap/Walking.h"
#include "screens/WorldMap/Places.h"
#include "soak/Spoiling.h"
#include "soak/Strength.h"
#include "soak/Trials.h"

namespace {

/// The jumps that the loader has made. CMake compiles this program's copy of it with a call at each.
struct Coverage {
    std::bitset<1U << 18U> edges;
    std::uintptr_t last = 0;
    bool grew = false;
} coverage;

}  // namespace

extern "C" void __sanitizer_cov_trace_pc() {  // NOLINT: the compiler chooses the name
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    const std::size_t edge = (here ^ coverage.last * 31) % coverage.edges.size();
    coverage.last = here;
    coverage.grew = coverage.grew || !coverage.edges[edge];
    coverage.edges[edge] = true;
}

namespace rudi::soak {
namespace {

// Edits that players make to a save by hand, each of a kind that has led the game astray before. A family changes the
// state that one of the game's own saves loads to, and the place at which it goes on.

/// Inside or near a floor's picture, on its ground or not.
Point anywhereNear(Random& random) {
    return {random.below(4000) - 3000.0, random.below(4000) - 3000.0};
}

/// Any three in the slots, or now and then one slot held twice or left empty, and anyone joined or not: the party that
/// the story's changes still to come must then move.
void partyArranged(GameState& state, SavedPlace& /*place*/, Random& random) {
    for (CharacterClass& member : state.party.charRoster) {
        member.charAvailable = random.below(2) == 0;
        member.charActiveStatus = PartySlot::inactive;
    }
    for (const PartySlot slot : {PartySlot::char1, PartySlot::char2, PartySlot::char3}) {
        anyOf(state.party.charRoster, random).charActiveStatus = slot;
    }
}

void bonusesBelowZero(GameState& state, SavedPlace& /*place*/, Random& random) {
    static constexpr std::array kLows{-1.0, -1'000'000.0, -kMostCount};
    for (int edits = 1 + random.below(3); edits > 0; --edits) {
        const auto bonus = std::array{&CharacterClass::charRawHP,  &CharacterClass::charRawPow,
                                      &CharacterClass::charRawDef, &CharacterClass::charRawMind,
                                      &CharacterClass::charRawRes, &CharacterClass::charRawSpeed}[random.below(6)];
        anyOf(state.party.charRoster, random).*bonus = anyOf(kLows, random);
    }
}

void countersAtTheirBound(GameState& state, SavedPlace& /*place*/, Random& random) {
    const auto most = static_cast<std::uint32_t>(kMostCount) - static_cast<std::uint32_t>(random.below(2));
    switch (random.below(5)) {
        case 0:
            state.money = most;
            break;
        case 1:
            state.quicksilver = most;
            break;
        case 2:
            anyOf(state.matsArray, random) = most;
            break;
        case 3:
            for (CharacterClass& member : state.party.charRoster) member.charRawSP = most;
            break;
        default:
            for (BookClass& book : state.catalogue.allBookArray) book.bookUsePoints = most;
    }
}

void startOffTheGround(GameState& /*state*/, SavedPlace& place, Random& random) {
    if (place.onField) place.field.start = anywhereNear(random);
}

/// One step of the story marked done or not done against the rest, a key lost, the chapter moved, or the party put
/// down where the world map puts it, on a level that the chapter may not open.
void storyContradicted(GameState& state, SavedPlace& place, Random& random) {
    const auto milestones = storyMilestones();
    const Milestone& milestone = anyOf(milestones, random);
    switch (random.below(4)) {
        case 0: {
            const MilestoneMark& mark = anyOf(milestone.marks, random);
            setShown(mark, !shows(mark, state), state);
            break;
        }
        case 1:
            if (!state.keyArray.empty()) {
                state.keyArray.erase(state.keyArray.begin() + random.below(static_cast<int>(state.keyArray.size())));
            }
            break;
        case 2:
            state.gameChapter = static_cast<unsigned>(std::clamp(
                static_cast<int>(state.gameChapter) + random.below(5) - 2, 1, static_cast<int>(kLastChapter)));
            break;
        default: {
            const auto places = worldMapPlaces();
            const WorldMapPlace& put = anyOf(places, random);
            place = {.onField = true, .field = placeOf({put.levelName, put.startFloor, put.start})};
        }
    }
}

/// On one of the level's floors from `first` on: at one of its arrival points, or now and then anywhere near it.
void putOn(std::string_view levelName, int first, SavedPlace& place, Random& random) {
    const LevelDefinition& level = *findLevelDefinition(levelName);
    const int floor = first + random.below(static_cast<int>(std::ssize(level.floors)) - first);
    std::vector<Point> arrivals;
    for (const FixedPoint& point : fixedPointsOf(level)) {
        if (point.floor == floor) arrivals.push_back(underWalker(point.place));
    }
    const Point start = arrivals.empty() || random.below(3) == 0 ? anywhereNear(random) : anyOf(arrivals, random);
    place = {.onField = true, .field = {std::string(levelName), floor, start}};
}

/// The boss whom an errand of the story's route fights, or nothing.
std::string_view bossOf(const bot::Errand& errand) {
    const auto slot = errand.bossSlot();
    if (!slot) return {};
    return std::ranges::find(findLevelDefinition(errand.level)->monsters, *slot, &LevelMonster::slot)->type;
}

/// Takes the boss out of the state's story, with every mark of the milestones that his defeat is part of.
void unbeat(std::string_view boss, GameState& state) {
    std::erase(state.masterDefeatedBossList, boss);
    for (const Milestone& milestone : storyMilestones()) {
        const auto his = [boss](const MilestoneMark& mark) {
            return mark.mark == Mark::bossBeaten && mark.name == boss;
        };
        if (std::ranges::none_of(milestone.marks, his)) continue;
        for (const MilestoneMark& mark : milestone.marks) setShown(mark, false, state);
    }
}

/// A place that the story has not yet let the party reach: the level of the story's next jump, a floor behind a locked
/// door whose key is not held, or one past a boss of the story who is not beaten, either the next or the last beaten
/// taken out of the story. The game may refuse such a record or put the party at the level's entry; either way what
/// it takes must play on and save.
void startNotYetReached(GameState& state, SavedPlace& place, Random& random) {
    switch (random.below(3)) {
        case 0: {
            const auto milestones = storyMilestones();
            const auto jump = std::ranges::find_if(
                milestones, [&state](const Milestone& m) { return m.jumpTo && !isDone(m, state); });
            if (jump != milestones.end()) putOn(jump->jumpTo->levelName, 0, place, random);
            break;
        }
        case 1: {
            struct Door {
                std::string_view level;
                int floor;
                std::string_view key;
            };
            std::vector<Door> locked;  // on the levels that the chapter opens
            for (const LevelDefinition& level : allLevelDefinitions()) {
                if (!levelIsOpen(level.levelName, state)) continue;
                for (int floor = 0; const LevelFloor& plan : level.floors) {
                    if (!plan.key.empty()) locked.push_back({level.levelName, floor, plan.key});
                    ++floor;
                }
            }
            if (locked.empty()) break;
            const Door& door = anyOf(locked, random);
            std::erase(state.keyArray, door.key);
            putOn(door.level, door.floor, place, random);
            break;
        }
        default: {
            std::vector<const bot::Errand*> bosses;
            for (const bot::Errand& errand : bot::storyRoute()) {
                if (!bossOf(errand).empty()) bosses.push_back(&errand);
            }
            const auto next = std::ranges::find_if(bosses, [&state](const bot::Errand* errand) {
                return !isListed(state.masterDefeatedBossList, bossOf(*errand));
            });
            const bool takeBack = next != bosses.begin() && (next == bosses.end() || random.below(2) == 0);
            const bot::Errand& boss = **(takeBack ? std::prev(next) : next);
            if (takeBack) unbeat(bossOf(boss), state);
            putOn(boss.level, boss.floor, place, random);
        }
    }
}

struct Family {
    const char* name;
    void (*edit)(GameState&, SavedPlace&, Random&);
    bool throughTheStory = false;  ///< its records are played on to the next chapter, through the story's changes
    int tried = 0;
    int refused = 0;
    int played = 0;
};

/// The parent as the game reads and writes it, for showing what the family changed, and the family's record made from
/// it. Every save of the game's own loads.
std::pair<Json, Json> madeBy(const Family& family, const std::string& parent, Random& random) {
    GameState state;
    std::optional<SavedPlace> place = loadRecord(Json::parse(parent), state);
    if (!place) throw std::runtime_error("the game refuses a save of its own");
    Json before = writeRecord(state, *place);
    family.edit(state, *place, random);
    // The party that a family arranges may be far weaker than the story's; one that is strong leaves the bot no reason
    // but the game's own not to reach the next chapter.
    if (family.throughTheStory) makeStrong(state);
    return {std::move(before), writeRecord(state, *place)};
}

/// Fights the first monster on the floor that the walker can reach, if there is one, so that the rewards, a level
/// climbed and a level-up pick come into what is saved again. From the world map it goes to the first place open.
void fightOnce(bot::Player& player, bot::Onlooker& onlooker) {
    if (player.onWorldMap()) {
        const auto places = worldMapPlaces();
        const auto open = std::ranges::find_if(
            places, [&](const WorldMapPlace& place) { return place.openInChapter(player.chapter()); });
        if (open == places.end() || !player.tryTap(open->button)) return;
        onlooker.settle();
    }
    if (!player.onField()) return;
    bot::Traveller traveller(player, onlooker);
    for (const std::string& marker : traveller.markers()) {
        if (traveller.canReach(marker)) return traveller.use(marker);
    }
}

/// Gives the fault, or nothing if the save continues, a battle can be fought, its menus open and it can be saved and
/// loaded again. `fought` says whether a battle was. `throughTheStory` plays on to the next chapter first.
std::string faultInPlaying(const std::string& save, bool& fought, bool throughTheStory = false) {
    try {
        bot::Player player(1);
        bot::Onlooker onlooker(player);
        const unsigned chapter = Json::parse(save).at("gameChapter");
        if (throughTheStory && chapter < kLastChapter) {
            bot::Campaign(player, {.chapter = chapter + 1, .saving = true, .silent = true}).resume(save);
        } else {
            player.continueFrom(save);
        }
        onlooker.settle();
        fightOnce(player, onlooker);
        fought = onlooker.battles > 0;
        bot::Outfitter outfitter(player, onlooker);
        GameState again;
        if (!loadRecord(Json::parse(outfitter.save()), again)) return "it saves to a record that is refused";
        return player.harness().stage.complaints().empty() ? "" : player.harness().stage.complaints().front();
    } catch (const bot::Stuck& stuck) {
        return stuck.what();
    }
}

/// Whether the title's list of the slots offers the record as a game to go on from, drawn as a player sees it, in the
/// first slot beside `other` in the second.
bool offeredToGoOn(const std::string& save, const std::string& other) {
    Harness harness;
    harness.storage.texts["QelcurrentGameSave"] = save;
    harness.storage.texts["QelcurrentGameSave2"] = other;
    SaveSlots slots(harness.storage);
    SlotScreens screens(harness.stage, *harness.stage.root(), slots);
    screens.openLoadList([](std::size_t) {});
    return harness.shown("save1").at(0)->currentLabel() == "game";
}

}  // namespace

bool loads(int seconds, const std::vector<std::string>& saves) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    SeededRandom random(1);
    std::vector<std::string> corpus = saves;
    Family families[] = {{"party arrangements", partyArranged, true},
                         {"bonuses below zero", bonusesBelowZero},
                         {"counters at their bound", countersAtTheirBound},
                         {"start points off the ground", startOffTheGround},
                         {"contradicting story lists", storyContradicted, true},
                         {"starts not yet reached", startNotYetReached, true}};
    int tried = 0;
    int accepted = 0;
    int fought = 0;
    int faults = 0;
    for (; std::chrono::steady_clock::now() < end; ++tried) {
        // Every other record is of a family, in turn; the rest are mutations that the loader's coverage guides.
        Family* family = tried % 2 == 1 ? &families[(tried / 2) % std::size(families)] : nullptr;
        const std::string& parent = family ? anyOf(saves, random) : anyOf(corpus, random);
        Json before = Json::parse(parent, nullptr, /*allow_exceptions=*/false);
        std::string save;
        if (family) {
            auto [read, made] = madeBy(*family, parent, random);
            before = std::move(read);
            save = made.dump();
        } else {
            save = mutated(parent, Json::parse(anyOf(saves, random)), random);
        }
        coverage.grew = false;
        const bool sound = offeredToGoOn(save, anyOf(corpus, random));
        const bool keep = coverage.grew;
        GameState state;
        bool battled = false;
        std::string fault;
        if (sound != loadRecord(Json::parse(save, nullptr, false), state).has_value()) {
            fault = "the list of the slots and the loader disagree";
        } else if (sound) {
            fault = faultInPlaying(save, battled, family && family->throughTheStory);
        }
        if (!fault.empty()) {
            std::cout << (family ? family->name : "a mutation") << ": " << fault << ", after "
                      << Json::diff(before, Json::parse(save)).dump().substr(0, 300) << '\n';
            ++faults;
        } else if (keep && !family) {
            corpus.push_back(save);
        }
        if (family) {
            ++family->tried;
            family->refused += static_cast<int>(!sound);
            family->played += static_cast<int>(sound && fault.empty());
        }
        accepted += static_cast<int>(sound);
        fought += static_cast<int>(battled);
    }
    std::cout << tried << " saves, " << coverage.edges.count() << " edges of the loader: " << accepted
              << " accepted and played, " << fought << " of them through a battle, " << faults << " faults\n";
    for (const Family& family : families) {
        std::cout << "  " << family.name << ": " << family.tried << " tried, " << family.refused << " refused, "
                  << family.played << " played on, saved and loaded again\n";
    }
    return faults == 0;
}

}  // namespace rudi::soak
