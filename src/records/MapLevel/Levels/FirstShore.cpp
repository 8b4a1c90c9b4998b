/*
 * Describes five levels as plain data: floors, monsters, chests and people, with the shorthand of
 * the level tables. One function builds each level, and `firstShore` gathers them for the list of
 * all levels. Rows are filled by position, so a column can be left out only at a row's end, where
 * the field's default applies. A floor's place in its list is its number, so inserting one
 * renumbers those after it. Chest ids reach beyond a level: two chests with the same id share one
 * opened flag.
 */
#include "records/MapLevel/LevelTables.h"

namespace rudi::level_tables {
namespace {

// clang-format off

// Forest
LevelDefinition forest() {
    // The first floor has no arrival from below and the last none from above, which `{}` marks. In
    // the chest rows, `item(1, 4, 6)` is the child `treasure1` holding entry 4 of `allEquipArray`
    // under flag 6, and `money(3, 350, 8)` is `treasure3` with 350 coins under flag 8. Changing
    // flag 94 or 1 here would part a chest from its twin on the barge. The monster rows give no
    // floors, so they hold on all four. Slots 6 and 7 escort the giant fly, slots 3 and 4 the
    // giant beetle.
    return {
        .levelName = "forest",
        .theme = kTheme3,
        .floors = {
            {"forestCave",         "BGFORESTCAVE", 15,  0, "BGCFOREST1", "witchKey",   false, at(1560, 630), {}},
            {"forestCoastline",    "BGFOREST0",    35, 10, "BGCFOREST1", "",           false, at(894, 198),  at(2050, 1650)},
            {"deepForest",         "BGFOREST1",    29,  8, "BGCFOREST1", "forestKey1", true,  at(2115, 175), at(875, 1700)},
            {"forestInnerSanctum", "BGFOREST2",     6,  0, "BGCFOREST1", "",           false, {},            at(-255, 440)},
        },
        .monsters = {
            {levelMob1,  "bug",            "melee",        "Spider1",             6},
            {levelMob2,  "beetle",         "physicalTank", "HornedBeetle1",       6},
            {levelMob3,  "beetle",         "toughGold",    "JaggedBeetle1",       6},
            {levelMob4,  "beast",          "hybrid1",      "FeralFly1",           6},
            {levelMob5,  "bug",            "melee",        "Spider1",             6},
            {levelMob6,  "beast",          "hybrid1",      "FeralFly1",           6},
            {levelMob7,  "bug",            "melee",        "Spider1",             6},
            {levelBoss1, "chimericInsect", "",             "BossChimericInsect1", 9},
            {levelBoss2, "giantFeralFly",  "hybridBoss",   "BossFeralFly1",       8},
            {levelBoss3, "giantSpider",    "speedyBoss",   "BossSpider1",         8},
            {levelBoss4, "giantBeetle",    "physicalBoss", "BossBeetle1",         8},
        },
        .chests = {
            item(1, 4, 6),    // Axe
            item(2, 10, 7),   // Stave
            money(3, 350, 8),
            money(4, 395, 9),
            item(5, 54, 94),  // copperBracer, the same chest as on the broken barge
            item(6, 3, 1),    // Dagger, the same chest as on the prison barge
        },
        .people = {
            nurse(2), checkpointKeeper(2), saveKeeper(2),
            {"npc1", "PortraitNPCSP", 3, "npc1"},
        },
    };
}

// Village
LevelDefinition village() {
    // A town without fights: enemy counts are 0, battle backgrounds are empty, and the omitted
    // monsters and chests become empty lists. Arrival points depend on direction: the party enters
    // the inn at (540, 377) from the square, floor 0, and at (145, 205) when coming down from
    // floor 2.
    return {
        .levelName = "village",
        .theme = kTheme6,
        .floors = {
            {"villageSquare",         "BGVILLAGE0", 18, 0, "", "", true, at(505, 345), {}},
            {"villageInn",            "BGVILLAGE1", 11, 0, "", "", true, at(145, 205), at(540, 377)},
            {"villageInnSecondFloor", "BGVILLAGE2",  4, 0, "", "", true, {},           at(104, 331)},
        },
        .people = {
            nurse(2), checkpointKeeper(5),
            {"npc1", "PortraitNPC5", 5, "npc1"},
            {"npc2", "PortraitBaker", 2, "npc2"},
            {"npc3", "PortraitNPC1", 2, "npc3"},
            {"npc4", "PortraitCourtier", 3, "npc4"},
            {"npc5", "PortraitRegular", 2, "npc5"},
            {"npc6", "PortraitKnitter", 2, "npc6"},
        },
    };
}

// Murky Swamp
LevelDefinition swamp() {
    // Slots 6 and 7 hold the same slug at level 13 because they escort `mamaSlug` in `levelBoss2`;
    // the random slug in slot 3 is level 10. Slots for bosses 3 and 4 have no row, so code that
    // looks up a slot must allow for its absence. Chest ids are not consecutive (10, 97, 12, 13),
    // so take them from the rows rather than counting on from the first.
    return {
        .levelName = "swamp",
        .theme = kTheme1,
        .floors = {
            {"swampEntrance",   "BGSWAMP0", 17, 6, "BGCswamp", "",         false, at(866, 258),  {}},
            {"swampMaze",       "BGSWAMP1", 22, 7, "BGCswamp", "witchKey", false, at(1337, 289), at(565, 178)},
            {"windingSwamp",    "BGSWAMP2", 19, 6, "BGCswamp", "",         false, at(1259, 532), at(187, 538)},
            {"heartOfTheSwamp", "BGSWAMP3",  7, 5, "BGCswamp", "",         false, {},            at(205, 132)},
        },
        .monsters = {
            {levelMob1,        "slime",      "goopy",        "Blob1",          9},
            {levelMob2,        "ghost",      "ethereal2",    "Spirit1",        9},
            {levelMob3,        "slug",       "hybrid1",      "Slug1",         10},
            {levelMob4,        "ghost",      "ethereal2",    "Spirit1",        9},
            {levelMob5,        "undead",     "melee",        "ThugSkeleton1", 10},
            {levelMob6,        "slug",       "bossMiniSlug", "Slug1",         13},
            {levelMob7,        "slug",       "bossMiniSlug", "Slug1",         13},
            {levelBoss1,       "voodoo1",    "miniBoss1",    "VoodooThug1",   16},
            {levelBoss2,       "mamaSlug",   "",             "BossMamaSlug",  13},
            {levelSpecialMob1, "megaSlime1", "slimeTough",   "MegaBlob1",     12},
        },
        .chests = {
            item(1, 5, 10),    // Staff
            item(2, 106, 97),  // Stick
            money(3, 545, 12),
            money(4, 700, 13),
        },
        .people = {
            nurse(2), checkpointKeeper(4), saveKeeper(2),
            {"npc1", "PortraitNPCSP",    3, "npc1"},
            {"npc2", "PortraitNPCSP",    2, "npc2"},
            {"npc3", "PortraitSoldier1", 2, "npc3"},
        },
    };
}

// The Grotto
LevelDefinition grotto() {
    // Floor numbers come from the order of the rows, not from the clip names: floor 2 uses
    // `BGGROTTO3` and floor 3 uses `BGGROTTO4`. The last room has no name, so it cannot be told
    // apart by a floor name as the others are; its number, 4, still identifies it within the
    // level. The locked door is on floor 3, and (80, 675) is where the party arrives there when it
    // comes back down from that room.
    return {
        .levelName = "grotto",
        .theme = kTheme7,
        .floors = {
            {"grottoEntrance",   "BGGROTTO0",   8,  0, "BGCFOREST1", "",                 false, at(840, 455),  {}},
            {"grottoCaveMaze",   "BGGROTTO1",  31, 10, "BGCgrotto",  "",                 false, at(664, 200),  at(192, 1015)},
            {"grottoSunkenShip", "BGGROTTO3",  13,  7, "BGCgrotto",  "",                 false, at(1550, 766), at(186, 930)},
            {"grottoBillsPlace", "BGGROTTO4",  15,  0, "BGCbarge1",  "secretGrottoKey1", false, at(80, 675),   at(1170, 332)},
            {"",                 "BGGROTTOSR",  9,  0, "BGCgrotto",  "",                 false, {},            at(50, 160)},
        },
        .monsters = {
            {levelMob1,        "thug",         "melee",        "Bandit1",        15},
            {levelMob2,        "thug",         "hybrid1",      "Bandit2",        15},
            {levelMob3,        "bigSoldier",   "tough",        "BigThug1",       15},
            {levelMob4,        "bug",          "physicalTank", "Scorpion1",      15},
            {levelMob5,        "thug",         "melee",        "Bandit1",        15},
            {levelMob6,        "thug",         "melee",        "Bandit1",        15},
            {levelMob7,        "thug",         "melee",        "Bandit1",        15},
            {levelBoss1,       "Billix",       "",             "BillixMob1",     18},
            {levelBoss2,       "bigThugGuard", "melee",        "BigThug2",       16},
            {levelSpecialBoss, "voodoo2",      "miniBoss2",    "VoodooSoldier1", 22},
        },
        .chests = {
            item(1, 11, 14),  // Spear
            item(2, 34, 15),  // contract:Peace
            money(3, 800, 16),
            money(4, 750, 17),
            item(5, 90, 95),  // LongLiveTheQueen
        },
        .people = {
            nurse(4), checkpointKeeper(2), saveKeeper(2),
            {"npc1", "PortraitNPCSP", 2, "npc1"},
        },
    };
}

// Seaside
LevelDefinition seaside() {
    // Each townsperson has two rows for the same child, split at chapter 7: `before(7)` covers 0
    // to 6 and `from(7)` covers 7 onwards, so exactly one row holds in any chapter from 0 up. Move
    // both bounds together, or a chapter gets two rows or none. The line count belongs to the row:
    // `npc7` has 1 line in chapter 6 and 3 in chapter 7. In the chest rows, equipment id 0 is a
    // real item, the Sword; only an empty `equipId` means money.
    return {
        .levelName = "seaside",
        .theme = kTheme6,
        .floors = {
            {"seasideMain",    "BGSEASIDE1", 26, 0, "", "seasideShipTicket", true, at(958, 780), {}},
            {"seasideFishery", "BGSEASIDE2", 13, 0, "", "",                  true, {},           at(525, 435)},
        },
        .chests = {
            unplaced(item(1, 0, 0)),  // Sword
            unplaced(item(2, 0, 0)),  // Sword
            unplaced(money(3, 2000, 0)),
            unplaced(money(4, 2000, 0)),
        },
        .people = {
            nurse(2), checkpointKeeper(2), saveKeeper(2),
            {"npc1", "PortraitDocker",  1, "npc1",       before(7)},
            {"npc1", "PortraitDocker",  1, "npc1.later", from(7)},
            {"npc2", "PortraitAngler",  1, "npc2",       before(7)},
            {"npc2", "PortraitAngler",  1, "npc2.later", from(7)},
            {"npc3", "PortraitGrandad", 1, "npc3",       before(7)},
            {"npc3", "PortraitGrandad", 2, "npc3.later", from(7)},
            {"npc4", "PortraitCook",    1, "npc4",       before(7)},
            {"npc4", "PortraitCook",    2, "npc4.later", from(7)},
            {"npc5", "PortraitGrocer",  1, "npc5",       before(7)},
            {"npc5", "PortraitGrocer",  2, "npc5.later", from(7)},
            {"npc6", "PortraitLad",     1, "npc6",       before(7)},
            {"npc6", "PortraitLad",     2, "npc6.later", from(7)},
            {"npc7", "PortraitCaptain", 1, "npc7",       before(7)},
            {"npc7", "PortraitCaptain", 3, "npc7.later", from(7)},
        },
    };
}

// clang-format on

}  // namespace

// The level functions are local to this file, so a new level joins the game's list only once it is
// called here. The order here is the order within the region, which decides the first match in a
// search by name.
std::vector<LevelDefinition> firstShore() {
    return {forest(), village(), swamp(), grotto(), seaside()};
}

}  // namespace rudi::level_tables
