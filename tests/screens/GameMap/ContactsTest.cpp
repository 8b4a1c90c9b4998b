/*
 * Walks the party into chests, monsters and people on bare floors and checks what the field
 * grants, shows or asks of the hub. A contact acts by itself, as chests and monsters do, or waits
 * for a push of the icon, as people and shops do. What the hub would do is played by `request`,
 * which takes the field's status, and by `GameMapGo`, which brings the party back.
 */
#include <gmock/gmock.h>

#include "FieldFixture.h"

namespace rudi {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Chests = FieldFixture;
using Encounters = FieldFixture;
using Services = FieldFixture;

TEST_F(Chests, OpenOneAfterTheOtherAndOnlyOnce) {
    enter("prisonBargeLowerDeck", {{"treasure2", kUnderfoot}, {"treasure3", kUnderfoot}});
    game->run(1);
    // This tap comes too early and must be lost. Were it taken, the first card would close and the
    // second chest would open within the next 20 frames, and the money would no longer be 0.
    game->tap("treasureAcceptButton");
    game->run(20);
    EXPECT_THAT(game->shown("GOTTREASURE"), SizeIs(1)) << "a card takes no tap while it grows";
    EXPECT_THAT(map->progress.gameMapWeaponList, ElementsAre(&catalogue.weapon("Dagger")));
    EXPECT_EQ(map->progress.gameMapMoney, 0U);
    ASSERT_TRUE(game->tap("treasureAcceptButton"));

    game->run(20);
    EXPECT_TRUE(reads("150"));
    ASSERT_TRUE(game->tap("treasureAcceptButton"));

    rebuildAt(kOrigin);
    game->run(5);
    EXPECT_TRUE(map->mayWalk());
    EXPECT_EQ(part("treasure3")->currentFrame(), 2);
    EXPECT_EQ(map->progress.gameMapMoney, 150U);
    // The list goes by the number in the chest's name, so the untouched first chest reads false
    // and the two opened ones true.
    EXPECT_THAT(map->progress.treasureCheckList, ElementsAre(false, true, true));
}

TEST_F(Chests, AnItemsCardShowsNoAmountEvenAfterMoney) {
    // The money chest comes first on purpose: its amount would still be on the card if the next
    // one did not clear it.
    enter("prisonBargeLowerDeck", {{"treasure3", kUnderfoot}, {"treasure1", kAhead}});
    game->run(20);
    ASSERT_TRUE(game->tap("treasureAcceptButton"));
    walk("rightArrow", 30);
    EXPECT_THAT(map->progress.gameMapAccessoryList, ElementsAre(&catalogue.accessory("tinySkull")));
    EXPECT_EQ(game->shown("GOTTREASURE").at(0)->child("treasureMoneyTB")->text(), "");
}

TEST_F(Chests, MoneyAtItsBoundStaysThere) {
    enter("prisonBargeLowerDeck", {{"treasure3", kUnderfoot}});
    map->progress.gameMapMoney = 4'294'967'295U;
    game->run(20);
    // The card still names the full 150 although nothing can be added.
    EXPECT_TRUE(reads("150"));
    EXPECT_EQ(map->progress.gameMapMoney, 4'294'967'295U);
}

TEST_F(Encounters, TwoMarkersAreTwoBattlesAndStayGoneUntilARebuild) {
    enter("prisonBargeLowerDeck", {{"enemy2", kAhead}, {"enemy4", kAhead}});
    // The two draws lie at either end of the range, so the first battle gets the last fight, 5,
    // and the second the first, 0.
    game->random.queued = {0.999, 0};
    walk("rightArrow", 8);
    EXPECT_EQ(request(), GameMapStatus::combatActivate);
    EXPECT_EQ(map->gameMapFightID, 5U);
    EXPECT_FALSE(map->bossFight);
    // `rebuildAt` writes this same field before a load, so the battle leaves here the place to
    // which the party returns.
    EXPECT_EQ(map->mapStartingX, 190);
    EXPECT_TRUE(part("enemy4")->visible);

    // The party is still on the other marker when it comes back, so the second battle starts
    // without a step.
    map->GameMapGo();
    EXPECT_EQ(request(), GameMapStatus::combatActivate);
    EXPECT_EQ(map->gameMapFightID, 0U);
    map->GameMapGo();
    EXPECT_EQ(request(), GameMapStatus::none);
    EXPECT_FALSE(part("enemy2")->visible);

    rebuildAt(kOrigin);
    EXPECT_TRUE(part("enemy2")->visible);
}

TEST_F(Encounters, AMonsterThatThePartyArrivesOnWaitsUntilItHasLeft) {
    for (const char* monster : {"enemy1", "specialEncounter", "SPECIALBOSS"}) {
        enter("sewerWaterway", {{monster, kUnderfoot}});
        // Five steps right take the walker from 0 to 50, clear of the box that ends at 10. Only
        // the way back onto it counts as a meeting.
        walk("rightArrow", 5);
        EXPECT_EQ(request(), GameMapStatus::none) << monster;
        walk("leftArrow", 5);
        EXPECT_EQ(request(), GameMapStatus::combatActivate) << monster;
    }
}

TEST_F(Encounters, TheSpecialMonsterSurprisesThePartyOnce) {
    enter("brokenBargeDeck", {{"specialEncounter", kAhead}});
    walk("rightArrow", 6);
    EXPECT_EQ(map->walker()->currentLabel(), "surpriseStartRight");
    EXPECT_EQ(request(), GameMapStatus::combatActivate);
    EXPECT_EQ(map->gameMapFightID, 1001U);
    EXPECT_FALSE(map->bossFight);
    // The walker comes back on the spot where it was surprised, so a marker that was still live
    // would start the fight again.
    map->GameMapGo();
    EXPECT_EQ(request(), GameMapStatus::none);
    EXPECT_FALSE(part("specialEncounter")->visible);
}

TEST_F(Encounters, AStoryBossIsAnnouncedAndIsGoneOnceBeaten) {
    enter("brokenBargeSquid", {{"BOSS2", kAhead}});
    walk("rightArrow", 6);
    EXPECT_EQ(request(), GameMapStatus::none) << "the versus screen waits for a tap";
    EXPECT_TRUE(shows("Face1") && shows("Face2") && shows("Face3"));
    EXPECT_EQ(game->shown("bossPortrait").at(0)->currentLabel(), "vondermeat2");
    game->tap(Point{20, 20});
    EXPECT_EQ(request(), GameMapStatus::combatActivate);
    EXPECT_EQ(map->gameMapFightID, 102U);
    EXPECT_EQ(map->currentBossName, "vondermeat2");
    EXPECT_TRUE(map->bossFight && map->cutsceneAvailable);

    // The kill list is still empty here, which is what makes this a lost battle.
    rebuildAt(kOrigin);
    EXPECT_EQ(part("BOSS2")->alpha, 1) << "one that was lost to is back";
    map->gameMapBossKillList = {"vondermeat2"};
    rebuildAt(kOrigin);
    // At 10 a frame, 12 frames carry the walker to 120, right through the boss's box between 60
    // and 80.
    walk("rightArrow", 12);
    EXPECT_EQ(part("BOSS2")->alpha, 0);
    EXPECT_TRUE(map->mayWalk());
}

TEST_F(Services, TheIconComesAFrameLateAndOffersTheForemostTarget) {
    // Both are within reach at the start. At x 50 the nurse's box, which ends at 10, is left
    // behind, while the other reaches to 90 and gets the push.
    enter("prisonBargeMapRoom", {{"npc4", {-10, -10, 100, 20}}, {"nurse", kUnderfoot}});
    game->run(1);
    EXPECT_FALSE(game->tap("GMI"));
    game->run(1);
    EXPECT_EQ(game->shown("GMI").at(0)->currentLabel(), "nurse");

    walk("rightArrow", 5);
    ASSERT_TRUE(push());
    // During a talk the icon, the menu button and the arrows are all dead, so the place is still
    // 50 after three more steps.
    EXPECT_FALSE(push());
    EXPECT_FALSE(game->tap("StatusMB"));
    walk("rightArrow", 3);
    EXPECT_EQ(place(), (Point{50, 0}));
    const auto lines = readTalk();
    EXPECT_THAT(lines, SizeIs(1));
    ASSERT_TRUE(push());
    EXPECT_EQ(readTalk(), lines);
}

TEST_F(Services, TheNurseAsksForHealingAfterHerLastLine) {
    enter("prisonBargeMapRoom", {{"nurse", kUnderfoot}});
    ASSERT_TRUE(push());
    // The field is given up to 100 frames here, so the request does wait for the talk to be read
    // and is not just slow to come.
    EXPECT_EQ(request(), GameMapStatus::none);
    EXPECT_THAT(readTalk(), SizeIs(2));
    EXPECT_EQ(request(), GameMapStatus::nurseHeal);
    EXPECT_FALSE(map->mayWalk());
    EXPECT_TRUE(awaitControl());
}

TEST_F(Services, TheCheckpointKeeperMovesTheDeathPointHere) {
    enter("prisonBargeTopDeck", {{"UNDERTAKER", kAhead}});
    walk("rightArrow", 5);
    ASSERT_TRUE(push());
    EXPECT_THAT(readTalk(), SizeIs(5));
    EXPECT_EQ(request(), GameMapStatus::undertakerGo);
    EXPECT_EQ(map->deathFloor, 3);
    // The death point is kept as the floor's position on the stage; `underWalker` turns it back
    // into the walker's place on the floor.
    EXPECT_EQ(underWalker({map->deathStartingX, map->deathStartingY}), (Point{50, 0}));
    EXPECT_TRUE(awaitControl());
    EXPECT_EQ(part("UNDERTAKER")->currentLabel(), "closeStart");
}

TEST_F(Services, TheSaveKeeperOffersToSaveThisVerySpot) {
    enter("prisonBargeMapRoom", {{"saveBox", kAhead}});
    walk("rightArrow", 5);
    ASSERT_TRUE(push());
    game->run(40);
    // The keeper moves the walker on the screen for the talk, yet the place to be saved must be
    // the one where it stood before, 50 from the origin.
    EXPECT_EQ(map->walker()->position(), (Point{240, 175}));
    EXPECT_THAT(readTalk(), SizeIs(2));
    EXPECT_EQ(request(), GameMapStatus::saveScreenGo);
    EXPECT_EQ(underWalker({map->mapStartingX, map->mapStartingY}), (Point{50, 0}));
    EXPECT_TRUE(awaitControl());
    // Only one walker may be left once the scene is over.
    EXPECT_THAT(game->shown("Walker"), SizeIs(1));
}

TEST_F(Services, TheShopAndTheSmithyGiveThePartyBackWhereItStood) {
    for (const auto& [door, status] : {std::pair{"VENDOR", GameMapStatus::vendorActivate},
                                       std::pair{"BLACKSMITH", GameMapStatus::blacksmithActivate}}) {
        enter("villageSquare", {{door, kUnderfoot}});
        ASSERT_TRUE(push());
        EXPECT_EQ(request(), status);
        // The field has closed for the shop, and `GameMapGo` opens it again without a rebuild.
        EXPECT_FALSE(map->visiting());
        map->GameMapGo();
        EXPECT_EQ(place(), kOrigin);
        EXPECT_TRUE(push());
    }
}

}  // namespace
}  // namespace rudi
