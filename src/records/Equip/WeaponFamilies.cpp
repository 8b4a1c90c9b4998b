/*
 * Gives a weapon its present form and the cost of its next upgrade, from its family and level. One
 * table has a row for each family with its limits, the other a row for each form with its name,
 * bonuses and sound. `deriveWeapon` looks the family up, lets `formAt` choose the form, copies it
 * over the weapon, and works out the costs from the level and the family's surcharge. The family's
 * name ties the tables together, so a new weapon family needs rows in both.
 */
#include "records/Equip/Families.h"

#include "records/GeneralClasses/Lookup.h"

namespace rudi {
namespace {

// These names stand for sounds and not for kinds of weapon: Stick and Cane use sword1 as Knife
// does. A changed path reaches every form that names the constant.
constexpr const char* sword1 = "SFX/EffectWhoosh1.mp3";
constexpr const char* sword2 = "SFX/EffectWhoosh2.mp3";
constexpr const char* axe1 = "SFX/SwordEffect1.mp3";
constexpr const char* axe2 = "SFX/SwordEffect3.mp3";
constexpr const char* blunt1 = "SFX/WoodThump.mp3";
constexpr const char* metal1 = "SFX/MetalThump.mp3";
constexpr const char* fire1 = "SFX/FireWhoosh1.mp3";
constexpr const char* magic1 = "SFX/MagicSpell5.mp3";
constexpr const char* howl1 = "SFX/MonsterGrowl1.mp3";

// A different type from the accessories' `Family`; both sit in unnamed namespaces, which keeps the
// equal names from clashing when the program is linked.
struct Family {
    std::string_view name;
    // Copied to the weapon as a limit for others to respect. The choice of form does not look at
    // it, or the ultimate form above it could not be reached.
    unsigned maxLevel;
    // Comes on top of 1, 3, 5 and 7 for levels 1 to 4: RoyalBlade at level 1 asks for 1 + 20 = 21.
    unsigned extraQScost;  ///< added to the quicksilver of every upgrade
};

// clang-format off
constexpr Family kFamilies[] = {
  // family              max extra quicksilver
    {"Knife",            4,  0},
    {"Stick",            4,  0},
    {"Cane",             3,  2},
    {"Beaumont",         2,  5},
    {"RoyalBlade",       1,  20},
    {"Netherwhere",      3,  2},
    {"Dagger",           4,  0},
    {"Mace",             4,  0},
    {"Cutlass",          4,  0},
    {"Staff",            4,  0},
    {"Egg",              4,  0},
    {"Scythe",           4,  0},
    {"Hatchet",          4,  0},
    {"Scimitar",         4,  0},
    {"Sword",            4,  0},
    {"Axe",              4,  0},
    {"Stave",            4,  0},
    {"Spear",            4,  0},
    {"Wand",             4,  0},
    {"LeftoverFang",     1,  0},
    {"NarganaTheWraith", 1,  0},
    {"Treason",          1,  0},
    {"Betrayal",         1,  0},
    {"DarkValkyrie",     1,  0},
    {"LucentRod",        1,  0},
    {"LongLiveTheQueen", 1,  0},
    {"DemonPrince",      1,  0},
    {"TheHeadsman",      1,  0},
};
// clang-format on

struct Form {
    // `formAt` compares this on every row of the table, so the rows of a family need not be
    // neighbours, just in rising order.
    std::string_view family;
    // The level from which the form holds, until a later row of the family takes over. A family
    // may start above 1, as Spear does at 2, and two levels may repeat one form, as Egg and Scythe
    // do at 1 and 2.
    unsigned level;
    // Becomes `equipName`, which doubles as a frame label, so renaming a form here means renaming
    // its frames too.
    const char* name;
    // Totals for the form, not steps from the one before: Sword at level 2 has 17 power, not 5 +
    // 17. Signed, because some forms take something away, as Wand does with 5 defense at level 1
    // and 40 at level 5.
    int hp, power, defense, mind, clarity, speed;
    const char* sound;
};

// A family's forms stand in rising order. The one above the family's maximum is its ultimate form, a quest's reward.
// clang-format off
constexpr Form kForms[] = {
  // family              lv name                   HP   pow  def  mind clar spd sound
    {"Knife",            1, "blackKnife",          0,   7,   0,   0,   0,   1,  sword1},
    {"Knife",            2, "darkKnife",           0,   12,  0,   0,   0,   2,  sword1},
    {"Knife",            3, "darkSword",           0,   25,  3,   0,   0,   3,  sword1},
    {"Knife",            4, "theDarkHunter",       0,   45,  10,  0,   0,   4,  sword1},
    {"Knife",            5, "logansBane",          0,   115, 15,  0,   0,   6,  fire1},
    {"Stick",            1, "stick",               0,   0,   0,   7,   3,   0,  sword1},
    {"Stick",            2, "spriteStick",         0,   0,   0,   14,  5,   0,  metal1},
    {"Stick",            3, "babyGhostTwig",       0,   0,   0,   30,  10,  0,  sword1},
    {"Stick",            4, "hauntedBranch",       0,   0,   0,   75,  35,  0,  magic1},
    {"Cane",             1, "runeCane",            0,   0,   8,   25,  8,   0,  sword1},
    {"Cane",             2, "glyphCane",           0,   0,   15,  50,  15,  0,  metal1},
    {"Cane",             3, "magika",              0,   0,   20,  75,  20,  0,  sword1},
    {"Cane",             4, "bodyAndSoul",         0,   0,   25,  100, 40,  0,  fire1},
    {"Beaumont",         1, "beaumontsKnife",      0,   30,  3,   30,  3,   0,  sword1},
    {"Beaumont",         2, "beaumontsHope",       0,   50,  5,   50,  5,   0,  sword1},
    {"Beaumont",         3, "beaumontsLegacy",     0,   110, 10,  110, 10,  0,  sword1},
    {"RoyalBlade",       1, "honor",               25,  75,  5,   0,   10,  0,  sword1},
    {"RoyalBlade",       2, "faith",               50,  125, 15,  0,   25,  0,  sword1},
    {"Netherwhere",      1, "brokenBlade",         1,   0,   0,   1,   0,   0,  blunt1},
    {"Netherwhere",      2, "curse",               25,  0,   0,   50,  0,   0,  magic1},
    {"Netherwhere",      3, "calamity",            35,  0,   0,   75,  0,   0,  magic1},
    {"Netherwhere",      4, "netherwhere",         50,  0,   15,  105, 25,  0,  fire1},
    {"Dagger",           1, "focusDagger",         0,   0,   0,   6,   0,   1,  sword1},
    {"Dagger",           2, "tuningFork",          0,   0,   0,   13,  0,   1,  metal1},
    {"Dagger",           3, "spiritCharger",       0,   0,   0,   35,  0,   2,  sword1},
    {"Dagger",           4, "seraphim",            0,   0,   0,   50,  0,   3,  magic1},
    {"Dagger",           5, "jumanTheFallenAngel", 0,   0,   0,   90,  0,   5,  fire1},
    {"Mace",             1, "mallet",              5,   5,   4,   0,   0,   0,  blunt1},
    {"Mace",             2, "mace",                10,  15,  8,   0,   0,   0,  metal1},
    {"Mace",             3, "steelCudgel",         20,  30,  12,  0,   0,   0,  metal1},
    {"Mace",             4, "grinningDog",         30,  52,  15,  0,   0,   0,  metal1},
    {"Mace",             5, "beastOfRage",         50,  75,  20,  0,   0,   0,  howl1},
    {"Cutlass",          1, "cutlass",             0,   6,   0,   5,   0,   0,  sword1},
    {"Cutlass",          2, "pirateSword",         0,   10,  0,   10,  0,   0,  sword2},
    {"Cutlass",          3, "sharkTooth",          0,   25,  0,   25,  0,   0,  axe2},
    {"Cutlass",          4, "namelessBlade",       0,   41,  0,   41,  0,   0,  sword1},
    {"Cutlass",          5, "verash",              0,   85,  0,   85,  -30, 2,  fire1},
    {"Staff",            1, "combatStaff",         5,   8,   0,   0,   3,   0,  blunt1},
    {"Staff",            2, "brassStaff",          12,  15,  0,   0,   10,  0,  metal1},
    {"Staff",            3, "thornVine",           20,  25,  0,   0,   15,  0,  blunt1},
    {"Staff",            4, "theStoneLady",        45,  65,  0,   0,   20,  0,  metal1},
    {"Staff",            5, "Syrene",              75,  90,  0,   0,   30,  0,  magic1},
    {"Egg",              1, "skullClub",           0,   18,  0,   0,   5,   0,  metal1},
    {"Egg",              2, "skullClub",           0,   18,  0,   0,   5,   0,  metal1},
    {"Egg",              3, "crackedEgg",          0,   36,  0,   0,   9,   -1, metal1},
    {"Egg",              4, "pulseSledge",         0,   66,  0,   0,   19,  -2, metal1},
    {"Egg",              5, "firstborn",           25,  105, 0,   0,   25,  -4, magic1},
    {"Scythe",           1, "cullingScythe",       0,   15,  0,   0,   0,   1,  axe1},
    {"Scythe",           2, "cullingScythe",       0,   15,  0,   0,   0,   1,  axe1},
    {"Scythe",           3, "ogreRapier",          0,   27,  0,   0,   0,   2,  axe1},
    {"Scythe",           4, "witchHunter",         0,   60,  0,   0,   0,   3,  axe1},
    {"Scythe",           5, "alexandria",          0,   109, 0,   0,   0,   5,  axe1},
    {"Hatchet",          1, "solidHatchet",        5,   5,   0,   0,   0,   0,  axe2},
    {"Hatchet",          2, "hacker",              12,  16,  0,   0,   0,   0,  axe2},
    {"Hatchet",          3, "gluttony",            25,  40,  0,   0,   0,   0,  axe2},
    {"Hatchet",          4, "theJigsaw",           50,  75,  0,   0,   0,   0,  axe2},
    {"Scimitar",         1, "scimitar",            0,   7,   0,   0,   0,   0,  sword1},
    {"Scimitar",         2, "slicer",              0,   19,  0,   0,   0,   0,  sword1},
    {"Scimitar",         3, "agileBlade",          0,   33,  0,   0,   0,   0,  sword1},
    {"Scimitar",         4, "shadowEmerald",       0,   68,  0,   0,   0,   0,  sword1},
    {"Scimitar",         5, "brotherhood",         0,   125, 0,   0,   0,   0,  fire1},
    {"Sword",            1, "sturdySword",         0,   5,   2,   0,   0,   0,  sword1},
    {"Sword",            2, "captainsSword",       0,   17,  5,   0,   0,   0,  sword1},
    {"Sword",            3, "stockade",            0,   31,  15,  0,   0,   0,  sword1},
    {"Sword",            4, "handOfTheTemplar",    0,   55,  20,  0,   0,   0,  sword1},
    {"Sword",            5, "theOathKeeper",       0,   90,  25,  0,   25,  0,  fire1},
    {"Axe",              1, "spikedAxe",           0,   8,   0,   0,   0,   0,  axe2},
    {"Axe",              2, "jaggedTooth",         0,   21,  0,   0,   0,   0,  axe2},
    {"Axe",              3, "butterfly",           -15, 42,  0,   0,   0,   0,  axe2},
    {"Axe",              4, "bloodDrinker",        -35, 76,  0,   0,   0,   0,  axe2},
    {"Axe",              5, "theBlackRaven",       -80, 145, 0,   0,   0,   0,  howl1},
    {"Stave",            1, "walkingStick",        0,   0,   0,   6,   4,   0,  blunt1},
    {"Stave",            2, "shepardsHook",        0,   0,   0,   12,  7,   0,  blunt1},
    {"Stave",            3, "jeweler",             0,   0,   0,   26,  14,  0,  metal1},
    {"Stave",            4, "worldTree",           100, 0,   0,   60,  30,  0,  magic1},
    {"Spear",            2, "spear",               0,   19,  0,   0,   0,   0,  sword1},
    {"Spear",            3, "easternPike",         0,   30,  0,   15,  0,   0,  sword1},
    {"Spear",            4, "monsterFang",         0,   51,  0,   30,  0,   0,  axe2},
    {"Spear",            5, "goremon",             0,   99,  -25, 99,  -25, 0,  fire1},
    {"Wand",             1, "wand",                0,   0,   -5,  11,  0,   0,  blunt1},
    {"Wand",             2, "scepter",             0,   0,   -10, 25,  0,   0,  metal1},
    {"Wand",             3, "orbitWand",           0,   0,   -15, 48,  0,   0,  metal1},
    {"Wand",             4, "keepersWand",         0,   0,   -20, 82,  0,   0,  metal1},
    {"Wand",             5, "balen",               0,   0,   -40, 121, 0,   0,  magic1},
    {"LeftoverFang",     1, "leftoverFang",        35,  58,  0,   0,   0,   0,  axe2},
    {"NarganaTheWraith", 1, "nargana",             0,   105, 0,   55,  -25, 0,  fire1},
    {"Treason",          1, "treason",             50,  60,  0,   0,   0,   1,  sword1},
    {"Betrayal",         1, "betrayal",            50,  0,   0,   58,  12,  0,  sword2},
    {"DarkValkyrie",     1, "darkValkyrie",        0,   100, 0,   50,  0,   0,  axe2},
    {"LucentRod",        1, "lucentRod",           0,   0,   0,   30,  7,   1,  blunt1},
    {"LongLiveTheQueen", 1, "longLiveTheQueen",    125, 0,   0,   0,   50,  3,  magic1},
    {"DemonPrince",      1, "demonPrince",         -50, 50,  0,   50,  0,   0,  fire1},
    {"TheHeadsman",      1, "theHeadsman",         0,   50,  0,   0,   25,  0,  axe2},
};
// clang-format on

/// The family's highest form at or below `level`, or else its first.
const Form& formAt(std::string_view family, unsigned level) {
    // Null means that no row of the family has been seen yet, which lets the condition below
    // accept the first one whatever its level. The pointer aims into the constant table, so the
    // returned reference stays valid after the call.
    const Form* best = nullptr;
    for (const Form& form : kForms) {
        // Later matches replace earlier ones, so the rising order is what makes the last accepted
        // row the highest. Spear at level 1 takes its first row, for level 2, because `best` is
        // null, and then refuses 3, 4 and 5. Hatchet at level 5 ends at theJigsaw, its row for
        // level 4.
        if (form.family == family && (!best || form.level <= level)) best = &form;
    }
    return required(best, family);
}

}  // namespace

// Expects a level of at least 1, because the costs subtract 1 from an unsigned number. The level
// is read and not corrected, even where the family has no form for it.
void deriveWeapon(EquipClass& weapon) {
    const Family& family = required(findRow(kFamilies, &Family::name, weapon.equipFamily), weapon.equipFamily);
    const unsigned level = weapon.equipLevel;
    // Both lookups come before the first assignment, so a family missing from either table leaves
    // the weapon unchanged.
    const Form& form = formAt(family.name, level);

    // From here the new form replaces the old name, sound and bonuses outright: Axe rising from
    // level 3 to 4 goes from -15 HP to -35, not to -50.
    weapon.equipName = form.name;
    weapon.equipSFX = form.sound;
    weapon.equipHP = form.hp;
    weapon.equipPower = form.power;
    weapon.equipDefense = form.defense;
    weapon.equipMind = form.mind;
    weapon.equipClarity = form.clarity;
    weapon.equipSpeed = form.speed;

    // `equipLevel` may exceed this number: Knife at level 5 is logansBane and still reports 4.
    weapon.equipMaxLevel = family.maxLevel;
    // Prices the step up from the weapon's own level, not the form's: 500 at level 1, 1850 at 2,
    // 3700 at 3 and 6050 at 4. Spear at level 1 therefore costs 500 to upgrade, though its form is
    // listed at 2. The second term adds 350 for each level past the first.
    weapon.equipCost = level * 250 * (level + 1) + (level - 1) * 350;
    // Twice the level less one, plus the surcharge: Cane at level 2 asks for 2 + 1 + 2 = 5. Both
    // costs are filled in at the maximum level as well, so a reader has to compare `equipLevel`
    // with `equipMaxLevel` to know whether an upgrade is on offer.
    weapon.equipQuicksilverCost = level + (level - 1) + family.extraQScost;
}

}  // namespace rudi
