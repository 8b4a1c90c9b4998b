/*
 * Drives the quest engine by talking to the giver on a floor, and reads the quest's state, the
 * lines spoken and the items held. Each talk moves a quest by one step at most, so a test talks
 * once to start it and again to finish it. The engine lasts through a test, and what one quest
 * pays can start another.
 */
#include <gmock/gmock.h>

#include "harness/Harness.h"
#include "screens/Quest/QuestBook.h"
#include "screens/Quest/QuestClass.h"

namespace rudi {
namespace {

using enum QuestStatus;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Quests : public testing::Test {
protected:
    /// Talks to the giver on that floor, and gives the state in which that leaves the quest.
    QuestStatus talk(std::string_view floorName) {
        engine.currentFloorName = floorName;
        // QuestChecker finds the quest of the current floor, and QuestBoxChecker then moves it on,
        // so the floor name has to be set first and the two called in this order.
        engine.QuestChecker();
        engine.QuestBoxChecker();
        return engine.QuestStatusArray.at(engine.currentQuest->index);
    }

    QuestClass engine{sharedLibrary()};
};

TEST_F(Quests, ABossQuestWantsAllItsBossesAndPaysOnce) {
    EXPECT_EQ(talk("deepForest"), Active);
    EXPECT_THAT(engine.currentDialogueArray, SizeIs(4));
    engine.masterDefeatedBossList = {"giantSpider", "vondermeat", "giantFeralFly"};
    EXPECT_EQ(talk("deepForest"), Active);
    EXPECT_FALSE(engine.questLootGo);

    engine.masterDefeatedBossList.emplace_back("giantBeetle");
    EXPECT_EQ(talk("deepForest"), Done);
    EXPECT_THAT(engine.currentDialogueArray, SizeIs(3));
    EXPECT_TRUE(engine.questLootGo);
    EXPECT_EQ(talk("deepForest"), Done);
    // questLootGo is up only for the talk that finishes the quest; a later talk lowers it, and
    // nothing is paid twice.
    EXPECT_FALSE(engine.questLootGo);
}

TEST_F(Quests, AnItemIsTradedForTheOneThatStartsTheNextQuest) {
    engine.masterQuestItemList = {"LostMap", "ForgottenMap"};
    EXPECT_EQ(talk("seasideMain"), Inactive);
    EXPECT_THAT(engine.currentDialogueArray, SizeIs(1));

    EXPECT_EQ(talk("villageInnSecondFloor"), Active) << "one step for each talk, even with the item in hand";
    EXPECT_EQ(talk("villageInnSecondFloor"), Done);
    talk("villageInnSecondFloor");
    EXPECT_THAT(engine.masterQuestItemList, ElementsAre("ForgottenMap", "brother1"));

    EXPECT_EQ(talk("seasideMain"), Active);
    EXPECT_EQ(talk("seasideMain"), Done);
    // ForgottenMap is handed over, but brother1, which only allowed the quest to start, is kept.
    EXPECT_THAT(engine.masterQuestItemList, ElementsAre("brother1", "brother2"));
}

TEST_F(Quests, ACounterMustPassItsMarkAndIsReadOut) {
    const struct {
        const char* floor;
        const char* token;
        StatClass::Counter counter;
        int mark;
    } cases[] = {{"ruinsMain", "knifeIsReady", StatClass::fightKills, 500},
                 {"fortessExterior", "caneIsReady", StatClass::magicKills, 500},
                 {"windingMountainPath", "staffIsReady", StatClass::comboKills, 200},
                 {"superGrottoEntrance", "beaumontIsReady", StatClass::victories, 500}};
    for (const auto& [floor, token, counter, mark] : cases) {
        SCOPED_TRACE(floor);
        engine.masterQuestItemList = {token};
        // The other counters stand far above any mark, so a quest that looked at the wrong one
        // would finish too early. The mark itself is not enough: 500 leaves the quest Active and
        // 501 makes it Done.
        engine.questStats.fill(9999);
        engine.questStats[counter] = 137;
        EXPECT_EQ(talk(floor), Active);
        talk(floor);
        EXPECT_THAT(engine.currentDialogueArray, Contains(HasSubstr("137")));
        engine.questStats[counter] = mark;
        EXPECT_EQ(talk(floor), Active);
        ++engine.questStats[counter];
        EXPECT_EQ(talk(floor), Done);
    }
}

TEST_F(Quests, AFloorWithoutOneMovesNoOtherQuest) {
    engine.currentFloorName = "deepForest";
    engine.QuestChecker();
    engine.currentFloorName = "swampMaze";
    // The second check has to let go of the forest's quest; otherwise QuestBoxChecker would start
    // it from a floor that has none.
    engine.QuestChecker();
    engine.QuestBoxChecker();
    EXPECT_THAT(engine.QuestStatusArray, Each(Inactive));
    EXPECT_THAT(engine.currentDialogueArray, IsEmpty());
}

}  // namespace
}  // namespace rudi
