#include "soak/Edits.h"

#include <algorithm>

#include "bot/Route.h"
#include "game/FieldPlace.h"
#include "game/Hub/Milestones.h"
#include "harness/FixedPoints.h"
#include "records/GeneralClasses/Lookup.h"
#include "records/GeneralClasses/Span.h"
#include "records/MapLevel/LevelDefinition.h"
#include "screens/GameMap/Walking.h"
#include "screens/WorldMap/Places.h"
#include "soak/Spoiling.h"

namespace rudi::soak {
namespace {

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

}  // namespace

std::span<const HandEdit> handEdits() {
    static constexpr HandEdit kEdits[] = {{"party arrangements", partyArranged, true},
                                          {"bonuses below zero", bonusesBelowZero},
                                          {"counters at their bound", countersAtTheirBound},
                                          {"start points off the ground", startOffTheGround},
                                          {"contradicting story lists", storyContradicted, true},
                                          {"starts not yet reached", startNotYetReached, true}};
    return kEdits;
}

}  // namespace rudi::soak
