/*
 * Derives weapons and accessories from their family and level and compares forms, bonuses,
 * materials and prices with tables of expected values. A weapon or a hand-made accessory gets its
 * level first and then a call of equipSetHandler, which fills in the rest; accessories from the
 * catalogue are read as they come, already derived. Bonuses are gathered into one array, so a row
 * is compared as a whole.
 */
#include <gtest/gtest.h>

#include "records/Catalogue.h"

namespace rudi {
namespace {

/// HP, power, defense, mind, clarity, speed.
using Bonuses = std::array<int, 6>;

// The order has to match the expected rows, which are positional: swapping two fields here would
// still compile.
Bonuses bonusesOf(const EquipClass& item) {
    return {item.equipHP, item.equipPower, item.equipDefense, item.equipMind, item.equipClarity, item.equipSpeed};
}

TEST(Weapon, TakesTheFormAndUpgradePricesOfItsLevel) {
    const struct {
        const char* family;
        unsigned level;
        const char* form;
        Bonuses bonuses;
        unsigned money, quicksilver;
    } cases[] = {
        {"Knife", 1, "blackKnife", {0, 7, 0, 0, 0, 1}, 500, 1},
        {"Cane", 2, "glyphCane", {0, 0, 15, 50, 15, 0}, 1850, 5},
        {"Beaumont", 1, "beaumontsKnife", {0, 30, 3, 30, 3, 0}, 500, 6},
        {"Sword", 5, "theOathKeeper", {0, 90, 25, 0, 25, 0}, 8900, 9},
        {"Sword", 4, "handOfTheTemplar", {0, 55, 20, 0, 0, 0}, 6050, 7},  // nothing lingers of the form before
        {"Axe", 5, "theBlackRaven", {-80, 145, 0, 0, 0, 0}, 8900, 9},
        {"Egg", 2, "skullClub", {0, 18, 0, 0, 5, 0}, 1850, 3},
        {"DemonPrince", 3, "demonPrince", {-50, 50, 0, 50, 0, 0}, 3700, 5},
        {"Spear", 1, "spear", {0, 19, 0, 0, 0, 0}, 500, 1},            // below its first form
        {"Stick", 5, "hauntedBranch", {0, 0, 0, 75, 35, 0}, 8900, 9},  // above its last
    };
    // The rows share one catalogue, so their order matters: Sword at level 4 reuses the record
    // just derived at level 5, and its clarity has to fall from 25 back to 0.
    Catalogue catalogue;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.form);
        EquipClass& weapon = catalogue.weapon(expected.family);
        weapon.equipLevel = expected.level;
        weapon.equipSetHandler();
        EXPECT_EQ(weapon.equipName, expected.form);
        EXPECT_EQ(bonusesOf(weapon), expected.bonuses);
        // In these rows money follows the level alone, 8900 for all three weapons at level 5,
        // while quicksilver also depends on the weapon: 1 or 6 at level 1.
        EXPECT_EQ(weapon.equipCost, expected.money);
        EXPECT_EQ(weapon.equipQuicksilverCost, expected.quicksilver);
    }
}

TEST(Weapon, TwentyOneWaitForTheirLevelAndSixteenHaveAnUltimateForm) {
    int waiting = 0;
    int withUltimateForm = 0;
    for (EquipClass& weapon : makeEquipment()) {
        if (!weapon.isWeapon()) continue;
        // Weapons whose level is saved have no name until equipSetHandler has run; the others are
        // named from the start.
        EXPECT_EQ(weapon.equipName.empty(), weapon.levelIsSaved) << weapon.equipFamily;
        waiting += weapon.levelIsSaved;

        const auto formAt = [&weapon](unsigned level) {
            weapon.equipLevel = level;
            weapon.equipSetHandler();
            return weapon.equipName;
        };
        // The maximum level is read only after one derivation, so weapons still waiting for their
        // level have been set up by then.
        formAt(1);
        const unsigned top = weapon.equipMaxLevel;
        // One level past the maximum gives another name only if there is an ultimate form. The two
        // calls may run in either order, since each sets its own level first.
        withUltimateForm += formAt(top) != formAt(top + 1);
    }
    EXPECT_EQ(waiting, 21);
    EXPECT_EQ(withUltimateForm, 16);
}

TEST(Accessory, ScalesWithItsLevelAndIsPricedByItsBonuses) {
    const struct {
        const char* name;
        Bonuses bonuses;
        unsigned moneyBonus;
        Materials materials;
        unsigned price;
    } cases[] = {
        {"frogFoot", {5, 0, 2, 0, 0, 0}, 0, {4, 0, 0, 10, 0}, 202},
        {"zillaFoot", {50, 0, 20, 0, 0, 0}, 0, {40, 0, 0, 100, 0}, 7002},
        {"glowStone", {10, 0, 0, 0, -5, 0}, 0, {7, 2, 0, 0, 2}, 195},
        {"luminiteCoin", {35, 35, 0, 0, 0, 0}, 100, {}, 335},
        {"pirateBracers", {0, 8, 0, 0, 0, 0}, 12, {40, 40, 40, 40, 40}, 805},
        {"devilEye", {-75, 65, -20, 65, -20, 3}, 0, {}, 293},
        {"casque", {0, 0, 8, 0, 0, 0}, 0, {0, 0, 0, 36, 0}, 1352},
        {"ozScarf", {0, 75, 0, 0, 35, 2}, 0, {100, 100, 100, 100, 100}, 250312},
    };
    Catalogue catalogue;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        const EquipClass& accessory = catalogue.accessory(expected.name);
        EXPECT_EQ(bonusesOf(accessory), expected.bonuses);
        EXPECT_EQ(accessory.equipMoneyBonus, expected.moneyBonus);
        EXPECT_EQ(accessory.equipMatsArray, expected.materials);
        // Hit points do not enter the price: devilEye costs 200 + 65 - 20 + 65 - 20 + 3 = 293
        // despite its -75. A money bonus does: luminiteCoin costs 200 + 35 + 100 = 335.
        EXPECT_EQ(accessory.equipCost, expected.price);
    }
}

TEST(Accessory, OfAFixedFamilyKeepsItsBonusesAtAnyLevelAndMayWriteItsOwnBaseCost) {
    const struct {
        const char* family;
        unsigned level, baseCost;
        Bonuses bonuses;
        Materials materials;
        unsigned price;
    } cases[] = {
        {"godRing", 2, 0, {100, 30, 20, 30, 20, 0}, {}, 450},                  // 400 + 100 / 2
        {"evilSkull", 2, 0, {-15, 50, 0, 0, -15, 0}, {10, 0, 6, 0, 20}, 418},  // 400 + 17.5, the half goes up
        {"ozScarf", 3, 0, {0, 75, 0, 0, 35, 2}, {100, 100, 100, 100, 100}, 250637},
        {"boneCrown", 1, 999, {-25, 0, 0, 0, 35, 0}, {}, 235},  // the family's own base cost of 0 wins
        {"graceApe", 1, 7, {0, 50, 0, 0, 25, 3}, {200, 200, 200, 200, 200}, 50278},
        {"bloodStone", 1, 100, {20, 0, 0, 5, 0, 0}, {}, 305},  // no base cost of its own: the one given stays
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.family);
        // Only these four fields are given, so bonuses and materials must come from the family.
        EquipClass accessory{.equipType = EquipType::accessory,
                             .equipFamily = expected.family,
                             .equipLevel = expected.level,
                             .baseCost = expected.baseCost};
        accessory.equipSetHandler();
        EXPECT_EQ(bonusesOf(accessory), expected.bonuses);
        EXPECT_EQ(accessory.equipMatsArray, expected.materials);
        // The prices fit base cost + 200 a level + the bonuses other than hit points divided by
        // the level. For ozScarf at level 3 that is 250000 + 600 + 112 / 3, rounded to 250637.
        EXPECT_EQ(accessory.equipCost, expected.price);
    }
}

}  // namespace
}  // namespace rudi
