/*
 * Builds the list of equipment and refreshes an item after its level changes. `makeEquipment`
 * turns each row of a constant table into a record that can change, and `equipSetHandler` fills in
 * what follows from family and level, handing weapons and accessories to separate functions. Rows
 * without a level are left underived, so whoever sets the level of such a weapon must call
 * `equipSetHandler` before its name, bonuses or prices mean anything. An item's position in the
 * table is also its index in the list.
 */
#include "records/Equip/EquipClass.h"

#include "records/Equip/Families.h"

namespace rudi {
namespace {

using enum EquipType;

/// In place of a level: the weapon gets its level from a new game or a save.
constexpr unsigned saved = 0;

// One row of the table, holding just what cannot be derived. Text is kept as `const char*` so that
// the whole table can be a compile-time constant; `makeEquipment` copies it into the strings of
// `EquipClass`.
struct Item {
    // Decides which table of families the next field is looked up in; a weapon family under
    // `accessory` would not be found.
    EquipType type;
    // Must match a name in that table. Accessories may share a family and differ by level, as the
    // five guardian feet do at levels 1, 2, 4, 6 and 10. A weapon family has a single row here,
    // since a save finds the weapon by its family.
    const char* family;
    // Empty for a weapon until the first derivation writes the name of its form. For an accessory
    // it is the key in a save, so it has to be unique, and after a renaming older saves would hold
    // a name that matches nothing.
    const char* name;  ///< a weapon takes the name of its form
    // At least 1 for an accessory, whose price is divided by it. In a family given per level it is
    // the multiplier: zillaFoot at 10 has 50 HP and 20 defense from the guardian's 5 and 2.
    unsigned level;
    // Neither derivation touches the icon, so a weapon keeps the same card through all its forms.
    const char* icon;
    // `deriveAccessory` overwrites this for a family with a base of its own, as with angelHand's
    // 250000, and `deriveWeapon` does not use it. alliScarf keeps its 2360 and costs 200 + 70 +
    // 2360 = 2630.
    unsigned baseCost = 0;
};

// Chests, quests and shops name an item by its position here, so a new item goes at the end.
// clang-format off
constexpr Item kItems[] = {
  // type       family              name                  level  icon                    base cost     id
    {weapon,    "Sword",            "",                   saved, "MenuSword"},                      // 0
    {weapon,    "Scimitar",         "",                   saved, "MenuScimitar"},                   // 1
    {weapon,    "Hatchet",          "",                   saved, "MenuHatchet"},                    // 2
    {weapon,    "Dagger",           "",                   saved, "MenuDagger"},                     // 3
    {weapon,    "Axe",              "",                   saved, "MenuAxe"},                        // 4
    {weapon,    "Staff",            "",                   saved, "MenuStaff"},                      // 5
    {weapon,    "Wand",             "",                   saved, "MenuWand"},                       // 6
    {weapon,    "Scythe",           "",                   saved, "MenuScythe"},                     // 7
    {weapon,    "Cutlass",          "",                   saved, "MenuCutlass"},                    // 8
    {weapon,    "Mace",             "",                   saved, "MenuMace"},                       // 9
    {weapon,    "Stave",            "",                   saved, "MenuStave"},                      // 10
    {weapon,    "Spear",            "",                   saved, "MenuSpear"},                      // 11
    {accessory, "coward",           "yarnBall",           1,     "AccYarn"},                        // 12
    {accessory, "defender",         "brokenBone",         1,     "AccChickenBone"},                 // 13
    {accessory, "executioner",      "familyCrest",        1,     "AccFamilyPendant"},               // 14
    {accessory, "guardian",         "frogFoot",           1,     "AccFrogFoot"},                    // 15
    {accessory, "guardian",         "iguanaFoot",         2,     "AccIguanaFoot"},                  // 16
    {accessory, "guardian",         "lizardFoot",         4,     "AccLizardFoot"},                  // 17
    {accessory, "guardian",         "toadFoot",           6,     "AccToadFoot"},                    // 18
    {accessory, "guardian",         "zillaFoot",          10,    "AccZillaFoot",         5000},     // 19
    {accessory, "ravager",          "tinySkull",          1,     "AccStrangeSkull"},                // 20
    {accessory, "knight",           "signetRing",         8,     "AccSignetRing",        1200},     // 21
    {accessory, "druid",            "redRing",            1,     "AccRedRing"},                     // 22
    {accessory, "pirate",           "pirateBracers",      4,     "AccPirateBracers"},               // 23
    {accessory, "druid",            "bloodyGloves",       2,     "AccBloodyGloves"},                // 24
    {accessory, "necromancer",      "chargedBand",        5,     "AccChargedBand"},                 // 25
    {accessory, "defender",         "leatherCap",         3,     "AccLeatherCap"},                  // 26
    {accessory, "defender",         "casque",             4,     "AccCasque",            550},      // 27
    {accessory, "defender",         "steelHelm",          7,     "AccSteelHelm"},                   // 28
    {accessory, "cleric",           "tiara",              8,     "AccTiara",             2800},     // 29
    {accessory, "cleric",           "nutrientBag",        2,     "AccNutrientBag"},                 // 30
    {accessory, "coward",           "pocketWatch",        2,     "AccPocketWatch",       1200},     // 31
    {accessory, "demon",            "contract:Blood",     2,     "AccContractBlood",     350},      // 32
    {accessory, "necromancer",      "contract:Darkness",  16,    "AccContractDarkness",  9856},     // 33
    {accessory, "druid",            "contract:Peace",     3,     "AccContractPeace"},               // 34
    {accessory, "demon",            "contract:Vengeance", 5,     "AccContractVengeance", 8500},     // 35
    {accessory, "magus",            "apprenticeCharm",    2,     "AccApprenticeCharm"},             // 36
    {accessory, "glutton",          "glowStone",          1,     "AccGlowStone"},                   // 37
    {accessory, "bloodStone",       "bloodStone",         1,     "AccBloodStone"},                  // 38
    {accessory, "royalBloodStone",  "royalBloodStone",    1,     "AccRoyalBloodStone"},             // 39
    {accessory, "coward",           "compass",            5,     "AccCompass"},                     // 40
    {accessory, "darkMage",         "darkPendant",        3,     "AccDarkPendant"},                 // 41
    {accessory, "godRing",          "godRing",            1,     "AccGodRing"},                     // 42
    {accessory, "graceApe",         "grace:Ape",          1,     "AccGraceApe"},                    // 43
    {accessory, "graceBeast",       "grace:Beast",        1,     "AccGraceBeast"},                  // 44
    {accessory, "graceFeline",      "grace:Feline",       1,     "AccGraceFeline"},                 // 45
    {accessory, "graceDragon",      "grace:Dragon",       1,     "AccGraceDragon"},                 // 46
    {accessory, "graceMammoth",     "grace:Mammoth",      1,     "AccGraceMammoth"},                // 47
    {accessory, "graceTadpole",     "grace:Tadpole",      1,     "AccGraceTadpole"},                // 48
    {accessory, "ravager",          "handwraps",          6,     "AccHandwraps"},                   // 49
    {accessory, "ravager",          "knuckleGloves",      10,    "AccKnuckleGloves",     1100},     // 50
    {accessory, "liquidWind",       "liquidWind",         1,     "AccLiquidWind"},                  // 51
    {accessory, "wizard",           "magicStone",         12,    "AccMagicStone",        1100},     // 52
    {accessory, "knight",           "seashell",           5,     "AccSeashell",          400},      // 53
    {accessory, "monk",             "copperBracer",       1,     "AccCopperBracer"},                // 54
    {accessory, "druid",            "wristGuard",         1,     "AccWristGuard"},                  // 55
    {accessory, "pirate",           "brassCoin",          1,     "AccBrassCoin"},                   // 56
    {accessory, "wizard",           "magicPill",          2,     "AccMagicPill"},                   // 57
    {accessory, "templar",          "hideGloves",         2,     "AccHideGloves"},                  // 58
    {accessory, "executioner",      "blackScarf",         5,     "AccBlackScarf"},                  // 59
    {weapon,    "DemonPrince",      "",                   saved, "MenuDemonPrince"},                // 60
    {weapon,    "RoyalBlade",       "",                   saved, "MenuRoyalBlade"},                 // 61
    {accessory, "druid",            "greenRing",          9,     "AccGreenRing",         1000},     // 62
    {accessory, "druid",            "pinkRing",           7,     "AccPinkRing",          1000},     // 63
    {accessory, "legendHelm",       "legendHelm",         1,     "AccLegendHelm"},                  // 64
    {accessory, "monk",             "calmPill",           5,     "AccCalmPill",          1000},     // 65
    {accessory, "wizard",           "wonderPill",         36,    "AccWonderPill",        3500},     // 66
    {accessory, "ozScarf",          "ozScarf",            1,     "AccOzScarf"},                     // 67
    {accessory, "alliScarf",        "alliScarf",          1,     "AccAlliScarf",         2360},     // 68
    {accessory, "pirate",           "silverCoin",         4,     "AccSilverCoin",        5000},     // 69
    {accessory, "pirate",           "goldCoin",           8,     "AccGoldCoin",          10000},    // 70
    {accessory, "luminiteCoin",     "luminiteCoin",       1,     "AccLuminiteCoin"},                // 71
    {accessory, "ravager",          "butcherGauntlets",   18,    "AccButcherGauntlets",  3200},     // 72
    {accessory, "angelHand",        "angelHand",          1,     "AccAngelHand"},                   // 73
    {accessory, "demon",            "contract:Glory",     8,     "AccContractGlory",     15000},    // 74
    {accessory, "titaniumBangle",   "titaniumBangle",     1,     "AccTitaniumBangle",    2000},     // 75
    {accessory, "soldierSoul",      "soldierSoul",        1,     "AccSoldierSoul",       9900},     // 76
    {accessory, "healerSoul",       "healerSoul",         1,     "AccHealerSoul",        9900},     // 77
    {accessory, "templarSoul",      "templarSoul",        1,     "AccTemplarSoul",       9900},     // 78
    {accessory, "wretchSoul",       "wretchSoul",         1,     "AccWretchSoul",        9900},     // 79
    {accessory, "knight",           "templarBracer",      10,    "AccTemplarBracer"},               // 80
    {accessory, "magus",            "forestStone",        8,     "AccForestStone",       1500},     // 81
    {accessory, "devilEye",         "devilEye",           1,     "AccDevilEye"},                    // 82
    {weapon,    "TheHeadsman",      "",                   saved, "MenuTheHeadsman"},                // 83
    {accessory, "cleric",           "oceanStone",         3,     "AccOceanStone",        1500},     // 84
    {accessory, "defender",         "pikemansHelm",       6,     "AccPikemansHelm",      1500},     // 85
    {accessory, "evilSkull",        "evilSkull",          1,     "AccEvilSkull"},                   // 86
    {weapon,    "Netherwhere",      "",                   saved, "MenuNetherwhere"},                // 87
    {weapon,    "Egg",              "",                   saved, "MenuEgg"},                        // 88
    {accessory, "voodooCharm",      "voodooCharm",        1,     "AccVoodooCharm"},                 // 89
    {weapon,    "LongLiveTheQueen", "",                   1,     "MenuLLTQ"},                       // 90
    {weapon,    "Treason",          "",                   1,     "MenuTreason"},                    // 91
    {weapon,    "Betrayal",         "",                   1,     "MenuBetrayal"},                   // 92
    {weapon,    "LucentRod",        "",                   1,     "MenuLucentRod"},                  // 93
    {weapon,    "DarkValkyrie",     "",                   1,     "MenuDarkValkyrie"},               // 94
    {weapon,    "LeftoverFang",     "",                   1,     "MenuLeftoverFang"},               // 95
    {weapon,    "NarganaTheWraith", "",                   1,     "MenuNargana"},                    // 96
    {accessory, "executioner",      "nightScarf",         20,    "AccNightScarf"},                  // 97
    {accessory, "euphratesFist",    "euphratesFist",      1,     "AccEuphratesFist"},               // 98
    {accessory, "platosHeart",      "platosHeart",        1,     "AccPlatosHeart"},                 // 99
    {accessory, "zorayasWill",      "zorayasWill",        1,     "AccZorayasWill"},                 // 100
    {accessory, "necromancer",      "copperBracelet",     1,     "AccCopperBracelet"},              // 101
    {accessory, "boneCrown",        "boneCrown",          1,     "AccCrown"},                       // 102
    {accessory, "spiritRing",       "spiritRing",         1,     "AccSpiritRing"},                  // 103
    {weapon,    "Knife",            "",                   saved, "MenuKnife"},                      // 104
    {weapon,    "Cane",             "",                   saved, "MenuCane"},                       // 105
    {weapon,    "Stick",            "",                   saved, "MenuStick"},                      // 106
    {weapon,    "Beaumont",         "",                   saved, "MenuBeaumont"},                   // 107
};
// clang-format on

}  // namespace

// Leaves type, family and level as they are and can be repeated freely once the level is set. A
// Sword record set to level 3 becomes stockade, with 31 power, 15 defense, a maximum level of 4,
// and a next upgrade at 3700 money and 5 quicksilver.
void EquipClass::equipSetHandler() {
    if (isWeapon()) {
        // Also replaces `equipName`, so code that must recognise a weapon across upgrades has to
        // go by `equipFamily`. Materials and the money bonus are not written and stay as the
        // record had them, which is zero from `makeEquipment`.
        deriveWeapon(*this);
    } else {
        // Leaves `equipName` alone, since it is the accessory's identity. The maximum level,
        // quicksilver cost and sound are not written either and keep their defaults in records
        // from `makeEquipment`.
        deriveAccessory(*this);
    }
}

// Each call builds a new, independent list. Whoever keeps a pointer or reference to a record
// relies on the vector not growing afterwards, because growth may move the records.
std::vector<EquipClass> makeEquipment() {
    std::vector<EquipClass> items;
    // No row is skipped or sorted, which is what makes the index in the result the item's id: 12
    // is yarnBall, 60 the DemonPrince weapon.
    for (const Item& row : kItems) {
        // Designated initializers must follow the order in which `EquipClass` declares its
        // members, so reordering them there means reordering them here. `levelIsSaved` is stored
        // as a flag because `equipLevel` stops being 0 once a level is set and could then no
        // longer tell these weapons from the rest.
        EquipClass item{.equipType = row.type,
                        .equipFamily = row.family,
                        .equipName = row.name,
                        .equipLevel = row.level,
                        .equipMenuMC = row.icon,
                        .baseCost = row.baseCost,
                        .levelIsSaved = row.level == saved};
        // Weapons marked `saved` are passed over: at level 0 the unsigned `level - 1` in a
        // weapon's costs would wrap round to a huge number. The seven weapons listed at level 1
        // are derived at once, so LucentRod leaves here with its name, 30 mind, 7 clarity and 1
        // speed.
        if (!item.levelIsSaved) item.equipSetHandler();
        // Comes after the derivation, because the vector stores a copy and later changes to `item`
        // would not reach it.
        items.push_back(item);
    }
    return items;
}

}  // namespace rudi
