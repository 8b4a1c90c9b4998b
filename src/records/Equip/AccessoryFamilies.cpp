#include "records/Equip/Families.h"

#include "records/GeneralClasses/Lookup.h"
#include "stage/Numbers.h"

namespace rudi {
namespace {

/// What one level of a family gives, and the materials it costs.
struct Family {
    std::string_view name;
    int hp, power, defense, mind, clarity, speed;
    unsigned money;
    Materials materials;
};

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

  // Each of these is the family of a single item of level 1.
  // family             HP   pow def  mind clar spd money bone, slime, metal, pelt, essence
    {"boneCrown",       -25, 0,  0,   0,   35,  0,  0,    {}},
    {"spiritRing",      0,   0,  15,  40,  15,  0,  0,    {}},
    {"euphratesFist",   100, 75, 50,  0,   0,   0,  0,    {100, 100, 100, 100, 100}},
    {"platosHeart",     100, 0,  0,   75,  50,  0,  0,    {100, 100, 100, 100, 100}},
    {"zorayasWill",     100, 75, 0,   75,  0,   0,  0,    {100, 100, 100, 100, 100}},
    {"titaniumBangle",  0,   0,  0,   20,  0,   1,  0,    {}},
    {"bloodStone",      20,  0,  0,   5,   0,   0,  0,    {}},
    {"alliScarf",       50,  0,  0,   35,  35,  0,  0,    {}},
    {"voodooCharm",     -20, 0,  0,   25,  12,  2,  0,    {}},
    {"soldierSoul",     0,   25, 20,  0,   0,   0,  0,    {}},
    {"healerSoul",      35,  0,  0,   0,   20,  0,  0,    {}},
    {"templarSoul",     0,   25, 0,   0,   20,  0,  0,    {}},
    {"wretchSoul",      35,  0,  0,   25,  0,   0,  0,    {}},
    {"royalBloodStone", 150, 0,  10,  20,  10,  0,  0,    {}},
    {"luminiteCoin",    35,  35, 0,   0,   0,   0,  100,  {}},
    {"liquidWind",      0,   0,  0,   50,  50,  0,  0,    {}},
    {"legendHelm",      150, 50, 0,   0,   20,  2,  0,    {}},
    {"godRing",         100, 30, 20,  30,  20,  0,  0,    {}},
    {"angelHand",       100, 75, 0,   0,   50,  0,  0,    {100, 100, 100, 100, 100}},
    {"devilEye",        -75, 65, -20, 65,  -20, 3,  0,    {}},
    {"ozScarf",         0,   75, 0,   0,   35,  2,  0,    {100, 100, 100, 100, 100}},
    {"evilSkull",       -15, 50, 0,   0,   -15, 0,  0,    {5,   0,   3,   0,   10}},
    {"graceApe",        0,   50, 0,   0,   25,  3,  0,    {200, 200, 200, 200, 200}},
    {"graceBeast",      100, 25, 15,  0,   0,   0,  0,    {200, 200, 200, 200, 200}},
    {"graceFeline",     0,   20, 0,   40,  0,   3,  0,    {200, 200, 200, 200, 200}},
    {"graceDragon",     0,   0,  0,   50,  25,  3,  0,    {200, 200, 200, 200, 200}},
    {"graceMammoth",    100, 0,  15,  0,   15,  0,  0,    {200, 200, 200, 200, 200}},
    {"graceTadpole",    0,   50, 15,  40,  0,   0,  0,    {200, 200, 200, 200, 200}},
};
// clang-format on

/// Hit points are free, and a drawback lowers the price.
unsigned shopPrice(const EquipClass& item) {
    const double level = item.equipLevel;
    const int bonuses = item.equipPower + item.equipDefense + item.equipMind + item.equipClarity + item.equipSpeed +
                        static_cast<int>(item.equipMoneyBonus);
    return toUnsigned(roundHalfUp(200 * level + bonuses / level + item.baseCost));
}

}  // namespace

void deriveAccessory(EquipClass& accessory) {
    const Family& family = required(findRow(kFamilies, &Family::name, accessory.equipFamily), accessory.equipFamily);
    const int level = static_cast<int>(accessory.equipLevel);

    accessory.equipHP = family.hp * level;
    accessory.equipPower = family.power * level;
    accessory.equipDefense = family.defense * level;
    accessory.equipMind = family.mind * level;
    accessory.equipClarity = family.clarity * level;
    accessory.equipSpeed = family.speed * level;
    accessory.equipMoneyBonus = family.money * accessory.equipLevel;

    for (std::size_t material = 0; material < kMaterialCount; ++material) {
        accessory.equipMatsArray[material] = family.materials[material] * accessory.equipLevel;
    }
    accessory.equipCost = shopPrice(accessory);
}

}  // namespace rudi
