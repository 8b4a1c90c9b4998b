#include "game/Save/SaveRecord.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "game/Hub/Milestones.h"
#include "game/Hub/Rewards.h"
#include "game/Hub/StoryOutcomes.h"
#include "game/NewGame.h"
#include "game/Save/RecordReader.h"
#include "game/Save/RecordWriter.h"
#include "records/GeneralClasses/Lookup.h"
#include "records/MapLevel/LevelDefinition.h"
#include "stage/Debug.h"

namespace rudi {
namespace {

constexpr Bounds kChapters{.least = 1, .most = kLastChapter};
constexpr Bounds kBookLevels{.least = 1, .most = kMaxBookLevel};
constexpr Bounds kPositive{.least = 1};
constexpr Bounds kAmount{.fractions = true};
constexpr Bounds kRawBonus = within(kRawBonuses, true);
/// For what is worked out from other keys, and so may pass their bounds, and is worked out again by a load.
constexpr Bounds kDerived{.least = -1e300, .most = 1e300, .fractions = true};
constexpr Bounds kFloors{.most = 99};
constexpr Bounds kCoordinates{.least = -100'000, .most = 100'000, .fractions = true};

/// The party has these from the start, so they have no `Available` key.
constexpr std::string_view kBooksAlwaysShown[] = {"jupiter", "venus", "mars", "saturn", "neptune"};

/// "Spirit Princess" gives "spiritPrincess", and "WraithKnight" gives "wraithKnight".
std::string keyStem(std::string name) {
    std::erase(name, ' ');
    name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    return name;
}

// The description of the record. `keys` is a `RecordWriter`, and all else is const, or it is a `RecordReader`.

void describePlace(auto& keys, auto& place) {
    keys.text("region", place.field.levelName);
    if (!keys.nullable("currentFloor", place.onField)) return;
    keys.number("currentFloor", place.field.floor, kFloors);
    keys.number("startingX", place.field.start.x, kCoordinates);
    keys.number("startingY", place.field.start.y, kCoordinates);
}

void describeProgress(auto& keys, auto& state) {
    keys.number("money", state.money);
    keys.number("quicksilver", state.quicksilver);
    keys.number("gameChapter", state.gameChapter, kChapters);
    keys.flag("magicActive", state.magicActive);
    keys.flag("skillsActive", state.skillsActive);
    keys.counts("groupStats", state.groupStats.statArray);
    keys.texts("bossList", state.masterDefeatedBossList);
    keys.texts("keyArray", state.keyArray);
    keys.questStates("questStatusArray", state.questStatusArray);
    keys.texts("storyArray", state.acquiredStoryArray);
    keys.texts("specialArray", state.acquiredSpecialArray);
    keys.texts("treasureList", state.acquiredTreasureList);
    keys.texts("questItemList", state.questItemList);
    keys.texts("questItemMCList", state.questItemMCList);
    keys.texts("cutsceneList", state.seenCutsceneList);
    keys.flags("treasureCheckList", state.treasureCheckList);
    keys.counts("matsArray", state.matsArray);
    keys.flag("octowhaleUnlocked", state.octowhaleUnlock);
    keys.flag("superGrottoUnlocked", state.superGrottoUnlock);
    keys.flag("mountainPeakUnlocked", state.mountainPeakUnlock);
    keys.items("weaponList", state.weaponArray, EquipType::weapon);
    keys.items("accList", state.accessoryArray, EquipType::accessory);
    keys.books("bookList", state.bookArray);
}

void describeCatalogue(auto& keys, auto& catalogue) {
    for (auto& weapon : catalogue.allEquipArray) {
        if (weapon.levelIsSaved) keys.number(keyStem(weapon.equipFamily) + "Level", weapon.equipLevel, kPositive);
    }
    for (auto& job : catalogue.allJobArray) {
        if (job.jobTitle != "Rookie") keys.flag(keyStem(job.jobTitle), job.jobAvailable);
    }
    for (auto& book : catalogue.allBookArray) {
        keys.number(book.bookName + "UsePoints", book.bookUsePoints);
        keys.number(book.bookName + "Level", book.bookLevel, kBookLevels);
        keys.number(book.bookName + "TNL", book.bookTNL, kPositive);
        if (!isListed(kBooksAlwaysShown, book.bookName)) keys.flag(book.bookName + "Available", book.bookAvailable);
    }
}

void describeMember(auto& keys, auto& member) {
    const std::string prefix = keyStem(member.charName);
    keys.flag(prefix + "Available", member.charAvailable);
    keys.partySlot(prefix + "ActiveStatus", member.charActiveStatus);
    keys.job(prefix + "Job", member.charJob);
    keys.number(prefix + "Level", member.charLevel, within(kLevels, false));
    keys.number(prefix + "HP", member.charRawHP, kRawBonus);
    keys.number(prefix + "Pow", member.charRawPow, kRawBonus);
    keys.number(prefix + "Def", member.charRawDef, kRawBonus);
    keys.number(prefix + "Mind", member.charRawMind, kRawBonus);
    keys.number(prefix + "Res", member.charRawRes, kRawBonus);
    keys.number(prefix + "Speed", member.charRawSpeed, kRawBonus);
    keys.number(prefix + "XP", member.charRawXP, within(kCounts, true));
    keys.number(prefix + "SP", member.charRawSP);
    keys.number(prefix + "TotalXP", member.totalXP, kAmount);
    keys.number(prefix + "CurrentXP", member.currentXP, within(kExperience, true));
    keys.number(prefix + "NextLevelXP", member.nextLevelXP, {.least = 1, .most = kExperience.most});
    keys.number(prefix + "CurrentSP", member.currentSP, within(kCounts, true));
    keys.number(prefix + "CurrentHP", member.currentHP, kDerived);
    keys.item(prefix + "Weapon", member.charWeapon, EquipType::weapon);
    keys.item(prefix + "Acc1", member.acc[0], EquipType::accessory);
    keys.item(prefix + "Acc2", member.acc[1], EquipType::accessory);
    keys.book(prefix + "Book", member.book);
    keys.learnedSkills(prefix + "SkillList", member);
    for (std::size_t slot = 0; slot < kSkillSlotCount; ++slot) {
        keys.slottedSkill(prefix + "Skill" + std::to_string(slot + 1), member, slot);
    }
    // These two follow from the skills above.
    unsigned skillCount = member.charSkillCount();
    keys.number(prefix + "SkillCount", skillCount);
    keys.unreadSkills(prefix + "ActiveSkillList", member.charActiveSkillList);
}

void describe(auto& keys, auto& state, auto& place) {
    describeProgress(keys, state);
    describePlace(keys, place);
    describeCatalogue(keys, state.catalogue);
    for (auto& member : state.party.charRoster) describeMember(keys, member);
}

/// Works out all that the record leaves out: charging is open once the story has opened it.
void derive(GameState& state, const GameState& replay) {
    state.chargeActive = replay.chargeActive;
    for (EquipClass& weapon : state.catalogue.allEquipArray) {
        if (weapon.levelIsSaved) weapon.equipSetHandler();
    }
    for (BookClass& book : state.catalogue.allBookArray) book.BookLevelUpHandler();
    for (CharacterClass& member : state.party.charRoster) member.setCharacterStats();
    state.healParty();
}

/// Every reason to refuse a record that has been read into `state`, in turn: what no key shows by itself. `replay` is
/// its story played on a new game.
void judge(const GameState& state, const GameState& replay, const SavedPlace& place) {
    for (const EquipClass& weapon : state.catalogue.allEquipArray) {
        if (weapon.levelIsSaved && weapon.equipLevel > weapon.equipMaxLevel + 1) {
            throw DamagedRecord("the level of " + weapon.equipFamily);
        }
    }
    if (const auto fault = storyFault(state)) throw DamagedRecord(*fault);
    // Keys, what is open and who has joined: what the story decides, the story's replay must decide alike.
    if (const Json differs = Json::diff(storyDecided(replay), storyDecided(state)); !differs.empty()) {
        throw DamagedRecord("what the story leaves differs at " + differs.front().value("path", std::string()));
    }
    // With those who have joined as the story has them, any seating that keeps the rule now keeps it through every
    // change of the party still to come.
    if (const auto fault = state.party.lineUpFault()) throw DamagedRecord(std::string(*fault));
    if (!place.onField) return;
    const LevelDefinition* level = findLevelDefinition(place.field.levelName);
    if (!level) throw DamagedRecord("region");
    if (static_cast<std::size_t>(place.field.floor) >= level->floors.size()) throw DamagedRecord("currentFloor");
    if (!levelIsOpen(place.field.levelName, state)) throw DamagedRecord("a level that the chapter does not open");
}

/// Fills `state` from the record and judges it. A refused record leaves the state part-filled.
std::optional<SavedPlace> readAndJudge(const Json& record, GameState& state) {
    try {
        RecordReader reader(record, state.catalogue);
        SavedPlace place;
        describe(reader, state, place);
        GameState replay;
        replayStory(state, replay);
        derive(state, replay);
        judge(state, replay, place);
        return place;
    } catch (const DamagedRecord& fault) {
        debugLine(fault.what());
        return std::nullopt;
    }
}

}  // namespace

Json writeRecord(const GameState& state, const SavedPlace& place) {
    Json record = Json::object();
    RecordWriter writer(record);
    describe(writer, state, place);
    return record;
}

bool wouldLoad(const Json& record) {
    GameState scratch;
    return readAndJudge(record, scratch).has_value();
}

std::optional<SavedPlace> loadRecord(const Json& record, GameState& state) {
    // A record is judged on a state of the loader's own, so that a refused one leaves nothing behind for the caller to
    // draw or keep. One that is taken reads the same the second time.
    if (!wouldLoad(record)) return std::nullopt;
    return readAndJudge(record, state);
}

}  // namespace rudi
