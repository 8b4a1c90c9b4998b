/*
 * Works out an accessory's bonuses, materials and shop price from its family and level.
 * `deriveAccessory` finds the family's row, multiplies its numbers by the level or takes them as
 * they stand, writes them into the item, and last lets `shopPrice` read them back from the item.
 * Results are assigned and not added up, so deriving an item again at the same level changes
 * nothing.
 */
#include "records/Equip/Families.h"

#include <optional>

#include "records/GeneralClasses/Lookup.h"
#include "stage/Numbers.h"

namespace rudi {
namespace {

/// How a family's numbers follow the item's level.
enum Scaling {
    perLevel,        ///< bonuses and materials are given for one level
    fixed,           ///< the numbers hold at any level
    fixedBonusOnly,  ///< fixed bonuses, materials given for one level
};

/// What a family gives and the materials it costs; some families also fix the base of the price.
struct Family {
    std::string_view name;
    // Signed, because a drawback is a negative bonus: glutton takes away 5 clarity for each level.
    int hp, power, defense, mind, clarity, speed;
    unsigned money;
    // In the order of the column heads below, and copied index by index into `equipMatsArray`; a
    // row with `{}` asks for none.
    Materials materials;
    Scaling scaling = perLevel;
    // Zero and no value differ: zero overwrites the item's own base, as for boneCrown, while no
    // value leaves it alone.
    std::optional<unsigned> baseCost = std::nullopt;
};

// Spells out, in rows that name a scaling, that the item's own base counts.
constexpr auto keepsBase = std::nullopt;

// clang-format off
constexpr Family kFamilies[] = {
  // family         HP   pow def mind clar spd money bone, slime, metal, pelt, essence
    {"monk",        0,   3,  0,  0,   2,   0,  0,    {5,   0,   3,   0,   10}},
    {"pirate",      0,   2,  0,  0,   0,   0,  3,    {10,  10,  10,  10,  10}},
    {"executioner", 0,   1,  0,  1,   0,   0,  0,    {0,   5,   5,   0,   0}},
    {"glutton",     10,  0,  0,  0,   -5,  0,  0,    {7,   2,   0,   0,   2}},
    {"guardian",    5,   0,  2,  0,   0,   0,  0,    {4,   0,   0,   10,  0}},
    {"ravager",     0,   2,  0,  0,   0,   0,  0,    {0,   0,   5,   0,   0}},
    {"magus",       0,   0,  0,  2,   2,   0,  0,    {0,   7,   0,   0,   7}},
    {"cleric",      0,   0,  0,  0,   4,   0,  0,    {0,   0,   0,   0,   10}},
    {"wizard",      0,   0,  0,  1,   0,   0,  0,    {0,   6,   0,   0,   0}},
    {"knight",      0,   2,  2,  0,   0,   0,  0,    {0,   0,   6,   7,   0}},
    {"templar",     0,   3,  0,  0,   2,   0,  0,    {0,   0,   9,   12,  0}},
    {"defender",    0,   0,  2,  0,   0,   0,  0,    {0,   0,   0,   9,   0}},
    {"coward",      0,   0,  0,  0,   0,   1,  0,    {3,   3,   7,   0,   5}},
    {"druid",       3,   0,  0,  0,   2,   0,  0,    {10,  0,   0,   0,   10}},
    {"necromancer", -5,  0,  0,  3,   0,   0,  0,    {4,   9,   0,   0,   0}},
    {"darkMage",    0,   0,  0,  10,  -5,  0,  0,    {0,   50,  0,   3,   5}},
    {"demon",       -10, 6,  0,  0,   0,   0,  0,    {5,   0,   35,  3,   0}},

  // The numbers of these hold at any level, though evilSkull's materials grow with it.
  // family             HP   pow def  mind clar spd money bone, slime, metal, pelt, essence scaling        base cost
    {"boneCrown",       -25, 0,  0,   0,   35,  0,  0,    {},                        fixed,          0},
    {"spiritRing",      0,   0,  15,  40,  15,  0,  0,    {},                        fixed,          0},
    {"euphratesFist",   100, 75, 50,  0,   0,   0,  0,    {100, 100, 100, 100, 100}, fixed,          250000},
    {"platosHeart",     100, 0,  0,   75,  50,  0,  0,    {100, 100, 100, 100, 100}, fixed,          250000},
    {"zorayasWill",     100, 75, 0,   75,  0,   0,  0,    {100, 100, 100, 100, 100}, fixed,          250000},
    {"titaniumBangle",  0,   0,  0,   20,  0,   1,  0,    {},                        fixed,          keepsBase},
    {"bloodStone",      20,  0,  0,   5,   0,   0,  0,    {},                        fixed,          keepsBase},
    {"alliScarf",       50,  0,  0,   35,  35,  0,  0,    {},                        fixed,          keepsBase},
    {"voodooCharm",     -20, 0,  0,   25,  12,  2,  0,    {},                        fixed,          keepsBase},
    {"soldierSoul",     0,   25, 20,  0,   0,   0,  0,    {},                        fixed,          keepsBase},
    {"healerSoul",      35,  0,  0,   0,   20,  0,  0,    {},                        fixed,          keepsBase},
    {"templarSoul",     0,   25, 0,   0,   20,  0,  0,    {},                        fixed,          keepsBase},
    {"wretchSoul",      35,  0,  0,   25,  0,   0,  0,    {},                        fixed,          keepsBase},
    {"royalBloodStone", 150, 0,  10,  20,  10,  0,  0,    {},                        fixed,          keepsBase},
    {"luminiteCoin",    35,  35, 0,   0,   0,   0,  100,  {},                        fixed,          keepsBase},
    {"liquidWind",      0,   0,  0,   50,  50,  0,  0,    {},                        fixed,          keepsBase},
    {"legendHelm",      150, 50, 0,   0,   20,  2,  0,    {},                        fixed,          keepsBase},
    {"godRing",         100, 30, 20,  30,  20,  0,  0,    {},                        fixed,          keepsBase},
    {"angelHand",       100, 75, 0,   0,   50,  0,  0,    {100, 100, 100, 100, 100}, fixed,          250000},
    {"devilEye",        -75, 65, -20, 65,  -20, 3,  0,    {},                        fixed,          keepsBase},
    {"ozScarf",         0,   75, 0,   0,   35,  2,  0,    {100, 100, 100, 100, 100}, fixed,          250000},
    {"evilSkull",       -15, 50, 0,   0,   -15, 0,  0,    {5,   0,   3,   0,   10},  fixedBonusOnly, keepsBase},
    {"graceApe",        0,   50, 0,   0,   25,  3,  0,    {200, 200, 200, 200, 200}, fixed,          50000},
    {"graceBeast",      100, 25, 15,  0,   0,   0,  0,    {200, 200, 200, 200, 200}, fixed,          50000},
    {"graceFeline",     0,   20, 0,   40,  0,   3,  0,    {200, 200, 200, 200, 200}, fixed,          50000},
    {"graceDragon",     0,   0,  0,   50,  25,  3,  0,    {200, 200, 200, 200, 200}, fixed,          50000},
    {"graceMammoth",    100, 0,  15,  0,   15,  0,  0,    {200, 200, 200, 200, 200}, fixed,          50000},
    {"graceTadpole",    0,   50, 15,  40,  0,   0,  0,    {200, 200, 200, 200, 200}, fixed,          50000},
};
// clang-format on

/// Hit points are free, and a drawback lowers the price.
unsigned shopPrice(const EquipClass& item) {
    // A double, so that the division below keeps its fraction. The level must be at least 1, since
    // it is the divisor.
    const double level = item.equipLevel;
    // The cast keeps the sum in signed arithmetic, where drawbacks can pull it below zero:
    // glowStone, a glutton item at level 1, comes to -5 and costs 200 - 5 = 195.
    const int bonuses = item.equipPower + item.equipDefense + item.equipMind + item.equipClarity + item.equipSpeed +
                        static_cast<int>(item.equipMoneyBonus);
    // Under `perLevel` the division undoes the multiplication, so the bonuses add the same amount
    // at every level: signetRing, a knight item at level 8, has 32 in bonuses and costs 1600 + 4 +
    // 1200 = 2804. A fixed family divides bonuses that were never multiplied, so above level 1 the
    // quotient may have a fraction to round.
    return toUnsigned(roundHalfUp(200 * level + bonuses / level + item.baseCost));
}

}  // namespace

void deriveAccessory(EquipClass& accessory) {
    // A family missing from the table is stopped by `required` before any field of the item
    // changes.
    const Family& family = required(findRow(kFamilies, &Family::name, accessory.equipFamily), accessory.equipFamily);
    const unsigned level = accessory.equipLevel;
    // Signed like the bonuses, since an unsigned factor would pull the product into unsigned
    // arithmetic. A demon item at level 2 gets -20 HP and 12 power.
    const int bonusTimes = family.scaling == perLevel ? static_cast<int>(level) : 1;
    // `fixedBonusOnly` is where the two multipliers part: evilSkull at level 3 would still give 50
    // power but ask for 15 bone, 9 metal and 30 essence.
    const unsigned materialTimes = family.scaling == fixed ? 1 : level;

    accessory.equipHP = family.hp * bonusTimes;
    accessory.equipPower = family.power * bonusTimes;
    accessory.equipDefense = family.defense * bonusTimes;
    accessory.equipMind = family.mind * bonusTimes;
    accessory.equipClarity = family.clarity * bonusTimes;
    accessory.equipSpeed = family.speed * bonusTimes;
    accessory.equipMoneyBonus = family.money * static_cast<unsigned>(bonusTimes);

    for (std::size_t material = 0; material < kMaterialCount; ++material) {
        accessory.equipMatsArray[material] = family.materials[material] * materialTimes;
    }
    // Must come before `shopPrice`, which reads the base from the item: ozScarf has none in its
    // own row, takes 250000 here, and costs 200 + 112 + 250000 = 250312.
    if (family.baseCost) accessory.baseCost = *family.baseCost;
    // Comes last, since the price sums the bonuses already scaled above.
    accessory.equipCost = shopPrice(accessory);
}

}  // namespace rudi
