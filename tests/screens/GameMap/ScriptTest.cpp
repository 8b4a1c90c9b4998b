/*
 * Puts each table entry's words or clip on a stage and asks the harness whether a text is cut or
 * the stage complains. The Script tests walk the tables, build a clip for an entry and pass it to
 * expectFit, which shows it, checks it and takes it off again. The FieldTables tests need no
 * stage: they gather names from some tables into sets, and look up there the names that other
 * tables use.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "harness/Harness.h"
#include "records/MapLevel/MapLevelClass.h"
#include "screens/GameMap/Dialogue.h"
#include "screens/GameMap/SpecialBoxes.h"
#include "screens/GameMap/StoryBoxes.h"
#include "screens/Quest/QuestBook.h"
#include "screens/Tutorial/TutorialClass.h"
#include "stage/ClipLibrary.h"

// The tables, the words and the field's clips are written apart; these tests hold them together.

namespace rudi {
namespace {

using testing::IsEmpty;

class Script : public testing::Test {
protected:
    // Lays the lines into one container, each as a text in kTalkFormat, and hands that to the clip
    // overload. An empty talk has nothing that could be cut, so it is failed here by itself.
    void expectFit(const Talk& talk, std::string_view where) {
        EXPECT_FALSE(talk.empty()) << where;
        const ClipPtr box = game.stage.createContainer();
        for (const Line& line : talk) box->addChild(game.stage.createText(line.words, kTalkFormat));
        expectFit(box, where);
    }

    void expectFit(const ClipPtr& clip, std::string_view where) {
        // The clip is put under the root for the checks, and taken off at the end so that the next
        // one is checked without it.
        game.stage.root()->addChild(clip);
        EXPECT_THAT(game.cutTexts(), IsEmpty()) << where;
        EXPECT_THAT(game.stage.complaints(), IsEmpty()) << where;
        clip->removeFromParent();
    }

    Harness game;
    ClipLibrary& library = game.stage.library;
};

TEST_F(Script, EveryPersonHasAsManyLinesAsTheLevelSaysAndTheyFit) {
    for (const LevelDefinition& level : allLevelDefinitions()) {
        for (const LevelPerson& person : level.people) {
            const std::string who = std::string(level.levelName) + ' ' + std::string(person.talk);
            const Talk talk = talkOf(library, level.levelName, person);
            EXPECT_EQ(std::ssize(talk), person.lines) << who;
            expectFit(talk, who);
        }
    }
}

TEST_F(Script, EveryStoryBoxHasLinesThatFit) {
    // Equal counts catch words left over for a box that is gone; the loop below goes by the table
    // and would not meet them.
    EXPECT_EQ(library.readJson("text/story.json").size(), allStoryBoxes().size());
    for (const StoryBox& box : allStoryBoxes()) expectFit(storyOf(library, box.floor, {}), box.floor);
}

TEST_F(Script, EveryQuestHasLinesThatFitForEachStepItCanTake) {
    const Json quests = library.readJson("text/quests.json");
    EXPECT_EQ(quests.size(), allQuests().size());
    for (const Quest& quest : allQuests()) {
        for (const std::string_view step : {"noStart", "start", "active", "complete", "done"}) {
            // The noStart words are asked for only when a quest needs something before it starts.
            // For a step that is asked for but missing, at throws, which fails the test.
            if (step == "noStart" && quest.startNeed.empty()) continue;
            expectFit(monologue("", quests.at(quest.floor).at(step).get<std::vector<std::string>>()), quest.floor);
        }
        if (!quest.reward.icon2.empty()) expectFit(game.stage.create(quest.reward.icon2), quest.floor);
    }
}

TEST_F(Script, EveryCardAndGuidePageHoldsItsWords) {
    for (const SpecialBox& box : allSpecialBoxes()) {
        if (box.card.empty()) continue;
        const ClipPtr card = game.stage.create(box.card);
        card->moveTo(240, 160);
        const CardText words = cardOf(library, box.floor);
        card->child("title")->setText(words.title);
        card->child("text")->setText(words.text);
        expectFit(card, box.card);
    }
    for (unsigned page = 1; page <= TutorialClass::kPageCount; ++page) {
        expectFit(game.stage.create("GB" + std::to_string(page)), "guide page " + std::to_string(page));
    }
}

TEST_F(Script, TheVersusScreenCanNameEveryBossThatItAnnounces) {
    const ClipPtr screen = game.stage.create("VSBOSS");
    for (const LevelDefinition& level : allLevelDefinitions()) {
        for (const LevelMonster& row : level.monsters) {
            // hasPortrait is read after setMobStats has run, and a monster without a portrait is
            // passed over. One screen serves for all rows, as expectFit takes it off the root
            // after each check.
            MobClass monster{.mobType = std::string(row.type), .mobLevel = 1};
            monster.setMobStats(game.random);
            if (!monster.hasPortrait) continue;
            screen->child("bossPortrait")->gotoAndStop(row.type);
            expectFit(screen, row.type);
        }
    }
}

TEST(FieldTables, NameOnlyFloorsThatExistAndKeysThatOpenSomething) {
    std::set<std::string_view> floors;
    // The empty key stands for no key, so a box or reward that gives none passes.
    std::set<std::string_view> keys{""};
    for (const LevelDefinition& level : allLevelDefinitions()) {
        for (const LevelFloor& floor : level.floors) {
            floors.insert(floor.name);
            keys.insert(floor.key);
        }
    }
    for (const StoryBox& box : allStoryBoxes()) EXPECT_TRUE(floors.contains(box.floor)) << box.floor;
    for (const SpecialBox& box : allSpecialBoxes()) {
        EXPECT_TRUE(floors.contains(box.floor) && keys.contains(box.key)) << box.floor;
    }
    for (const Quest& quest : allQuests()) {
        EXPECT_TRUE(floors.contains(quest.floor) && keys.contains(quest.reward.key)) << quest.floor;
    }
}

TEST(FieldTables, WhateverAQuestAsksForCanBeHad) {
    // Monster types and item names share one set, so a requirement is looked up the same way
    // whether it is to be beaten or held. The empty name lets a quest without a startNeed pass.
    std::set<std::string_view> obtainable{""};
    for (const SpecialBox& box : allSpecialBoxes()) obtainable.insert(box.questItem);
    for (const Quest& quest : allQuests()) obtainable.insert(quest.additionalQuestItem);
    for (const LevelDefinition& level : allLevelDefinitions()) {
        for (const LevelMonster& monster : level.monsters) obtainable.insert(monster.type);
    }
    for (const Quest& quest : allQuests()) {
        EXPECT_TRUE(quest.startNeed.ends_with("IsReady") || obtainable.contains(quest.startNeed)) << quest.name;
        if (quest.type == QuestType::stats) continue;
        for (const std::string_view name : quest.requirement) EXPECT_TRUE(obtainable.contains(name)) << name;
    }
}

}  // namespace
}  // namespace rudi
