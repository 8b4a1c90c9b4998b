/*
 * Lays story, special and quest boxes on bare floors and checks what each sets off and that it
 * does so once. A test enters a floor by name, lets the walker touch or push the box, reads or
 * taps through what appears, and then looks at the field's progress. Rebuilding the floor keeps
 * that progress but makes the floor anew, which is how the tests tell what has been remembered.
 * The quest tests share a helper that goes as far as the reward card, since part of a reward is
 * granted there and part on accepting.
 */
#include <gmock/gmock.h>

#include <set>
#include <variant>

#include "FieldFixture.h"
#include "screens/Quest/QuestBook.h"
#include "stage/DisplayList.h"

namespace rudi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using StoryBoxes = FieldFixture;
using SpecialBoxes = FieldFixture;

TEST_F(StoryBoxes, PlayOnceAndTheirSpreadTouchesNothing) {
    // The layout "top" takes the walker 140 down the screen and the floor 80: onto the stairs, the monster and the
    // wall.
    const Rect below{-100, 40, 200, 60};
    // The walker's 140 less the floor's 80 leaves it 60 further down on the floor, inside the
    // boxes from y 40 to 100. It does touch them during the story, so the checks below show that
    // the contact is ignored and not that it is missed.
    enter("islandChiefsQuarters", {{"storyBox", kUnderfoot}, {"STAIRDOWN", below}, {"enemy1", below}, {"HB1", below}});
    // A chapter beyond the story's own shows that the story sets the number outright, even
    // downwards from 17 to 11.
    map->progress.gameChapter = 17;
    game->run(60);
    EXPECT_EQ(map->progress.gameChapter, 11U);
    EXPECT_TRUE(map->walker()->touches(*part("STAIRDOWN")));
    EXPECT_EQ(game->shown("BdialogueF").at(0)->y, 180);
    EXPECT_THAT(readTalk(), SizeIs(10));
    ASSERT_TRUE(awaitControl());
    // Had the stairs been taken, the floor would have changed; had the spread lasted, the walker
    // would not be back at its place.
    EXPECT_EQ(map->currentFloor, 2);
    EXPECT_EQ(place(), kOrigin);
    EXPECT_EQ(map->walker()->position(), kWalkerRest);

    // The floor is made anew with the walker on the box again, so only the name kept in
    // `acquiredStoryArray` holds the story back.
    rebuildAt(kOrigin);
    EXPECT_THAT(readTalk(), IsEmpty());
    EXPECT_THAT(map->progress.acquiredStoryArray, ElementsAre("islandChiefsQuarters"));
}

/// The drawings that a picture of `clip` shows.
std::set<const Drawing*> drawingsOf(const Clip& clip) {
    // A drawing is told apart by its address, so one that is shown twice counts once. The set does
    // not own what it points to.
    std::set<const Drawing*> drawings;
    for (const DisplayItem& item : displayList(clip, {}, {0, 0, kStageWidth, kStageHeight})) {
        // Items of the display list that hold something other than a drawing give null here and
        // are passed over.
        if (const auto* drawing = std::get_if<std::shared_ptr<const Drawing>>(&item.content)) {
            drawings.insert(drawing->get());
        }
    }
    return drawings;
}

/// Keeps the drawings of what the field says it will show.
struct DrawingsForeseen final : Foresight {
    std::set<const Drawing*> drawings;
    int told = 0;
    void foresee(const Clip& clip) override {
        drawings.merge(drawingsOf(clip));
        ++told;
    }
};

// As the floor is entered, all that its story brings in is made ready: the companions as they walk out and back, and
// the box with each speaker's portrait. Not again when the field is back from a menu, nor once the story has run.
TEST_F(StoryBoxes, AreForeseenAsTheFloorIsEnteredWithAllThatTheyBringIn) {
    enter("swampEntrance", {{"storyBox", kAhead}});
    DrawingsForeseen foreseen;
    // Set only after `enter`, so that the counts below start with the next load of the floor.
    game->stage.foresight = &foreseen;
    rebuildAt(kOrigin);
    EXPECT_EQ(foreseen.told, 2) << "the battle's background and the story";
    ASSERT_TRUE(game->tap("StatusMB"));
    // The menu is left without a new load of the level, so nothing is told again and the count
    // stays at 2.
    map->GameMapGo();
    EXPECT_EQ(foreseen.told, 2);

    game->run(1);
    // What the stage already shows is no news; `look` gathers only drawings that are missing from
    // this set.
    const std::set<const Drawing*> before = drawingsOf(*game->stage.root());
    std::set<const Drawing*> brought;
    const auto look = [&] {
        for (const Drawing* drawing : drawingsOf(*game->stage.root())) {
            if (!before.contains(drawing)) brought.insert(drawing);
        }
    };
    // Each stage of the story is stepped frame by frame with a look after each, as a drawing may
    // be up for only a short while. The bounds of 30, 60, 20 and 60 keep a story that gets stuck
    // from hanging the test.
    for (int frame = 0; frame < 30 && map->mayWalk(); ++frame) {
        walk("rightArrow", 1);
        look();
    }
    for (int frame = 0; frame < 60 && !shows("BdialogueF"); ++frame) {
        game->run(1);
        look();
    }
    for (int tap = 0; tap < 20 && shows("BdialogueF"); ++tap) {
        game->tap("ACCEPTBUTTON");
        game->run(1);
        look();
    }
    for (int frame = 0; frame < 60 && !map->mayWalk(); ++frame) {
        game->run(1);
        look();
    }
    ASSERT_TRUE(map->mayWalk()) << "the story is over";
    // The walker's marks for walking either way, the box, its button, and the faces of the three slots.
    ASSERT_EQ(brought.size(), 7U);
    // The count above keeps this loop from passing because too few drawings were gathered.
    for (const Drawing* drawing : brought) {
        EXPECT_TRUE(foreseen.drawings.contains(drawing)) << drawing->file() << " was not foreseen";
    }

    rebuildAt(kOrigin);
    EXPECT_EQ(foreseen.told, 3) << "the battle's background only";
}

TEST_F(StoryBoxes, MartiganTeachesSkillsAndHandsOverTheDeckKey) {
    enter("prisonBargeMapRoom", {{"storyBox", kUnderfoot}});
    game->run(40);
    EXPECT_TRUE(shows("Face3")) << "the first line is for whoever is in the third slot";
    EXPECT_THAT(readTalk(), SizeIs(28));
    EXPECT_TRUE(map->progress.skillsActive && map->progress.chargeActive);
    EXPECT_THAT(map->progress.gameMapKeyArray, ElementsAre("bargeKey2"));

    EXPECT_TRUE(shows("GB4"));
    EXPECT_FALSE(game->tap("ACCEPTBUTTON")) << "the page is still popping in";
    game->run(60);
    EXPECT_EQ(game->shown("GB4").at(0)->position(), (Point{32, 23}));
    // The page holds the field: the menu button takes no tap until the page has been accepted.
    EXPECT_FALSE(game->tap("StatusMB"));
    EXPECT_TRUE(game->tap("ACCEPTBUTTON"));
    EXPECT_TRUE(awaitControl());
}

TEST_F(SpecialBoxes, TheCaptainsTableGivesMagicAndAKeyThatWorksAtOnce) {
    // The door's box ends at y -20, above the walker, who stays at one spot. The first push is for
    // the special box; once that is hidden and its key is held, a push from the same spot opens
    // the door.
    enter("prisonBargeMidDeck", {{"specialBox", kUnderfoot}, {"lockedDoor", {-50, -50, 100, 30}}});
    ASSERT_TRUE(push());
    EXPECT_TRUE(map->progress.magicActive);
    game->run(3);
    ASSERT_TRUE(game->tap("SPECIALBOX1"));
    EXPECT_FALSE(part("specialBox")->visible);
    game->run(20);
    EXPECT_TRUE(shows("GB2"));
    ASSERT_TRUE(game->tap("ACCEPTBUTTON"));
    ASSERT_TRUE(awaitControl());
    ASSERT_TRUE(push());
    EXPECT_EQ(part("lockedDoor")->currentLabel(), "open");

    // The walker now stands 10 further from the door and on the lower edge of the special box, so
    // a push that finds nothing shows that the used box offers itself no more.
    rebuildAt({0, 10});
    EXPECT_FALSE(part("specialBox")->visible);
    EXPECT_FALSE(push());
}

TEST_F(SpecialBoxes, ACutsceneBoxClosesTheFieldOnce) {
    enter("villageInn", {{"autoSpecialBox", kUnderfoot}});
    EXPECT_EQ(request(), GameMapStatus::cutsceneGo);
    EXPECT_FALSE(map->visiting());
    // The walker comes back onto the same box, and no second request may follow.
    map->GameMapGo();
    EXPECT_EQ(request(), GameMapStatus::none);
}

TEST_F(SpecialBoxes, BoxesOnAFloorThatTheTablesLackDoNotTrapTheWalker) {
    enter("prisonBargeStorageRoom",
          {{"storyBox", kUnderfoot}, {"autoSpecialBox", kUnderfoot}, {"questBox", kUnderfoot}});
    game->run(3);
    EXPECT_TRUE(push());
    EXPECT_TRUE(map->mayWalk());
}

class QuestRewards : public FieldFixture {
protected:
    /// Takes and completes the quest of that floor, up to its reward card, with the field's money, quicksilver and
    /// skill points at `counters`.
    void complete(std::string_view floorName, std::uint32_t counters = 0) {
        enter(floorName, {{"questBox", kUnderfoot}});
        map->progress.gameMapMoney = map->progress.gameMapQuicksilver = map->gameMapSP = counters;
        QuestClass& quests = map->QuestMasterController;
        // `enter` has chosen the floor's quest by now. The helper does not ask whether a
        // requirement is a thing or a boss, but enters each name in both lists, so that either
        // kind is met.
        quests.masterQuestItemList.emplace_back(quests.currentQuest->startNeed);
        for (const std::string_view name : quests.currentQuest->requirement) {
            quests.masterQuestItemList.emplace_back(name);
            quests.masterDefeatedBossList.emplace_back(name);
        }
        // The first talk takes the quest and the second completes it. The card must not be up
        // before either of them, and it is left open for the caller to accept.
        for (int talks = 0; talks < 2; ++talks) {
            EXPECT_FALSE(shows("QUESTCOMPLETE"));
            EXPECT_TRUE(push());
            readTalk();
        }
    }
};

TEST_F(QuestRewards, GoodsComeWithTheCardAndMoneyOnAccepting) {
    complete("deepForest");
    // The field's lists hold pointers to the catalogue's own records, so goods are compared by
    // address.
    EXPECT_THAT(map->progress.gameMapAccessoryList, ElementsAre(&catalogue.allEquipArray[38]));
    EXPECT_THAT(map->progress.gameMapKeyArray, ElementsAre("forestKey1"));
    EXPECT_TRUE(reads("350") && reads("25"));
    EXPECT_EQ(map->progress.gameMapMoney, 0U);
    ASSERT_TRUE(game->tap("questAcceptButton"));

    // Talking once more after the reward must not pay again: the money stays at 350 and does not
    // become 700.
    ASSERT_TRUE(push());
    readTalk();
    EXPECT_TRUE(map->mayWalk());
    EXPECT_EQ(map->progress.gameMapMoney, 350U);
    EXPECT_EQ(map->gameMapSP, 25U);
}

TEST_F(QuestRewards, CountersAtTheirBoundStayThere) {
    // This is the largest value of 32 unsigned bits. A plain sum would wrap: adding 3400 would
    // leave 3399, and adding 50 would leave 49.
    constexpr std::uint32_t kBound = 4'294'967'295U;
    complete("darkRiverbank", kBound);
    ASSERT_TRUE(game->tap("questAcceptButton"));
    game->run(5);
    EXPECT_EQ(map->progress.gameMapMoney, kBound) << "after 3400";
    EXPECT_EQ(map->progress.gameMapQuicksilver, kBound);
    EXPECT_EQ(map->gameMapSP, kBound) << "after 50";
}

TEST_F(QuestRewards, EachKindGrantsItsOwn) {
    complete("wretchedVille");
    EXPECT_EQ(map->progress.gameMapQuicksilver, 1U);
    EXPECT_TRUE(shows("QMCpotentBrew"));
    EXPECT_THAT(map->progress.gameMapKeyArray, IsEmpty());

    // Each call of `complete` enters a new game, so the lists hold only what this quest gave.
    complete("mountainFrostCave");
    EXPECT_THAT(map->progress.gameMapBookList, ElementsAre(&catalogue.book("cassiopeia")));

    complete("villageSquare");
    EXPECT_THAT(map->progress.gameMapWeaponList, ElementsAre(&catalogue.weapon("Egg")));

    // This reward changes a weapon that is already there: the record takes on a new name, and the
    // list of gained weapons stays empty.
    catalogue.weapon("Sword").equipLevel = 4;
    catalogue.weapon("Sword").equipSetHandler();
    complete("cabinOutside");
    EXPECT_EQ(catalogue.weapon("Sword").equipName, "theOathKeeper");
    EXPECT_THAT(map->progress.gameMapWeaponList, IsEmpty());

    // Each job is a flag of the progress, reached through a pointer to member so that one loop
    // serves all four floors.
    for (const auto& [floor, job] : {std::pair{"islandInside", &FieldProgress::ancientActive},
                                     std::pair{"cabinInterior", &FieldProgress::animalgusActive},
                                     std::pair{"alexandriaEntrance", &FieldProgress::wraithKnightActive},
                                     std::pair{"seasideFishery", &FieldProgress::banditoActive}}) {
        complete(floor);
        EXPECT_TRUE(map->progress.*job) << floor;
    }
}

}  // namespace
}  // namespace rudi
