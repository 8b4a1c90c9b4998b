#include <functional>
#include <nlohmann/json.hpp>
#include <numeric>

#include "game/GameFixture.h"
#include "game/Hub/Rewards.h"
#include "game/Hub/StoryOutcomes.h"
#include "records/GeneralClasses/Lookup.h"
#include "records/MapLevel/LevelDefinition.h"
#include "screens/GameMap/Walking.h"
#include "screens/Quest/QuestBook.h"
#include "screens/WorldMap/Places.h"
#include "screens/WorldMap/WorldMapClass.h"

namespace rudi {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// Where the world map lets a new game's party in, once the mid deck's box has given the key of the way out to it.
const SavedPlace kOnTheBarge{true, {"prisonBarge1", 4, underWalker({640, 411})}};
const std::string kSlot1 = "QelcurrentGameSave";
const std::string kSlot2 = "QelcurrentGameSave2";

class SaveTest : public GameFixture {
protected:
    Json record() const { return writeRecord(state, kOnTheBarge); }
    Json stored(const std::string& slot) { return Json::parse(h.storage.texts.at(slot)); }
    void tap(std::initializer_list<const char*> names) {
        for (const char* name : names) ASSERT_TRUE(h.tap(name)) << name;
    }
    /// On the barge's stop of the world map, with the barge's boxes heard and taken as on the way there.
    void standOnTheBarge() {
        for (const Milestone& milestone : storyMilestones()) {
            const Mark kind = milestone.marks.front().mark;
            if ((kind == Mark::storyBoxHeard || kind == Mark::specialBoxTaken) &&
                milestone.name.starts_with("prisonBarge")) {
                markDone(milestone, state);
            }
        }
        standAt(kOnTheBarge.field);
    }
};

/// Any state that play could reach, with its lists already in the order in which a load brings them back.
void scramble(GameState& state, Random& random) {
    const auto upTo = [&](unsigned most) { return static_cast<unsigned>(random.below(static_cast<int>(most) + 1)); };
    Catalogue& catalogue = state.catalogue;
    state.money = 4'294'967'295U - upTo(9);
    state.quicksilver = upTo(99);
    // Quests that give no key, and names that are no milestone's. The keys, what is open and who has joined are the
    // story's to decide.
    for (const Quest& quest : allQuests()) {
        if (quest.reward.key.empty()) state.questStatusArray[quest.index] = static_cast<QuestStatus>(upTo(2));
    }
    for (auto* list : {&state.questItemList, &state.masterDefeatedBossList, &state.acquiredStoryArray,
                       &state.acquiredSpecialArray, &state.questItemMCList, &state.seenCutsceneList}) {
        list->assign(upTo(3), "name" + std::to_string(upTo(999)));
    }
    tellTheStory(1 + upTo(22), state);
    for (unsigned& count : state.matsArray) count = upTo(500);
    state.treasureCheckList[upTo(229)] = true;
    state.groupStats.updateStats(upTo(9), upTo(9), upTo(9), upTo(9), upTo(9), upTo(9));
    for (JobClass& job : catalogue.allJobArray) job.jobAvailable = upTo(1);

    state.weaponArray = state.accessoryArray = {};
    state.bookArray = {};
    for (EquipClass& item : catalogue.allEquipArray) {
        if (item.levelIsSaved) item.equipLevel = 1 + upTo(item.equipMaxLevel);
        item.equipSetHandler();
        auto& owned = item.isWeapon() ? state.weaponArray : state.accessoryArray;
        owned.insert(owned.end(), 1 + upTo(1), &item);
    }
    for (BookClass& book : catalogue.allBookArray) {
        book.bookUsePoints = upTo(400);
        for (unsigned i = 0; i < kMaxBookLevel; ++i) book.BookLevelUpHandler();
        book.bookAvailable = upTo(1);
        if (upTo(1)) state.bookArray.push_back(&book);
    }

    // Before the party can be chosen, the story seats it; from then on any three of the seven fight.
    if (state.gameChapter >= kPartySelectChapter) {
        const unsigned leader = upTo(6);
        for (std::size_t i = 0; i < kRosterSize; ++i) {
            state.party.charRoster[(leader + i) % kRosterSize].charActiveStatus =
                static_cast<PartySlot>(std::min(i, kFighterCount));
        }
    }
    for (CharacterClass& member : state.party.charRoster) {
        member.charLevel = 1 + upTo(98);
        member.currentXP = upTo(9999);
        member.currentSP = 1e6;
        member.charJob = &catalogue.allJobArray[upTo(9)];
        member.charWeapon = state.weaponArray[upTo(27)];
        member.acc = {state.accessoryArray[upTo(79)], state.accessoryArray[upTo(79)]};
        member.book = &catalogue.allBookArray[upTo(13)];
        for (const SkillClass& skill : catalogue.totalSkillArray) {
            if (upTo(1)) member.learn(skill);
        }
        for (std::size_t slot = 0; slot < kSkillSlotCount; ++slot) {
            if (upTo(1)) member.slotSkill(slot, *member.charActiveSkillList.at(upTo(3)));
        }
        member.setCharacterStats();
        member.heal();
    }
}

TEST_F(SaveTest, AnyGameSurvivesSaveLoadAndSaveAgain) {
    for (int round = 0; round < 20; ++round) {
        GameState saved;
        setUpNewGame(saved);
        scramble(saved, h.random);
        const auto places = worldMapPlaces();
        const auto open = std::ranges::find_if(
            places, [&](const WorldMapPlace& place) { return place.openInChapter(saved.gameChapter); });
        const SavedPlace onItsField{true, {std::string(open->levelName), open->startFloor, underWalker(open->start)}};
        const SavedPlace place = round % 2 ? onItsField : SavedPlace{};
        ASSERT_EQ(slots.save(0, saved, place), SaveOutcome::saved);

        GameState loaded;
        ASSERT_EQ(slots.load(0, loaded), place);
        ASSERT_EQ(slots.save(1, loaded, place), SaveOutcome::saved);
        EXPECT_EQ(Json::diff(stored(kSlot1), stored(kSlot2)), Json::array());
        EXPECT_EQ(loaded.party.Lulu.pow, saved.party.Lulu.pow);
    }
}

TEST_F(SaveTest, TheRecordKeepsItsKeys) {
    EXPECT_EQ(record().size(), 297);
    const Json onTheMap = writeRecord(state, {});
    EXPECT_EQ(onTheMap.size(), 295);
    const Json expected = Json::parse(R"({
        "currentFloor": null, "region": "", "gameChapter": 1, "money": 0, "weaponList": ["Wand"],
        "accList": ["magicPill"], "bookList": ["saturn", "neptune", "terra"], "theHeadsmanLevel": 1, "eggLevel": 2,
        "wraithKnight": false, "rizeviraAvailable": true, "spiritPrincessActiveStatus": "inactive",
        "spiritPrincessJob": "Sage", "kestroSkill3": "empty", "kestroWeapon": "Scimitar", "luluAcc2": "bloodyGloves",
        "billixNextLevelXP": 1120, "vondermeatPow": 28, "jupiterTNL": 35, "terraAvailable": true})");
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(onTheMap.value(key, Json("absent")), value) << key;
}

TEST_F(SaveTest, ALoadReordersListsPassesOverUnknownNamesAndHeals) {
    Json odd = record();
    odd.update(Json::parse(R"({"weaponList": ["Scythe", "Spoon", "Sword", "redRing"], "kestroSkillList": ["yodel"],
        "kestroSkill1": "yodel", "kestroCurrentHP": 1, "marsUsePoints": 300, "unheardOf": {}})"));
    odd.erase("luluActiveSkillList");

    GameState loaded;
    ASSERT_TRUE(loadRecord(odd, loaded));
    EXPECT_THAT(loaded.weaponArray, ElementsAre(&loaded.catalogue.weapon("Sword"), &loaded.catalogue.weapon("Scythe")));
    EXPECT_EQ(loaded.party.Kestro.charSkillCount(), 0);
    EXPECT_EQ(loaded.party.Kestro.currentHP, party.Kestro.hp);
    EXPECT_EQ(loaded.catalogue.book("mars").bookLevel, 2);
    EXPECT_FALSE(loaded.chargeActive) << "before Martigan's lesson";
}

TEST_F(SaveTest, ARecordWithAMissingKeyOrAWrongKindIsRefused) {
    const Json sound = record();
    for (const auto& [key, value] : sound.items()) {
        if (key.ends_with("ActiveSkillList")) continue;
        Json damaged = sound;
        damaged[key] = value.is_string() ? Json(1) : Json("1");
        EXPECT_FALSE(wouldLoad(damaged)) << key;
        damaged.erase(key);
        if (key != "currentFloor") {
            EXPECT_FALSE(wouldLoad(damaged)) << key;
        }
    }
}

TEST_F(SaveTest, ARecordWithoutAFloorGoesOnOnTheWorldMap) {
    Json noFloor = record();
    noFloor.erase("currentFloor");
    GameState loaded;
    const auto place = loadRecord(noFloor, loaded);
    ASSERT_TRUE(place);
    EXPECT_FALSE(place->onField);
}

TEST_F(SaveTest, ARecordWithAnImpossibleValueIsRefused) {
    const Json faults = Json::parse(R"([
        {"money": -1}, {"money": 1.5}, {"money": 4294967296}, {"gameChapter": 0}, {"gameChapter": 24},
        {"region": "atlantis"}, {"currentFloor": 5}, {"startingX": 1e30}, {"matsArray": [1, 2]}, {"keyArray": [7]},
        {"questStatusArray": ["Done"]}, {"treasureCheckList": [0]}, {"swordLevel": 0}, {"swordLevel": 99},
        {"marsLevel": 5}, {"luluJob": "Plumber"}, {"luluWeapon": "redRing"}, {"luluAcc1": "Sword"}, {"luluBook": ""},
        {"luluLevel": -1}, {"luluLevel": 0}, {"luluActiveStatus": "char4"}, {"kestroActiveStatus": "inactive"},
        {"luluActiveStatus": "char1"}, {"kestroHP": -1}, {"luluSpeed": -0.5}, {"billixMind": -4294967295}])");
    for (const Json& fault : faults) {
        Json damaged = record();
        damaged.update(fault);
        EXPECT_FALSE(wouldLoad(damaged)) << fault;
    }
    EXPECT_FALSE(wouldLoad(Json::array({1})));
}

TEST_F(SaveTest, TheGreatestHealthBonusThatLoadsCanBeSavedAndLoadedAgain) {
    Json extreme = record();
    extreme["billixHP"] = 4294967295U;
    GameState loaded;
    const auto place = loadRecord(extreme, loaded);
    ASSERT_TRUE(place);
    EXPECT_TRUE(wouldLoad(writeRecord(loaded, *place)));
}

/// From the greatest numbers that a record may hold, a battle won, a level climbed, passive skills learned and the
/// story's gifts of money and skill points leave numbers that a record may hold, and every counter stays at its bound.
TEST_F(SaveTest, PlayFromTheGreatestNumbersThatLoadSavesWhatLoadsAgain) {
    // The chapters in which the story gives money, and skill points.
    for (const auto& [chapter, cutscene] : {std::pair{6U, "billDefeated"}, std::pair{15U, "oz"}}) {
        SCOPED_TRACE(cutscene);
        GameState before;
        setUpNewGame(before);
        tellTheStory(chapter, before);
        Json extreme = writeRecord(before, {});
        extreme.update(Json::parse(R"({"kestroLevel": 4294967295, "kestroNextLevelXP": 1,
            "kestroCurrentSP": 4294967295, "kestroPow": 4294967295, "kestroXP": 4294967295, "kestroSP": 4294967295,
            "rizeviraCurrentXP": 4294967295, "rizeviraCurrentSP": 4294967295, "ilvaneSP": 4294967295,
            "ilvaneCurrentSP": 0, "groupStats": [4294967295, 4294967295, 0, 4294967295, 4294967295, 4294967295,
            4294967295], "money": 4294967295, "quicksilver": 4294967295, "matsArray": [4294967295, 4294967295,
            4294967295, 4294967295, 4294967295]})"));
        GameState played;
        ASSERT_TRUE(loadRecord(extreme, played));

        grantRewards(played, {.totalFightXP = 500,
                              .totalFightSP = 9,
                              .totalFightMoney = 150,
                              .totalFightQuicksilver = 2,
                              .totalFightMatsArray = {1, 1, 1, 1, 1},
                              .monsterLevelAverage = 1});
        countBattle(played.groupStats, {.fightKills = 2, .magicKills = 1, .deaths = 1, .revives = 1}, true);
        played.party.Kestro.currentSP = 4294967295;
        for (const char* passive : {"Pow12", "XP6", "SP12"}) played.party.Kestro.learn(played.catalogue.skill(passive));
        // The cutscene as the game plays it, after its boss or its box: its outcome gives what it gives.
        const auto milestones = storyMilestones();
        const Milestone& step = *findRow(milestones, &Milestone::name, cutscene);
        for (const MilestoneMark& mark : step.marks) setShown(mark, true, played);
        applyStoryOutcome(cutscene, played, field);
        played.gameChapter = step.setsChapter;
        EXPECT_EQ(played.party.Kestro.charLevel, 4294967295);
        EXPECT_EQ(played.party.Kestro.charRawPow, 4294967295);

        const Json saved = writeRecord(played, {});
        GameState again;
        ASSERT_TRUE(loadRecord(saved, again));
        EXPECT_EQ(again.party.Rizevira.currentSP, 4294967295) << "after 350 from the story";
        EXPECT_EQ(again.groupStats.statArray[StatClass::totalKills], 4294967295);
        for (const char* counter : {"money", "quicksilver", "kestroSP", "ilvaneCurrentSP"}) {
            EXPECT_EQ(saved[counter], 4294967295U) << counter;
        }
        EXPECT_THAT(saved["matsArray"], testing::Each(4294967295U));
    }
}

/// Seats the party by a mark for each member in roster order: the party slot, or '.' off it. Who has joined is the
/// story's.
void arrange(Party& party, std::string_view marks) {
    for (std::size_t i = 0; i < kRosterSize; ++i) {
        const auto slot = std::string_view("123").find(marks[i]);
        party.charRoster[i].charActiveStatus =
            slot != std::string_view::npos ? static_cast<PartySlot>(slot) : PartySlot::inactive;
    }
}

/// A record that loads plays on: whatever party it arranges, every change of the party that the story has still to
/// make keeps three members who have joined in the three slots.
TEST_F(SaveTest, APartyThatLoadsKeepsToTheLineUpRuleForTheRestOfTheStory) {
    int loads = 0;
    for (int round = 0; round < 300; ++round) {
        GameState saved;
        setUpNewGame(saved);
        tellTheStory(1 + h.random.below(23), saved);
        std::string marks = ".......";
        for (const char slot : {'1', '2', '3'}) {
            marks[static_cast<std::size_t>(h.random.below(7))] = slot;  // which may take another's seat
        }
        arrange(saved.party, marks);

        GameState played;
        if (!loadRecord(writeRecord(saved, {}), played)) continue;
        ++loads;
        for (const Milestone& milestone : storyMilestones()) {
            if (!milestone.movesParty || isDone(milestone, played)) continue;
            applyStoryOutcome(milestone.name, played, field);
            ASSERT_EQ(played.party.lineUpFault(), std::nullopt)
                << marks << " in chapter " << saved.gameChapter << " after " << milestone.name;
        }
    }
    EXPECT_GT(loads, 30) << "of 300";
}

/// Those whom the story has joined may sit in any of the slots; nobody else may.
TEST_F(SaveTest, OnlyThoseWhoHaveJoinedMayFight) {
    const std::tuple<unsigned, const char*, bool> cases[] = {
        {3, "231....", true},   // Rizevira will leave and Lulu come: the story mends the line-up
        {3, "2.31...", false},  // Lulu has not joined yet
        {9, "12.3...", true},   // Lulu will be taken, and Billix come
        {9, "1.23...", false},  // Rizevira has left
        {11, "12..3..", true},  // Billix will leave: Lulu, on the bench, takes his slot
        {19, "..1..23", true},  // after the story has joined all seven
    };
    for (const auto& [chapter, marks, sound] : cases) {
        GameState saved;
        setUpNewGame(saved);
        tellTheStory(chapter, saved);
        arrange(saved.party, marks);
        GameState loaded;
        EXPECT_EQ(loadRecord(writeRecord(saved, {}), loaded).has_value(), sound) << marks << " in chapter " << chapter;
    }
}

TEST_F(SaveTest, AMemberWhoLeavesWhileFightingIsBenchedAndAnotherTakesTheSlot) {
    GameState saved;
    setUpNewGame(saved);
    tellTheStory(11, saved);
    arrange(saved.party, "12..3..");
    GameState played;
    ASSERT_TRUE(loadRecord(writeRecord(saved, {}), played));
    applyStoryOutcome("farewellToBillix", played, field);
    EXPECT_FALSE(played.party.Billix.charAvailable);
    EXPECT_EQ(played.party.Billix.charActiveStatus, PartySlot::inactive);
    EXPECT_EQ(played.party.Lulu.charActiveStatus, PartySlot::char3);
}

/// A save that the game itself writes at the start of a chapter, edited by hand.
struct StoryEdit {
    unsigned chapter;
    const char* what;
    std::function<void(Json&)> edit;
    bool sound;
};

void add(Json& record, const char* list, const char* name) {
    record[list].push_back(name);
}

void drop(Json& record, const char* list, const char* name) {
    Json& names = record[list];
    names.erase(std::remove(names.begin(), names.end(), Json(name)), names.end());
}

TEST_F(SaveTest, ARecordWhoseStoryContradictsItselfIsRefused) {
    const auto quest = [](std::size_t index) {
        return [index](Json& record) { record["questStatusArray"][index] = "Done"; };
    };
    const StoryEdit edits[] = {
        {6, "as the game wrote it", [](Json&) {}, true},
        {6, "the bandit king beaten, and his cutscene never seen", [](Json& r) { add(r, "bossList", "Billix"); },
         false},
        {6, "his cutscene seen, and the chapter not moved on",
         [](Json& r) {
             add(r, "bossList", "Billix");
             add(r, "cutsceneList", "billDefeated");
             add(r, "keyArray", "seasideShipTicket");
         },
         false},
        {7, "the ship's ticket lost", [](Json& r) { drop(r, "keyArray", "seasideShipTicket"); }, false},
        {2, "the deck key that Martigan's lesson gave lost", [](Json& r) { drop(r, "keyArray", "bargeKey2"); }, false},
        {21, "the ruins' gate key lost", [](Json& r) { drop(r, "keyArray", "ruinsGateKey"); }, false},
        {21, "the relic never beaten",
         [](Json& r) {
             drop(r, "bossList", "relic");
             drop(r, "cutsceneList", "theRelicIsDead");
         },
         false},
        {8, "the bandit king dropped from the beaten bosses, his cutscene seen",
         [](Json& r) { drop(r, "bossList", "Billix"); }, false},
        {10, "a chapter lower than its lists prove", [](Json& r) { r["gameChapter"] = 8; }, false},
        {10, "a chapter past a step not done", [](Json& r) { r["gameChapter"] = 11; }, false},
        {3, "a story box heard whose chapter never came", [](Json& r) { add(r, "storyArray", "furnaceRoom"); }, false},
        {3, "a story box heard on a level not yet open", [](Json& r) { add(r, "storyArray", "theGate"); }, false},
        {3, "the inn's box taken, and its cutscene never seen", [](Json& r) { add(r, "specialArray", "villageInn"); },
         false},
        {2, "a quest done whose key is missing", quest(0), false},
        {2, "a quest done with its key",
         [&quest](Json& r) {
             quest(0)(r);
             add(r, "keyArray", "forestKey1");
         },
         true},
        {2, "a quest that gives no key done", quest(1), true},
        {5, "a key that a done quest gave lost", [](Json& r) { drop(r, "keyArray", "forestKey1"); }, false},
        {5, "a story box heard that sets no chapter", [](Json& r) { add(r, "storyArray", "swampEntrance"); }, true},
    };
    ASSERT_EQ(allQuests()[0].reward.key, "forestKey1");
    ASSERT_TRUE(allQuests()[1].reward.key.empty());
    for (const StoryEdit& edit : edits) {
        GameState saved;
        setUpNewGame(saved);
        tellTheStory(edit.chapter, saved);
        Json record = writeRecord(saved, {});
        edit.edit(record);
        GameState loaded;
        EXPECT_EQ(loadRecord(record, loaded).has_value(), edit.sound) << edit.what << " in chapter " << edit.chapter;
    }
}

/// The keys held, what is open and who has joined are what the record's done steps leave, played in the story's order
/// on a new game: anything else is damaged, either way round.
TEST_F(SaveTest, WhatTheStoryDecidesIsWhatItsStepsLeave) {
    struct Edit {
        unsigned chapter;
        const char* what;
        std::function<void(GameState&)> edit;
        bool sound;
    };
    const auto add = [](const char* key) { return [key](GameState& s) { s.keyArray.emplace_back(key); }; };
    const Edit edits[] = {
        {20, "as the story leaves it", [](GameState&) {}, true},
        {20, "the ruins' gate key held before the relic is beaten", add("ruinsGateKey"), false},
        {6, "the ship's ticket held before the bandit king is beaten", add("seasideShipTicket"), false},
        {2, "a key that no step gives", add("skeletonKey"), false},
        {2, "the deck key given twice", add("bargeKey2"), false},
        {5, "magic closed after the mid deck's box", [](GameState& s) { s.magicActive = false; }, false},
        {1, "magic open before it", [](GameState& s) { s.magicActive = true; }, false},
        {1, "skills open before Martigan's lesson", [](GameState& s) { s.skillsActive = true; }, false},
        {3, "the octowhale open before the swamp's maze", [](GameState& s) { s.octowhaleUnlock = true; }, false},
        {5, "the octowhale closed after it", [](GameState& s) { s.octowhaleUnlock = false; }, false},
        {5, "the super grotto open before the prison's cells", [](GameState& s) { s.superGrottoUnlock = true; }, false},
        {23, "the mountain's peak open, which no step opens", [](GameState& s) { s.mountainPeakUnlock = true; }, false},
        {5, "Rizevira joined again after she left", [](GameState& s) { s.party.Rizevira.charAvailable = true; }, false},
        {1, "Lulu joined before she is met", [](GameState& s) { s.party.Lulu.charAvailable = true; }, false},
        {5, "Lulu let go after she joined", [](GameState& s) { s.party.Lulu.charAvailable = false; }, false},
    };
    for (const Edit& edit : edits) {
        GameState saved;
        setUpNewGame(saved);
        tellTheStory(edit.chapter, saved);
        edit.edit(saved);
        // A seat of one who has not joined is refused for that alone.
        saved.party.mendLineUp();
        GameState loaded;
        EXPECT_EQ(loadRecord(writeRecord(saved, {}), loaded).has_value(), edit.sound)
            << edit.what << " in chapter " << edit.chapter;
    }
}

/// Charging, which no record holds, is open once Martigan has taught it.
TEST_F(SaveTest, ChargingIsOpenOnceTheStoryHasOpenedIt) {
    for (const unsigned chapter : {1U, 2U}) {
        GameState saved;
        setUpNewGame(saved);
        tellTheStory(chapter, saved);
        GameState loaded;
        ASSERT_TRUE(loadRecord(writeRecord(saved, {}), loaded));
        EXPECT_EQ(loaded.chargeActive, chapter == 2);
        EXPECT_EQ(loaded.chargeActive, saved.chargeActive);
    }
}

/// Names are shared by the kinds of step, as a floor has a story box and a special box, so a fault names the kind.
TEST_F(SaveTest, AStoryFaultNamesTheKindOfItsStep) {
    const std::pair<Mark, const char*> kinds[] = {{Mark::cutsceneSeen, "the cutscene "},
                                                  {Mark::storyBoxHeard, "the story box of "},
                                                  {Mark::specialBoxTaken, "the special box of "},
                                                  {Mark::questDone, "the quest "}};
    const auto milestones = storyMilestones();
    for (const auto& [mark, words] : kinds) {
        const Mark kind = mark;  // a lambda may not take a structured binding
        const auto early = std::ranges::find_if(milestones, [kind](const Milestone& milestone) {
            return milestone.marks.front().mark == kind && milestone.chapter > 1;
        });
        ASSERT_NE(early, milestones.end()) << words;
        GameState saved;
        setUpNewGame(saved);
        markDone(*early, saved);
        EXPECT_EQ(storyFault(saved), "a chapter before " + (words + std::string(early->name)) + ", which is done");
    }
}

/// A field save stands where its chapter lets the party be: on a level that the world map opens, or one that the story
/// has taken it to in this chapter.
TEST_F(SaveTest, AFieldSaveOnALevelThatItsChapterDoesNotOpenIsRefused) {
    const std::tuple<unsigned, std::vector<const char*>, FieldPlace, bool> places[] = {
        {1, {}, {"octowhaleBelly1", 0, {}}, false},  // before the barge breaks apart
        {1, {"bargeBreaksApart"}, {"prisonBarge2", 1, {}}, true},
        {1, {"bargeBreaksApart"}, {"octowhaleBelly1", 0, {}}, false},  // on the wreck, not yet swallowed
        {1, {"bargeBreaksApart", "swallowedBySquid"}, {"octowhaleBelly1", 0, {}}, true},
        {5, {}, {"octowhaleBelly1", 0, {}}, false},  // long since left, with no way out
        {5, {}, {"swamp", 1, {}}, true},
        {12, {}, {"swamp", 1, {}}, false},
        {16, {}, {"fortress", 0, {}}, false},                                               // still in the prison
        {16, {"deathToTheExecutioner", "escapeFromThePrison"}, {"fortress", 0, {}}, true},  // out of its window
        {18, {}, {"forest", 1, {}}, true},                                                  // the party roams again
        {19, {}, {"forest", 1, {}}, false},
    };
    const auto milestones = storyMilestones();
    for (const auto& [chapter, done, place, sound] : places) {
        GameState saved;
        setUpNewGame(saved);
        tellTheStory(chapter, saved);
        for (const char* cutscene : done) markDone(*findRow(milestones, &Milestone::name, cutscene), saved);
        GameState loaded;
        EXPECT_EQ(loadRecord(writeRecord(saved, {true, place}), loaded).has_value(), sound)
            << place.levelName << " in chapter " << chapter << " after " << done.size() << " steps";
    }
}

/// Every chapter has one step of the story that leads into it, which happens in the chapter before.
TEST_F(SaveTest, TheStorysMilestonesSetEachChapterOnce) {
    std::vector<unsigned> setters;
    for (const Milestone& milestone : storyMilestones()) {
        if (milestone.setsChapter == 0) continue;
        setters.push_back(milestone.setsChapter);
        EXPECT_EQ(milestone.chapter + 1, milestone.setsChapter) << milestone.name;
        EXPECT_TRUE(milestone.required) << milestone.name;
    }
    std::vector<unsigned> chapters(kLastChapter - 1);
    std::iota(chapters.begin(), chapters.end(), 2);
    EXPECT_EQ(setters, chapters);
}

/// The game never seats a member who has not joined: the story benches one who leaves.
TEST_F(SaveTest, AFighterWhoHasNotJoinedMakesARecordDamaged) {
    Json benched = record();
    benched.update(Json::parse(R"({"rizeviraActiveStatus": "inactive", "luluActiveStatus": "char3"})"));
    GameState loaded;
    EXPECT_FALSE(loadRecord(benched, loaded)) << "Lulu has not joined";
    benched["luluAvailable"] = true;
    EXPECT_FALSE(loadRecord(benched, loaded)) << "nor has the story joined her";
}

TEST_F(SaveTest, AWalkerFarOffItsFloorGoesToTheLevelsEntry) {
    Json astray = record();
    astray["startingX"] = 90000;
    const auto place = loadRecord(astray, state);
    ASSERT_TRUE(place);
    standAt(place->field);
    // In the storage room, where the story enters the barge.
    EXPECT_EQ(notedPlace(field), placeOf(openingLanding()));
    EXPECT_EQ(field.floorClip()->position(), placeOf(openingLanding()).start);
}

/// Starts that a save of the chapter was edited to name, beyond what the story has let the party pass: they load, and
/// the party goes on from the level's entry.
TEST_F(SaveTest, AStartBeyondWhatTheStoryHasOpenedGoesToTheLevelsEntry) {
    const std::tuple<unsigned, FieldPlace, FieldPlace> cases[] = {
        // The peak, past the farewell on the main floor, which has not played.
        {11, {"clifftown", 1, {95, -475}}, placeOf({"clifftown", 0, {515, 1175}})},
        // The map room of a new game, whose world map's stop only the mid deck's key leads to.
        {1, {"prisonBarge1", 4, {-995, -245}}, placeOf(openingLanding())},
    };
    for (const auto& [chapter, start, entry] : cases) {
        GameState saved;
        setUpNewGame(saved);
        tellTheStory(chapter, saved);
        const auto place = loadRecord(writeRecord(saved, {true, start}), state);
        ASSERT_TRUE(place) << start.levelName;
        standAt(place->field);
        EXPECT_EQ(notedPlace(field), entry) << start.levelName;
    }
}

TEST_F(SaveTest, OnlyAConfirmedSlotIsWrittenAndNoTapReachesTheScreenBelow) {
    hub.continueAt({});
    slotScreens.loadTheSaveScreen(state, {});
    EXPECT_FALSE(h.tap("StatusMB"));
    tap({"cancelButton"});

    slotScreens.loadTheSaveScreen(state, {});
    slotScreens.loadTheSaveScreen(state, {});
    tap({"save1", "noButton", "save2", "yesButton"});
    EXPECT_FALSE(h.storage.texts.contains(kSlot1));
    EXPECT_EQ(stored(kSlot2).size(), 295);
    EXPECT_THAT(h.shownTexts(), Contains("Game saved"));
    EXPECT_FALSE(h.tap("StatusMB"));
    tap({"SAVECOMPLETE", "StatusMB"});
}

/// Whatever the words of the notice, the disk is blamed only for a write that failed.
bool blamesTheDisk(const std::vector<std::string>& texts) {
    return std::ranges::any_of(texts, [](const std::string& text) { return text.find("disk") != std::string::npos; });
}

TEST_F(SaveTest, AFailedWriteKeepsTheOldSaveAndSaysSo) {
    ASSERT_EQ(slots.save(0, state, {}), SaveOutcome::saved);
    state.money = 5;
    h.storage.writable = false;
    slotScreens.loadTheSaveScreen(state, {});
    tap({"save1", "yesButton"});
    EXPECT_THAT(h.shownTexts(), Contains("Game not saved"));
    EXPECT_TRUE(blamesTheDisk(h.shownTexts()));
    EXPECT_EQ(stored(kSlot1)["money"], 0);
}

TEST_F(SaveTest, ARecordThatALoadWouldRefuseIsNotWrittenAndTheOldSaveStays) {
    ASSERT_EQ(slots.save(0, state, {}), SaveOutcome::saved);
    party.Lulu.charActiveStatus = PartySlot::char1;  // beside Kestro
    EXPECT_EQ(slots.save(0, state, {}), SaveOutcome::refused);
    slotScreens.loadTheSaveScreen(state, {});
    tap({"save1", "yesButton"});
    EXPECT_THAT(h.shownTexts(), Contains("Game not saved"));
    EXPECT_FALSE(blamesTheDisk(h.shownTexts())) << "the disk took every write";
    EXPECT_THAT(h.cutTexts(), ElementsAre());
    EXPECT_EQ(stored(kSlot1)["luluActiveStatus"], "inactive");
    GameState loaded;
    EXPECT_TRUE(slots.load(0, loaded));
}

/// Spoilt as a player's hand might spoil them: a seated member's job, read after his seat, is what once brought the
/// game down when the page was drawn.
std::vector<Json> spoiltPages(const Json& sound) {
    std::vector<Json> pages;
    for (const auto& [key, slot] : sound.items()) {
        if (!key.ends_with("ActiveStatus") || slot == "inactive") continue;
        const std::string job = key.substr(0, key.size() - std::string_view("ActiveStatus").size()) + "Job";
        pages.push_back(sound);
        pages.back()[job] = "Plumber";
        pages.push_back(sound);
        pages.back().erase(job);
    }
    pages.push_back(sound);
    pages.back()["spiritPrincessJob"] = 7;  // among the last keys read
    pages.push_back(sound);
    pages.back()["gameChapter"] = 24;  // among the first
    return pages;
}

/// A page of chapter 5, with Lulu seated, on the barge.
Json laterPage() {
    GameState later;
    setUpNewGame(later);
    tellTheStory(5, later);
    return writeRecord(later, kOnTheBarge);
}

TEST_F(SaveTest, ARefusedRecordChangesNothing) {
    const Json before = record();
    for (const Json& spoilt : spoiltPages(laterPage())) {
        EXPECT_FALSE(loadRecord(spoilt, state));
        EXPECT_EQ(Json::diff(before, record()), Json::array());
    }
    GameState blank;
    EXPECT_FALSE(loadRecord(spoiltPages(laterPage()).front(), blank));
    EXPECT_EQ(blank.party.Lulu.charActiveStatus, PartySlot::inactive);
    EXPECT_EQ(blank.gameChapter, 0);
}

/// The save list of the menu draws the same page as the title's, in the middle of a game that must go on.
TEST_F(SaveTest, ASpoiltPageInTheMenusListIsDrawnDamagedAndLeftAsItIs) {
    for (const Json& spoilt : spoiltPages(laterPage())) {
        h.storage.texts[kSlot2] = spoilt.dump();
        slotScreens.loadTheSaveScreen(state, kOnTheBarge);
        EXPECT_EQ(h.shown("save2").at(0)->currentLabel(), "damaged");
        EXPECT_THAT(h.shownTexts(), Contains("Damaged"));
        tap({"save1", "yesButton", "SAVECOMPLETE"});
        EXPECT_EQ(h.storage.texts[kSlot2], spoilt.dump());
    }
    EXPECT_EQ(stored(kSlot1), record());
}

TEST_F(SaveTest, ThePreviewShowsWhatTheSlotHoldsNow) {
    party.Ilvane.charJob = &state.catalogue.job("WraithKnight");
    party.Ilvane.charLevel = 12;
    ASSERT_EQ(slots.save(0, state, {}), SaveOutcome::saved);
    party.Ilvane.charLevel = 13;
    slotScreens.openLoadList({});
    EXPECT_THAT(h.shownTexts(), IsSupersetOf({"Chapter 1", "Wraith Knight", "Level 12", "New Save"}));
    EXPECT_THAT(h.cutTexts(), ElementsAre());
    EXPECT_EQ(h.shown("save1").at(0)->child("portraitIlvane")->x, -20);
    EXPECT_FALSE(h.tap("save2"));
    tap({"cancelButton"});

    h.storage.texts[kSlot1] = "{\"money\": 3, \"quick";
    slotScreens.loadTheSaveScreen(state, {});
    EXPECT_THAT(h.shownTexts(), Contains("Damaged"));
    EXPECT_THAT(h.shownTexts(), Not(Contains("Wraith Knight")));
    tap({"save1", "yesButton"});
    EXPECT_EQ(stored(kSlot1)["ilvaneLevel"], 13);
}

TEST_F(SaveTest, TheKeeperSavesTheFieldAsItIsThoughTheMenuWasNeverOpened) {
    standOnTheBarge();
    field.progress.gameMapMoney = 44;
    field.currentFloor = 2;
    field.mapStartingX = -300;
    fieldAsks(GameMapStatus::saveScreenGo);
    tap({"save1", "yesButton"});

    GameState loaded;
    EXPECT_EQ(slots.load(0, loaded), (SavedPlace{true, {"prisonBarge1", 2, {-300, kOnTheBarge.field.start.y}}}));
    EXPECT_EQ(loaded.money, 44);
}

TEST_F(SaveTest, TheMenuSavesThePlaceThatItWasOpenedFrom) {
    const auto savedFloor = [&] {
        screens.statusMenu.statusMenuSave = true;
        hub.hubMasterController();
        tap({"save1", "yesButton", "SAVECOMPLETE"});
        return stored(kSlot1)["currentFloor"];
    };
    standOnTheBarge();
    fieldAsks(GameMapStatus::statusMenu);
    EXPECT_EQ(savedFloor(), 4);

    screens.worldMap.worldMapStatus = WorldMapStatus::statusMenu;
    hub.hubMasterController();
    EXPECT_EQ(savedFloor(), nullptr);
    EXPECT_FALSE(stored(kSlot1).contains("startingX"));
}

}  // namespace
}  // namespace rudi
