/*
 * Drives the hub tick by tick and checks what it carries between the screens, the field and the
 * shared state. Most tests put a status or a result on a screen, run a tick, and then read the
 * other screens, the party or the music. The two tests of battle rewards call grantRewards
 * directly, so that the sums can be checked without a fight.
 */
#include "game/GameFixture.h"
#include "game/Hub/Rewards.h"

namespace rudi {
namespace {

using testing::Contains;
using testing::ElementsAre;
using HubTest = GameFixture;

const FieldPlace kVillage{"village", 0, {-230, -490}};

// Two requests wait at once, the menu's save and the nurse. The first tick opens the save list and
// leaves Lulu at 1 health point; the second heals her, so a request that is passed over is kept
// for a later tick and not dropped.
TEST_F(HubTest, ServesOneRequestInATickAndTheMostUrgentFirst) {
    standAt(kVillage);
    party.Lulu.currentHP = 1;
    screens.statusMenu.statusMenuSave = true;
    fieldAsks(GameMapStatus::nurseHeal);
    EXPECT_EQ(h.shown("MULTISAVEBG").size(), 1);
    EXPECT_EQ(party.Lulu.currentHP, 1);

    hub.hubMasterController();
    EXPECT_EQ(party.Lulu.currentHP, party.Lulu.hp);
    fieldAsks(GameMapStatus::undertakerGo);
    EXPECT_EQ(party.SpiritPrincess.chargeLevel, 3);
}

TEST_F(HubTest, APickedPlaceStartsItsLevelAndBecomesTheDeathPoint) {
    state.gameChapter = 17;
    hub.continueAt({});
    ASSERT_TRUE(h.tap("sewers"));
    // The tap alone does not start the level. The map has to run on until it reports levelStart,
    // and the hub tick after that is what puts the party on the field.
    ASSERT_TRUE(h.runUntil([&] { return screens.worldMap.worldMapStatus == WorldMapStatus::levelStart; }));
    hub.hubMasterController();

    const FieldPlace start{"sewers", 1, {-740, 635}};
    EXPECT_EQ(notedPlace(field), start);
    EXPECT_EQ(deathPlace(field), start);
    EXPECT_TRUE(field.visiting());
    EXPECT_EQ(h.mixer.theme()->path, field.currentLevel.theme());
}

TEST_F(HubTest, TheMenuGetsWhatTheFieldFoundAndTheJobRuleOfThePresentFloor) {
    standAt({"prisonBarge1", 0, {}});
    ASSERT_FALSE(field.jobChangeActive);
    // The flag now differs from what arriving on the level set, so a menu that went by the level's
    // entry instead of the field's present value would show false.
    field.jobChangeActive = true;  // as after a flight of stairs
    field.progress.gameMapMoney = 70;
    field.gameMapSP = 5;
    party.Kestro.currentHP = 3;
    fieldAsks(GameMapStatus::statusMenu);
    EXPECT_TRUE(screens.statusMenu.jobChangeActive);
    EXPECT_EQ(screens.statusMenu.statusMenuMoney, 70);
    EXPECT_EQ(h.mixer.theme()->volume, 0.05);

    screens.statusMenu.quickMode = screens.statusMenu.statusMenuEnd = true;
    hub.hubMasterController();
    EXPECT_TRUE(screens.combat.quickMode && screens.cutscenes.quickMode);
    EXPECT_EQ(h.mixer.theme()->volume, 0.1);
    // Closing the menu does not heal: the 3 health points stay until the party leaves the field
    // below.
    EXPECT_EQ(party.Kestro.currentHP, 3);

    fieldAsks(GameMapStatus::gameMapExit);
    EXPECT_EQ(party.Kestro.currentSP, 105) << "a quest pays once";
    EXPECT_EQ(party.Lulu.currentSP, 375) << "and only those who have joined";
    EXPECT_EQ(party.Kestro.currentHP, party.Kestro.hp);
    EXPECT_EQ(h.mixer.theme(), nullptr);
}

TEST_F(HubTest, JobsChangeOnTheWorldMapFromChapterThree) {
    // The chapters on either side of the bound: 2 must leave job changes off and 3 must allow
    // them.
    for (const unsigned chapter : {2U, 3U}) {
        state.gameChapter = chapter;
        screens.worldMap.worldMapStatus = WorldMapStatus::statusMenu;
        hub.hubMasterController();
        EXPECT_EQ(screens.statusMenu.jobChangeActive, chapter == 3);
    }
}

TEST_F(HubTest, TheShopAndTheSmithySeeWhatIsWornAndTheirDealsReachTheField) {
    standAt(kVillage);
    fieldAsks(GameMapStatus::vendorActivate);
    EXPECT_EQ(screens.vendor.currentLevelName, "village");
    // One spare accessory and the two worn by each of the seven members make 15, whether or not a
    // member has joined.
    EXPECT_EQ(screens.vendor.accCheckArray.size(), 1 + 2 * kRosterSize);
    screens.vendor.accArray.push_back(&state.catalogue.accessory("casque"));
    screens.vendor.currentMoney = 12;
    screens.vendor.vendorStatus = VendorStatus::vendorDone;
    hub.hubMasterController();
    EXPECT_THAT(field.progress.gameMapAccessoryList, Contains(&state.catalogue.accessory("casque")));

    fieldAsks(GameMapStatus::blacksmithActivate);
    EXPECT_EQ(screens.blacksmith.money, 12);
    // Unlike the shop's list, this one holds the spare weapon and then only the weapons of the
    // three who are with the party in a new game.
    EXPECT_THAT(screens.blacksmith.weaponArray, ElementsAre(state.weaponArray[0], party.Kestro.charWeapon,
                                                            party.Ilvane.charWeapon, party.Rizevira.charWeapon));
    screens.blacksmith.money = 2;
    screens.blacksmith.blacksmithStatus = BlacksmithStatus::blacksmithDone;
    hub.hubMasterController();
    EXPECT_EQ(field.progress.gameMapMoney, 2);
}

TEST_F(HubTest, ADefeatLeadsToTheDeathPointWithNoRewardAndTheBossStillThere) {
    standAt(kVillage);
    // Floor 2 is not the floor of the death point, so notedPlace can match kVillage below only if
    // the defeat really moved the party back.
    field.currentFloor = 2;
    field.bossFight = true;
    screens.combat.totalFightMoney = 99;
    screens.combat.fightStats.deaths = 3;
    endBattle(CombatStatus::combatEndDeath);
    EXPECT_EQ(notedPlace(field), kVillage);
    EXPECT_FALSE(field.bossFight);
    EXPECT_EQ(state.money, 0);
    EXPECT_THAT(state.masterDefeatedBossList, ElementsAre());
    EXPECT_THAT(state.groupStats.statArray, ElementsAre(0, 0, 0, 3, 0, 0, 0));
}

TEST_F(HubTest, ABeatenBossIsRecordedAndLeadsToItsCutsceneIfItHasOne) {
    // For the slug, cutsceneAvailable decides whether a cutscene plays. Vargosh has one that plays
    // although the flag is false, and the queen's own is chosen when the flag is true.
    const std::tuple<const char*, bool, const char*> bosses[] = {{"slug", false, ""},
                                                                 {"slug", true, "villageInn"},
                                                                 {"vargosh", false, "vargoshForceCutscene"},
                                                                 {"theQueen", true, "queenForceCutscene"}};
    standAt({"village", 1, {}});
    for (const auto& [boss, hasCutscene, played] : bosses) {
        field.bossFight = true;
        field.currentBossName = boss;
        field.cutsceneAvailable = hasCutscene;
        endBattle(CombatStatus::combatEndWin);
        EXPECT_EQ(screens.cutscenes.cutsceneID, played);
        EXPECT_EQ(field.gameMapBossKillList.back(), boss);
    }
}

TEST_F(HubTest, AVictoryTeachesAllWhoHaveJoinedAndRaisesThemOneLevelAtMost) {
    party.Ilvane.currentHP = -4;
    // A threshold out of reach keeps Ilvane from climbing a level, which would restore full health
    // as it does for Kestro. What remains is the plain revival after a battle, from -4 to 1.
    party.Ilvane.nextLevelXP = 1000;
    party.Billix.charAvailable = true;
    party.Kestro.book->bookUsePoints = 500;
    // An odd total shows the rounding: half of 201 is 100.5, and Billix receives 101.
    grantRewards(state, {.totalFightXP = 201,
                         .totalFightSP = 7,
                         .totalFightQuicksilver = 1,
                         .totalFightMatsArray = {1, 0, 0, 2, 0},
                         .monsterLevelAverage = 1});

    EXPECT_EQ(party.Kestro.charLevel, 2);
    // The climb takes 30 of the 201 points. The 171 left over would pay for the next level too, at
    // 70, but one battle raises a member by one level at most.
    EXPECT_EQ(party.Kestro.currentXP, 171);
    EXPECT_EQ(party.Kestro.nextLevelXP, 70);
    EXPECT_EQ(party.Kestro.currentHP, party.Kestro.hp);
    EXPECT_EQ(party.Kestro.book->bookLevel, 2);
    EXPECT_EQ(party.Ilvane.currentHP, 1);
    EXPECT_EQ(party.Billix.currentXP, 101) << "half, for one so far above the foes";
    EXPECT_EQ(party.Billix.currentSP, 607);
    EXPECT_EQ(party.Lulu.currentXP, 0);
    EXPECT_THAT(state.matsArray, ElementsAre(1, 0, 0, 2, 0));
    EXPECT_EQ(state.quicksilver, 1);
    EXPECT_EQ(experienceToPass(11), 947);
}

TEST_F(HubTest, TheMoneyBonusIsThatOfThoseWhoFoughtThisBattle) {
    ASSERT_GT(party.Billix.moneyBonus, 0);
    grantRewards(state, {.totalFightMoney = 10});
    EXPECT_EQ(state.money, 10);

    screens.partySelect.PartySelectGo();
    // The order of the taps sets the order of the slots, so fighters() lists Billix first.
    for (const char* button : {"billix", "lulu", "kestro", "acceptButton"}) ASSERT_TRUE(h.tap(button));
    hub.hubMasterController();
    EXPECT_THAT(party.fighters(), ElementsAre(&party.Billix, &party.Lulu, &party.Kestro));
    grantRewards(state, {.totalFightMoney = 10});
    // Two grants of 10 make 20, and the bonus is added once, for the second battle alone, since
    // Billix was not among the fighters in the first.
    EXPECT_EQ(state.money, 20 + party.Billix.moneyBonus);
}

}  // namespace
}  // namespace rudi
