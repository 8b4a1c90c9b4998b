#include "screens/Blacksmith/BlacksmithClass.h"
#include "screens/MenuFixture.h"

namespace rudi {
namespace {

using testing::ElementsAre;

class Blacksmith : public MenuFixture {
protected:
    Blacksmith() {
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
    EXPECT_THAT(smith.takeReadyTokens(), ElementsAre("daggerIsReady", "swordIsReady"));
    EXPECT_TRUE(smith.takeReadyTokens().empty());
}

TEST_F(Blacksmith, RefusesAndShowsWhy) {
    struct Case {
        unsigned level, money, quicksilver;
        bool notEnoughMoney, notEnoughQS, noWay;
    };
    for (const Case& refused : {Case{1, 499, 1, true, false, false}, Case{1, 500, 0, false, true, true},
                                Case{4, 0, 0, false, false, true}, Case{5, 9'999'999, 99, false, false, true}}) {
        sword.equipLevel = refused.level;
        sword.equipSetHandler();
        enter(refused.money, refused.quicksilver);
        tap({"MenuSword"});
        expectReadable("refusal" + std::to_string(refused.money));
        EXPECT_EQ(shows("notEnoughMoney"), refused.notEnoughMoney);
        EXPECT_EQ(shows("notEnoughQS"), refused.notEnoughQS);
        EXPECT_EQ(shows("noWay"), refused.noWay);
        EXPECT_FALSE(canTap("yes"));
        tap({"no"});
        EXPECT_EQ(sword.equipLevel, refused.level);
    }
}

TEST_F(Blacksmith, AConfirmationOutlastsAPageTurnAndBarsTheDoor) {
    enter(500, 1);
    tap({"MenuSword"});
    EXPECT_FALSE(canTap("cancelButton"));
    tap({"nextVendorPage", "yes"});
    EXPECT_EQ(sword.equipLevel, 2U);
    EXPECT_EQ(placeOf("MenuCane"), (Point{210, 80}));
    EXPECT_FALSE(shows("nextVendorPage"));
    EXPECT_TRUE(canTap("cancelButton"));
}

}  // namespace
}  // namespace rudi
