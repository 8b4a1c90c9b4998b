#include <nlohmann/json.hpp>

#include "game/GameFixture.h"
#include "game/Hub/Rewards.h"
#include "game/Hub/StoryOutcomes.h"
#include "records/MapLevel/LevelDefinition.h"
#include "screens/GameMap/Walking.h"

namespace rudi {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

const SavedPlace kInTheSwamp{true, {"swamp", 0, {70.5, -28}}};
const std::string kSlot1 = "QelcurrentGameSave";
const std::string kSlot2 = "QelcurrentGameSave2";

class SaveTest : public GameFixture {
protected:
    Json record() const { return writeRecord(state, kInTheSwamp); }
    Json stored(const std::string& slot) { return Json::parse(h.storage.texts.at(slot)); }
    void tap(std::initializer_list<const char*> names) {
        for (const char* name : names) ASSERT_TRUE(h.tap(name)) << name;
    }
};

/// Any state that play could reach, with its lists already in the order in which a load brings them back.
void scramble(GameState& state, Random& random) {
    const auto upTo = [&](unsigned most) { return static_cast<unsigned>(random.below(static_cast<int>(most) + 1)); };
    Catalogue& catalogue = state.catalogue;
    state.money = 4'294'967'295U - upTo(9);
    state.quicksilver = upTo(99);
    state.gameChapter = 1 + upTo(22);
    for (bool* flag : {&state.magicActive, &state.skillsActive, &state.octowhaleUnlock, &state.superGrottoUnlock}) {
        *flag = upTo(1);
    }
    for (auto* list : {&state.keyArray, &state.questItemList, &state.masterDefeatedBossList, &state.acquiredStoryArray,
                       &state.acquiredSpecialArray, &state.questItemMCList, &state.seenCutsceneList}) {
        list->assign(upTo(3), "name" + std::to_string(upTo(999)));
    }
    for (unsigned& count : state.matsArray) count = upTo(500);
    for (QuestStatus& quest : state.questStatusArray) quest = static_cast<QuestStatus>(upTo(2));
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

    const unsigned leader = upTo(6);
    for (std::size_t i = 0; i < kRosterSize; ++i) {
        CharacterClass& member = state.party.charRoster[(leader + i) % kRosterSize];
        member.charActiveStatus = static_cast<PartySlot>(std::min(i, kFighterCount));
        member.charAvailable = i < kFighterCount || upTo(1);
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
        const SavedPlace place = round % 2 ? kInTheSwamp : SavedPlace{};
        ASSERT_TRUE(slots.save(0, saved, place));

        GameState loaded;
        ASSERT_EQ(slots.load(0, loaded), place);
        ASSERT_TRUE(slots.save(1, loaded, place));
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
    EXPECT_TRUE(loaded.chargeActive);
}

TEST_F(SaveTest, ARecordWithAMissingKeyOrAWrongKindIsRefused) {
    const Json sound = record();
    GameState loaded;
    for (const auto& [key, value] : sound.items()) {
        if (key.ends_with("ActiveSkillList")) continue;
        Json damaged = sound;
        damaged[key] = value.is_string() ? Json(1) : Json("1");
        EXPECT_FALSE(loadRecord(damaged, loaded)) << key;
        damaged.erase(key);
        if (key != "currentFloor") {
            EXPECT_FALSE(loadRecord(damaged, loaded)) << key;
        }
    }
    EXPECT_EQ(loaded.gameChapter, 0) << "a refused record changes nothing";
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
        {"region": "atlantis"}, {"currentFloor": 4}, {"startingX": 1e30}, {"matsArray": [1, 2]}, {"keyArray": [7]},
        {"questStatusArray": ["Done"]}, {"treasureCheckList": [0]}, {"swordLevel": 0}, {"swordLevel": 99},
        {"marsLevel": 5}, {"luluJob": "Plumber"}, {"luluWeapon": "redRing"}, {"luluAcc1": "Sword"}, {"luluBook": ""},
        {"luluLevel": -1}, {"luluLevel": 0}, {"luluActiveStatus": "char4"}, {"kestroActiveStatus": "inactive"},
        {"luluActiveStatus": "char1"}, {"kestroHP": -1}, {"luluSpeed": -0.5}, {"billixMind": -4294967295}])");
    GameState loaded;
    for (const Json& fault : faults) {
        Json damaged = record();
        damaged.update(fault);
        EXPECT_FALSE(loadRecord(damaged, loaded)) << fault;
    }
    EXPECT_FALSE(loadRecord(Json::array({1}), loaded));
}

TEST_F(SaveTest, TheGreatestHealthBonusThatLoadsCanBeSavedAndLoadedAgain) {
    Json extreme = record();
    extreme["billixHP"] = 4294967295U;
    GameState loaded;
    const auto place = loadRecord(extreme, loaded);
    ASSERT_TRUE(place);
    EXPECT_TRUE(loadRecord(writeRecord(loaded, *place), loaded));
}

/// From the greatest numbers that a record may hold, a battle won, a level climbed, passive skills learned and the
/// story's gifts of money and skill points leave numbers that a record may hold, and every counter stays at its bound.
TEST_F(SaveTest, PlayFromTheGreatestNumbersThatLoadSavesWhatLoadsAgain) {
    Json extreme = record();
    extreme.update(Json::parse(R"({"kestroLevel": 4294967295, "kestroNextLevelXP": 1, "kestroCurrentSP": 4294967295,
        "kestroPow": 4294967295, "kestroXP": 4294967295, "kestroSP": 4294967295, "rizeviraCurrentXP": 4294967295,
        "rizeviraCurrentSP": 4294967295, "ilvaneSP": 4294967295, "ilvaneCurrentSP": 0, "groupStats": [4294967295,
        4294967295, 0, 4294967295, 4294967295, 4294967295, 4294967295], "money": 4294967295,
        "quicksilver": 4294967295, "matsArray": [4294967295, 4294967295, 4294967295, 4294967295, 4294967295]})"));
    GameState played;
    const auto place = loadRecord(extreme, played);
    ASSERT_TRUE(place);

    grantRewards(played, {.totalFightXP = 500,
                          .totalFightSP = 9,
                          .totalFightMoney = 150,
                          .totalFightQuicksilver = 2,
                          .totalFightMatsArray = {1, 1, 1, 1, 1},
                          .monsterLevelAverage = 1});
    countBattle(played.groupStats, {.fightKills = 2, .magicKills = 1, .deaths = 1, .revives = 1}, true);
    played.party.Kestro.currentSP = 4294967295;
    for (const char* passive : {"Pow12", "XP6", "SP12"}) played.party.Kestro.learn(played.catalogue.skill(passive));
    applyStoryOutcome("billDefeated", played, field);
    applyStoryOutcome("oz", played, field);
    EXPECT_EQ(played.party.Kestro.charLevel, 4294967295);
    EXPECT_EQ(played.party.Kestro.charRawPow, 4294967295);

    const Json saved = writeRecord(played, *place);
    GameState again;
    ASSERT_TRUE(loadRecord(saved, again));
    EXPECT_EQ(again.party.Rizevira.currentSP, 4294967295) << "after 350 from the story";
    EXPECT_EQ(again.groupStats.statArray[StatClass::totalKills], 4294967295);
    for (const char* counter : {"money", "quicksilver", "kestroSP", "ilvaneCurrentSP"}) {
        EXPECT_EQ(saved[counter], 4294967295U) << counter;
    }
    EXPECT_THAT(saved["matsArray"], testing::Each(4294967295U));
}

/// The story moves its own party; a party arranged otherwise, as a load may bring it, still has one fighter in each
/// slot afterwards, and the game can save it.
TEST_F(SaveTest, TheStorysPartyChangesLeaveAnyPartyThatCanBeSaved) {
    for (const char* cutscene : {"meetLulu", "luluGetsGrabbed", "deadGhostPrincess", "farewellToBillix",
                                 "vanyPrincessReveal", "oz", "sewerEscape"}) {
        for (int round = 0; round < 7; ++round) {
            GameState played;
            setUpNewGame(played);
            scramble(played, h.random);
            applyStoryOutcome(cutscene, played, field);
            GameState again;
            EXPECT_TRUE(loadRecord(writeRecord(played, kInTheSwamp), again)) << cutscene << " in round " << round;
        }
    }
}

TEST_F(SaveTest, AFighterWhoHadNotJoinedHasJoinedAfterALoad) {
    Json benched = record();
    benched.update(Json::parse(R"({"rizeviraActiveStatus": "inactive", "luluActiveStatus": "char3",
        "luluAvailable": false})"));
    GameState loaded;
    ASSERT_TRUE(loadRecord(benched, loaded));
    EXPECT_TRUE(loaded.party.Lulu.charAvailable);
    EXPECT_TRUE(loaded.party.Rizevira.charAvailable) << "one who is benched stays in the party";
}

TEST_F(SaveTest, AWalkerFarOffItsFloorArrivesAsByTheStairs) {
    Json astray = record();
    astray["startingX"] = 90000;
    const auto place = loadRecord(astray, state);
    ASSERT_TRUE(place);
    standAt(place->field);
    const FloorPoint arrival = findLevelDefinition("swamp")->floors[0].fromAbove.value();
    EXPECT_EQ((Point{field.mapStartingX, field.mapStartingY}), underWalker({arrival.x, arrival.y}));
    EXPECT_EQ(field.floorClip()->position(), underWalker({arrival.x, arrival.y}));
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

TEST_F(SaveTest, AFailedWriteKeepsTheOldSaveAndSaysSo) {
    ASSERT_TRUE(slots.save(0, state, {}));
    state.money = 5;
    h.storage.writable = false;
    slotScreens.loadTheSaveScreen(state, {});
    tap({"save1", "yesButton"});
    EXPECT_THAT(h.shownTexts(), Contains("Game not saved"));
    EXPECT_EQ(stored(kSlot1)["money"], 0);
}

TEST_F(SaveTest, ThePreviewShowsWhatTheSlotHoldsNow) {
    party.Ilvane.charJob = &state.catalogue.job("WraithKnight");
    party.Ilvane.charLevel = 12;
    ASSERT_TRUE(slots.save(0, state, {}));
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
    standAt(kInTheSwamp.field);
    field.progress.gameMapMoney = 44;
    field.currentFloor = 2;
    field.mapStartingX = -300;
    fieldAsks(GameMapStatus::saveScreenGo);
    tap({"save1", "yesButton"});

    GameState loaded;
    EXPECT_EQ(slots.load(0, loaded), (SavedPlace{true, {"swamp", 2, {-300, -28}}}));
    EXPECT_EQ(loaded.money, 44);
}

TEST_F(SaveTest, TheMenuSavesThePlaceThatItWasOpenedFrom) {
    const auto savedFloor = [&] {
        screens.statusMenu.statusMenuSave = true;
        hub.hubMasterController();
        tap({"save1", "yesButton", "SAVECOMPLETE"});
        return stored(kSlot1)["currentFloor"];
    };
    standAt(kInTheSwamp.field);
    fieldAsks(GameMapStatus::statusMenu);
    EXPECT_EQ(savedFloor(), 0);

    screens.worldMap.worldMapStatus = WorldMapStatus::statusMenu;
    hub.hubMasterController();
    EXPECT_EQ(savedFloor(), nullptr);
    EXPECT_FALSE(stored(kSlot1).contains("startingX"));
}

}  // namespace
}  // namespace rudi
