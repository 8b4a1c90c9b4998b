/*
 * Taps through the status menu as a player would, and checks both what the pages show and what the
 * taps do to the party and its spare items. The fixture hands the menu the party, the jobs and
 * three lists of spare things; open shows what a new party has, and openWithEverything unlocks and
 * fills all of it first. Tests that change a member or a list do so before opening the page that
 * shows it.
 */
#include "screens/StatusMenu/StatusMenuClass.h"

#include "screens/MenuFixture.h"
#include "screens/StatusMenu/MenuPages.h"

namespace rudi {
namespace {

using testing::ElementsAre;

class StatusMenu : public MenuFixture {
protected:
    StatusMenu() {
        // The menu works on the party's own members, and on the lists below by pointer, so the
        // tests read the effect of a tap straight from them.
        menu.menuRoster = party.charRoster;
        menu.menuJobs = catalogue.allJobArray;
        menu.menuWeaponArray = &weapons;
        menu.menuAccArray = &accessories;
        menu.menuBookArray = &books;
        game.stage.root()->addChild(menu.view);
    }

    void open() {
        menu.StatusMenuItemListSetter();
        menu.StatusMenuGo();
    }

    // What a member wears is kept out of the spare lists: an exchange puts the old item into them,
    // and it would then be there twice. The unlocking flags are set before the menu opens.
    void openWithEverything() {
        for (EquipClass& item : catalogue.allEquipArray) {
            if (!isWorn(&item)) (item.isWeapon() ? weapons : accessories).push_back(&item);
        }
        for (BookClass& book : catalogue.allBookArray) {
            if (!isWorn(&book)) books.push_back(&book);
        }
        for (JobClass& job : catalogue.allJobArray) job.jobAvailable = true;
        for (CharacterClass& member : party.charRoster) member.charAvailable = true;
        menu.magicActive = menu.skillsActive = menu.jobChangeActive = true;
        open();
    }

    void learnEveryActiveSkill(CharacterClass& member) {
        // Enough that no price stands in the way; a test about prices has to set currentSP itself.
        member.currentSP = 99'999;
        for (const SkillClass& skill : catalogue.totalSkillArray) {
            if (!skill.isPassive()) member.learn(skill);
        }
    }

    /// Reads every page of the open list, and leaves it.
    void readList(const std::string& name) {
        // tap gives false once there is no nextButton to reach, which ends the loop after the last
        // page. A list of a single page is still read once.
        int page = 0;
        do {
            expectReadable(name + std::to_string(++page));
        } while (game.tap("nextButton"));
        tap({"exitButton"});
    }

    CharacterClass& kestro = party.Kestro;
    std::vector<EquipClass*> weapons;
    std::vector<EquipClass*> accessories;
    std::vector<BookClass*> books;
    // Declared after the lists it points to, so it is destroyed before them.
    StatusMenuClass menu{game.stage};
};

TEST_F(StatusMenu, ANewPartyIsOfferedOnlyWhatItHasUnlocked) {
    open();
    expectReadable("new-main");
    EXPECT_FALSE(shows("luluButton"));
    tap({"itemListButton"});
    EXPECT_FALSE(shows("magicLibraryButton"));
    tap({"keysButton"});
    readList("new-keys");

    tap({"rizeviraButton"});
    expectReadable("new-member");
    for (const char* locked : {"bookSlot", "skill1Slot", "skillsButton"}) EXPECT_FALSE(shows(locked)) << locked;
    // No spare weapons were added here, and the empty list still has to open as a readable page
    // that can be left.
    tap({"weaponSlot"});
    readList("new-weapons");
    tap({"jobsButton", "rookieButton"});
    game.run(10);
    expectReadable("new-jobs");
    EXPECT_FALSE(shows("striderButton"));
    // Rookie is the job she already has, so there is nothing to assign.
    EXPECT_FALSE(shows("assignJobButton"));
}

TEST_F(StatusMenu, SavingKeepsThePageAndTheWaysOutLeaveNothingBehind) {
    openWithEverything();
    tap({"gameModeButton", "quickModeButton", "saveButton"});
    EXPECT_TRUE(menu.statusMenuSave);

    tap({"materialsButton", "itemListButton", "magicLibraryButton"});
    EXPECT_TRUE(menu.statusMenuGoToLibrary);
    EXPECT_FALSE(menu.statusMenuEnd);
    EXPECT_TRUE(menu.view->children().empty());
    EXPECT_EQ(game.stage.pending(), 0U);

    menu.StatusMenuGo();
    EXPECT_FALSE(menu.statusMenuSave || menu.statusMenuGoToLibrary);
    // The materials panel was open when the menu was left, and -250 is where it rests when shut.
    // StatusMenuGo therefore starts with the panel shut and both flags down, while quickMode lasts
    // from one opening to the next.
    EXPECT_EQ(placeOf("matsDisplay").y, -250);
    tap({"exitMenuButton"});
    EXPECT_TRUE(menu.statusMenuEnd);
    EXPECT_TRUE(menu.quickMode);
    EXPECT_TRUE(menu.view->children().empty());
}

TEST_F(StatusMenu, PopupsKeepEveryTapFromTheMainPage) {
    openWithEverything();
    // Tries three buttons of the main page while a popup is up, then leaves by wayOut. keysButton
    // leads out of the item list into the next popup, so the two calls after itemListButton check
    // one popup each.
    const auto expectCovered = [this](const char* wayOut) {
        for (const char* button : {"kestroButton", "saveButton", "exitMenuButton"}) {
            EXPECT_FALSE(canTap(button)) << button << " under " << wayOut;
        }
        tap({wayOut});
    };
    tap({"gameModeButton"});
    expectCovered("normalModeButton");
    tap({"statsButton"});
    expectCovered("CancelBuyButton");
    tap({"guideBookButton"});
    expectCovered("exitButton");
    tap({"itemListButton"});
    expectCovered("keysButton");
    expectCovered("exitButton");
    EXPECT_TRUE(canTap("saveButton"));
}

TEST_F(StatusMenu, HeldThingsFillColumnsOfFourAndTokensTakeNoPlace) {
    // The token swordIsReady is skipped and each Goo takes a place of its own, so TinyRuby is
    // fifth and heads the second column. Eight things fill the page; PureSoul, the ninth, takes
    // the first place of a second one.
    menu.questItemList = {"swordIsReady", "Goo", "Goo", "LostMap", "DeadRat", "TinyRuby", "Goo", "Goo", "Goo"};
    open();
    tap({"itemListButton", "questItemsButton"});
    EXPECT_EQ(placeOf("QMCtinyRuby"), (Point{245, 35}));
    EXPECT_FALSE(shows("nextButton"));

    menu.questItemList.emplace_back("PureSoul");
    open();
    tap({"itemListButton", "questItemsButton", "nextButton"});
    EXPECT_EQ(placeOf("QMCpureSoul"), (Point{25, 35}));
    EXPECT_FALSE(shows("nextButton"));
    tap({"previousButton"});
    EXPECT_FALSE(shows("previousButton"));
}

TEST_F(StatusMenu, PanelsShowTheirCounts) {
    // All the counts differ, so a text that read the wrong place in the array would show it.
    menu.statusMenuStatsArray = {10, 11, 12, 13, 14, 15, 16};
    menu.matsList = {1, 2, 3, 4, 5};
    open();
    tap({"statsButton"});
    EXPECT_THAT((std::array{textOf("totalKills"), textOf("fightKills"), textOf("deaths"), textOf("revives")}),
                ElementsAre("14", "10", "13", "16"));
    tap({"CancelBuyButton"});
    // The same button lets the panel down to 75 and draws it up again to -250, and the extra
    // frames let it come to rest.
    for (const double restsAt : {75, -250}) {
        tap({"materialsButton"});
        game.run(45);
        EXPECT_EQ(placeOf("matsDisplay").y, restsAt);
    }
    EXPECT_EQ(textOf("peltCount"), "4");
}

TEST_F(StatusMenu, AJobChangesOnlyWhenAssignedAndHealsInFull) {
    openWithEverything();
    kestro.currentHP = 5;
    tap({"kestroButton", "jobsButton", "ancientButton"});
    game.run(10);
    EXPECT_NEAR(game.shown("healthBar").at(0)->height(), 56, 1e-9);
    // Tapping a job only shows it, so going back leaves both the old job and the 5 HP as they
    // were.
    tap({"backButton"});
    EXPECT_EQ(textOf("menuJobText"), "Rookie");
    EXPECT_EQ(kestro.currentHP, 5);

    tap({"jobsButton", "ancientButton", "assignJobButton"});
    EXPECT_EQ(textOf("menuJobText"), "Ancient");
    EXPECT_EQ(kestro.currentHP, kestro.hp);
}

TEST_F(StatusMenu, ASkillIsLearnedOnceAndOnlyForItsPrice) {
    openWithEverything();
    // The first skill costs 65 and leaves 59, one short of the 60 that STPOW3 costs. Exactly 60 is
    // enough and leaves 0. Later, 500 points still do not offer a learned skill again.
    kestro.currentSP = 65 + 59;
    tap({"kestroButton", "skillsButton", "STDOUBLESLASH", "stLearnButton"});
    EXPECT_EQ(textOf("currentSPtextBox"), "59");
    EXPECT_EQ(game.shown("ALREADYLEARNED").size(), 1U);

    tap({"STPOW3"});
    expectReadable("new-skills");
    EXPECT_TRUE(shows("notEnoughBox"));
    EXPECT_FALSE(shows("stLearnButton"));

    kestro.currentSP = 60;
    const double power = kestro.pow;
    tap({"STPOW3", "skillEffect", "stLearnButton"});
    EXPECT_EQ(kestro.currentSP, 0);
    EXPECT_EQ(kestro.pow, power + 3);

    kestro.currentSP = 500;
    tap({"STDOUBLESLASH"});
    EXPECT_FALSE(shows("stLearnButton"));
}

TEST_F(StatusMenu, EveryLearnedSkillCanBeReachedAndAReplacedOneGoesToTheEnd) {
    openWithEverything();
    learnEveryActiveSkill(kestro);
    // Both are taken before the taps, because each exchange reorders the list.
    const SkillClass* first = kestro.charActiveSkillList.front();
    const SkillClass* last = kestro.charActiveSkillList.back();
    tap({"kestroButton", "skill2Slot"});
    EXPECT_EQ(placeOf(kestro.charActiveSkillList[18]->skillMenuButton), (Point{25, 215}));
    // The first pick fills the empty slot and leaves the list; the second takes over that slot and
    // sends the first back behind all the others, so one slot is filled at the end.
    tap({first->skillMenuButton, "skill2Slot", "nextButton", last->skillMenuButton});
    EXPECT_EQ(kestro.charSkill[1], last);
    EXPECT_EQ(kestro.charActiveSkillList.back(), first);
    EXPECT_EQ(kestro.charSkillCount(), 1U);
}

TEST_F(StatusMenu, TheSkillListClicksTwiceAtEveryTapAndSoDoesTheWayToTheLibrary) {
    openWithEverything();
    learnEveryActiveSkill(kestro);
    tap({"kestroButton", "skill1Slot"});
    const auto clicksOf = [this](std::initializer_list<std::string_view> names) {
        // The record is emptied once for each call, so the clicks of all the taps named in it are
        // counted together.
        game.mixer.sounds.clear();
        tap(names);
        return std::ranges::count(game.mixer.sounds, "SFX/ButtonClickRev.mp3", &RecordingMixer::Sound::path);
    };
    for (const char* name : {"title", "nextButton", "exitButton"}) EXPECT_EQ(clicksOf({name}), 2) << name;

    tap({"backButton"});
    EXPECT_EQ(clicksOf({"itemListButton", "magicLibraryButton"}), 2);
    EXPECT_TRUE(menu.statusMenuGoToLibrary);
}

TEST_F(StatusMenu, AnExchangePutsTheOldItemAtTheEndOfTheList) {
    openWithEverything();
    std::vector<EquipClass*> expected = accessories;
    EquipClass* picked = accessories[10];
    // The old accessory does not take the place of the picked one: the rest close up and it goes
    // last. Index 10 stands first on the second page, since a page holds ten.
    std::erase(expected, picked);
    expected.push_back(kestro.acc[1]);

    tap({"kestroButton", "acc2Slot", "title", "nextButton"});
    EXPECT_EQ(placeOf(picked->equipMenuMC), (Point{25, 35}));
    tap({picked->equipMenuMC});
    EXPECT_EQ(kestro.acc[1], picked);
    EXPECT_EQ(accessories, expected);

    // Read after the accessory is changed, so that only the weapon and the book make the
    // difference.
    const double power = kestro.pow;
    tap({"weaponSlot", "nextButton", "MenuDarkValkyrie", "bookSlot", "BookHelo"});
    EXPECT_EQ(kestro.pow, power - 5 + 100);
    EXPECT_EQ(kestro.book->bookName, "helo");
}

TEST_F(StatusMenu, NothingIsCutForAPartyThatHasEverything) {
    menu.statusMenuMoney = 9'999'999;
    menu.statusMenuQuicksilver = 9999;
    menu.matsList.fill(99'999);
    menu.statusMenuStatsArray.fill(99'999);
    menu.keyArray = {"bargeKey1",        "bargeKey2",   "witchKey",     "forestKey1",   "seasideShipTicket",
                     "chiefsInvitation", "abyssKey",    "BasementKey1", "prisonKey1",   "secretGrottoKey1",
                     "prisonKey2",       "sandCaveKey", "deepSewerKey", "ruinsGateKey", "goldenTicket"};
    menu.questItemList = {"Goo",         "SoggyBarley",    "PotentBrew",   "EmpressPendant", "CaptainsKey",
                          "LostMap",     "ForgottenMap",   "DamagedMap",   "BurnedMap",      "CursedMap",
                          "RavenStatue", "TheQueensPearl", "ChildsLetter", "PureSoul",       "FallenStarFragment",
                          "RaggedBook",  "SoldierBadge",   "DeadRat",      "MommasLetter",   "TinyRuby"};
    CharacterClass& princess = party.SpiritPrincess;
    princess.charLevel = 150;
    princess.charJob = &catalogue.job("WraithKnight");
    // Level and job are set first because the stats are worked out from them, and heal then fills
    // up to the new hp. The skills are learned before two of them go into slots.
    princess.setCharacterStats();
    princess.heal();
    learnEveryActiveSkill(princess);
    princess.slotSkill(0, catalogue.skill("Summon:Salamander"));
    princess.slotSkill(1, catalogue.skill("Cannonballer"));
    openWithEverything();

    expectReadable("main");
    for (const auto& [button, wayOut] : {std::pair{"materialsButton", "materialsButton"},
                                         {"statsButton", "CancelBuyButton"},
                                         {"gameModeButton", "normalModeButton"},
                                         {"itemListButton", "backButton"}}) {
        tap({button});
        game.run(45);
        expectReadable(button);
        tap({wayOut});
    }
    tap({"guideBookButton"});
    readList("guide");
    for (const char* list : {"keysButton", "questItemsButton"}) {
        tap({"itemListButton", list});
        readList(list);
    }

    tap({"spiritPrincessButton"});
    // Slots 0 and 1 were filled above, so skill3Slot opens its list from an empty slot.
    for (const char* slot : {"weaponSlot", "bookSlot", "acc1Slot", "skill3Slot"}) {
        tap({slot});
        readList(slot);
    }
    for (const JobClass& job : catalogue.allJobArray) {
        tap({"jobsButton", buttonNameOf(job.jobTitle)});
        game.run(10);
        expectReadable("job" + job.jobTitle);
        // The job a member has offers no assignJobButton, so each turn needs a job other than the
        // one she holds: WraithKnight at first, then the one from the turn before.
        tap({"assignJobButton"});
        expectReadable("member" + job.jobTitle);
        tap({"skillsButton"});
        expectReadable("skills" + job.jobTitle);
        for (const SkillClass* skill : job.jobSkillArray) {
            tap({skill->skillMenuButton});
            expectReadable(skill->skillMenuButton);
        }
        tap({"backButton"});
    }
}

}  // namespace
}  // namespace rudi
