/*
 * Takes a smithy with four weapons through purchases, refusals and a page turn, tapping as a
 * player would. The fixture hangs the smith's view on the stage once; enter then sets the purse
 * and the flask and opens the screen, so a test may enter repeatedly with other sums. Levels are
 * checked on the catalogue's own sword, since the rack holds pointers into the catalogue and not
 * copies.
 */
#include "screens/Blacksmith/BlacksmithClass.h"
#include "screens/MenuFixture.h"

namespace rudi {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Blacksmith : public MenuFixture {
protected:
    Blacksmith() {
        // The order fills the pages: Sword, Stick and Dagger can be tapped at once, while Cane
        // waits on the second page.
        for (const char* family : {"Sword", "Stick", "Dagger", "Cane"}) {
            smith.weaponArray.push_back(&catalogue.weapon(family));
        }
        game.stage.root()->addChild(smith.view);
    }

    void enter(unsigned money, unsigned quicksilver) {
        smith.money = money;
        smith.quicksilver = quicksilver;
        smith.BlacksmithGo();
    }

    EquipClass& sword = catalogue.weapon("Sword");
    BlacksmithClass smith{game.stage};
};

TEST_F(Blacksmith, EachLevelIsPaidForAndFinishedWeaponsEarnTheirTokensOnce) {
    // Exactly the price of three weapons from level 1 to 4: 3 * 6050 = 18150 money and 3 * 9 = 27
    // quicksilver. One coin charged twice or left out would show in the zeros below.
    enter(3 * (500 + 1850 + 3700), 3 * (1 + 3 + 5));
    expectReadable("smithy");
    for (const char* card : {"MenuSword", "MenuStick", "MenuDagger"}) {
        for (int level = 2; level <= 4; ++level) {
            tap({card});
            expectReadable("reforge");
            tap({"yes"});
        }
    }
    EXPECT_EQ(sword.equipName, "handOfTheTemplar");
    EXPECT_EQ(textOf("yourMoney"), "0");
    EXPECT_EQ(smith.quicksilver, 0U);

    tap({"cancelButton"});
    EXPECT_EQ(smith.blacksmithStatus, BlacksmithStatus::blacksmithDone);
    // The stick is finished too but earns no token, and the dagger comes first although the sword
    // was forged first.
    EXPECT_THAT(smith.takeReadyTokens(), ElementsAre("daggerIsReady", "swordIsReady"));
    EXPECT_TRUE(smith.takeReadyTokens().empty());
}

TEST_F(Blacksmith, RefusesAndShowsWhy) {
    struct Case {
        unsigned level, money, quicksilver;
        bool notEnoughMoney, notEnoughQS, yes, noWay;
    };
    // A purse short of the price hides yes, a flask short of it says no can do, and a finished weapon shows no price.
    for (const Case& refused : {Case{1, 499, 1, true, false, false, false}, Case{1, 500, 0, false, true, true, true},
                                Case{4, 0, 0, false, false, false, false}, Case{4, 6050, 0, false, false, true, true},
                                Case{5, 9'999'999, 99, false, false, true, true}}) {
        sword.equipLevel = refused.level;
        sword.equipSetHandler();
        enter(refused.money, refused.quicksilver);
        tap({"MenuSword"});
        const std::string name = "refusal" + std::to_string(refused.level) + "-" + std::to_string(refused.money);
        expectReadable(name);
        EXPECT_EQ(shows("notEnoughMoney"), refused.notEnoughMoney) << name;
        EXPECT_EQ(shows("notEnoughQS"), refused.notEnoughQS) << name;
        EXPECT_EQ(shows("yes"), refused.yes) << name;
        EXPECT_EQ(shows("noWay"), refused.noWay) << name;
        // With 500 money and no quicksilver the button is visible yet dead, so being shown and
        // being tappable are checked apart.
        EXPECT_FALSE(canTap("yes")) << name;
        const bool finished = refused.level >= 4;
        EXPECT_EQ(shows("neededMoney"), !finished) << name;
        EXPECT_THAT(game.shownTexts(), Contains(finished ? "This weapon is fully forged" : "Reforge this weapon?"));
        EXPECT_THAT(game.shownTexts(),
                    Not(Contains(finished ? "Reforge this weapon?" : "This weapon is fully forged")));
        // Declining must leave the level alone and bring back the rack, or the next case could not
        // tap the sword.
        tap({"no"});
        EXPECT_EQ(sword.equipLevel, refused.level);
    }
}

TEST_F(Blacksmith, AConfirmationOutlastsAPageTurnAndBarsTheDoor) {
    enter(500, 1);
    tap({"MenuSword"});
    EXPECT_FALSE(shows("MenuStick")) << "the rack makes way for the weapon in question";
    EXPECT_FALSE(canTap("cancelButton"));
    tap({"nextVendorPage"});
    expectReadable("reforge-turned");
    EXPECT_EQ(placeOf("MenuCane"), (Point{210, 80})) << "the new page lies under the question";
    EXPECT_FALSE(canTap("MenuCane"));
    tap({"yes"});
    EXPECT_EQ(sword.equipLevel, 2U);
    EXPECT_TRUE(canTap("MenuCane"));
    // Cane is on the last page, so there is nothing to turn to once the question is gone.
    EXPECT_FALSE(shows("nextVendorPage"));
    EXPECT_TRUE(canTap("cancelButton"));
}

}  // namespace
}  // namespace rudi
