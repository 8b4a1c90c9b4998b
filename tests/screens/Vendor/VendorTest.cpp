/*
 * Plays through a shop screen by tapping elements by name, then checks the purse, the accessories
 * bought and what can still be read or tapped. The fixture puts the shop's view on the harness
 * stage and gives it the catalogue's equipment. A test sets money and materials on the shop, calls
 * enter to stock and open it, and taps a card, the buy button and an answer. The screen works on
 * those same fields, so the results are read straight back from them.
 */
#include "screens/MenuFixture.h"
#include "screens/Vendor/VendorClass.h"

namespace rudi {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Shop : public MenuFixture {
protected:
    Shop() {
        shop.allEquipArray = catalogue.allEquipArray;
        game.stage.root()->addChild(shop.view);
    }

    // The level name goes in first because SetVendorList takes no argument and picks the stock by
    // it. VendorGo comes last, when there is a list to show.
    void enter(const char* levelName) {
        shop.currentLevelName = levelName;
        shop.SetVendorList();
        shop.VendorGo();
    }

    // A reference to the catalogue's own record, not a copy: accArray holds pointers, so the
    // purchase is checked by address.
    EquipClass& gloves = catalogue.accessory("hideGloves");
    VendorClass shop{game.stage};
};

TEST_F(Shop, TheExactPriceBuysOnceEvenWhileTheAnswersSlideIn) {
    shop.currentMoney = gloves.equipCost;
    shop.matsArray = gloves.equipMatsArray;
    enter("village");
    EXPECT_FALSE(shows("buyButton"));
    tap({gloves.equipMenuMC});
    expectReadable("new-shop");
    ASSERT_TRUE(game.tap("buyButton"));
    EXPECT_THAT(game.shownTexts(), Contains(HasSubstr("A fine choice")));
    // Three ticks leave the answers still sliding, so this tap has to work on a moving button.
    game.run(3);
    tap({"yes"});

    EXPECT_EQ(shop.currentMoney, 0U);
    EXPECT_EQ(shop.matsArray, Materials{});
    EXPECT_THAT(shop.accArray, testing::ElementsAre(&gloves));
    for (const char* gone : {"AccHideGloves", "buyButton", "yes", "no"}) EXPECT_FALSE(canTap(gone)) << gone;

    tap({"cancelButton"});
    EXPECT_EQ(shop.vendorStatus, VendorStatus::vendorDone);
    EXPECT_TRUE(shop.view->children().empty());
}

TEST_F(Shop, OneShortOfMoneyOrOfAMaterialLeavesOnlyNo) {
    for (const bool shortOfMoney : {true, false}) {
        shop.currentMoney = gloves.equipCost;
        shop.matsArray = gloves.equipMatsArray;
        // The conditional yields the counter itself, so one of the two drops by one: the money on
        // the first pass, the fourth material on the second.
        --(shortOfMoney ? shop.currentMoney : shop.matsArray[3]);
        enter("village");
        tap({gloves.equipMenuMC, "buyButton"});
        expectReadable("new-purchase");
        EXPECT_EQ(shows("notEnoughMoney"), shortOfMoney);
        EXPECT_EQ(shows("notEnoughMats"), !shortOfMoney);
        EXPECT_THAT(game.shownTexts(), Not(Contains(HasSubstr("A fine choice"))));
        EXPECT_THAT(game.shownTexts(), Contains(HasSubstr("Come back when you can pay")));
        for (const char* dead : {"yes", "cancelButton", "AccBlackScarf"}) EXPECT_FALSE(canTap(dead)) << dead;
        tap({"no"});
        EXPECT_TRUE(shop.accArray.empty());
        EXPECT_TRUE(canTap(gloves.equipMenuMC));
    }
}

TEST_F(Shop, WhatThePartyHasLeavesAGapAndALevelWithoutAShopKeepsTheLastStock) {
    shop.accCheckArray = {&catalogue.accessory("healerSoul")};
    // The order matters: monsterTown fills the stock, and swamp, which has no shop, must then show
    // that same stock with the same gap.
    for (const char* levelName : {"monsterTown", "swamp"}) {
        enter(levelName);
        EXPECT_FALSE(shows("AccHealerSoul"));
        EXPECT_EQ(placeOf("AccTemplarSoul"), (Point{157, 185}));
    }
}

TEST_F(Shop, NothingIsCutInTheDearestShop) {
    shop.currentMoney = 9'999'999;
    shop.matsArray.fill(9999);
    enter("octowhaleRevenge");
    expectReadable("shop");
    for (const char* card : {"AccOzScarf", "AccPlatosHeart", "AccEuphratesFist", "AccZorayasWill"}) {
        tap({card, "buyButton"});
        expectReadable("purchase");
        tap({"yes"});
    }
    expectReadable("soldOut");
}

}  // namespace
}  // namespace rudi
