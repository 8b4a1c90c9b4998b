/*
 * Supplies the data for nine levels, from floors and monsters to chests and people, and returns it
 * as one vector from northernLands(). Each level has a private builder that fills a
 * LevelDefinition from literals and small helpers such as at(), item() and before(); the builders
 * don't call each other or keep state. Some monster and people rows carry a condition and come in
 * pairs for the same slot or person, so one level can hold two line-ups. The levels do depend on
 * each other in their last chest numbers, which run from 26 to 63 in list order.
 */
#include "records/MapLevel/LevelTables.h"

namespace rudi::level_tables {
namespace {

// clang-format off

// Clifftown
LevelDefinition clifftown() {
    // Each npc has two rows under the same first string, one with before(12) and one with
    // from(12), and the second row switches the last string to its .later form. Keep both rows and
    // give both the same number: with 12 in one and 13 in the other, the two conditions would no
    // longer meet at one point. The number after the portrait belongs to the row and not to the
    // person, as npc4 has 3 in its first row and 2 in its later one. The two unplaced chests still
    // hold 26 and 27, so the money rows go on with 28 and 29.
    return {
        .levelName = "clifftown",
        .theme = kTheme6,
        .floors = {
            {"clifftownMain", "BGCLIFFTOWN1", 18, 0, "BGCMOUNTAIN1", "", true, at(166, -223), {}},
            {"clifftownPeak", "BGCLIFFTOWN2", 15, 0, "BGCMOUNTAIN1", "", true, {},            at(145, 635)},
        },
        .monsters = {
            {levelMob6,  "soldier",         "tough",    "Soldier2",    19},
            {levelMob7,  "soldier",         "melee",    "Soldier1",    19},
            {levelBoss2, "cutsceneSoldier", "bigTough", "SoldierBig1", 21},
        },
        .chests = {
            unplaced(item(1, 0, 26)),  // Sword
            unplaced(item(2, 0, 27)),  // Sword
            money(3, 50, 28),
            money(4, 100, 29),
        },
        .people = {
            nurse(2), checkpointKeeper(2), saveKeeper(2),
            {"npc1", "PortraitNPC8",    1, "npc1",       before(12)},
            {"npc1", "PortraitNPC8",    1, "npc1.later", from(12)},
            {"npc2", "PortraitNPC6",    1, "npc2",       before(12)},
            {"npc2", "PortraitNPC6",    1, "npc2.later", from(12)},
            {"npc3", "PortraitPorter",  1, "npc3",       before(12)},
            {"npc3", "PortraitPorter",  1, "npc3.later", from(12)},
            {"npc4", "PortraitReader",  3, "npc4",       before(12)},
            {"npc4", "PortraitReader",  2, "npc4.later", from(12)},
            {"npc5", "PortraitLady",    2, "npc5",       before(12)},
            {"npc5", "PortraitLady",    2, "npc5.later", from(12)},
            {"npc6", "PortraitKipper",  2, "npc6",       before(12)},
            {"npc6", "PortraitKipper",  2, "npc6.later", from(12)},
            {"npc7", "PortraitOldSalt", 2, "npc7",       before(12)},
            {"npc7", "PortraitOldSalt", 2, "npc7.later", from(12)},
        },
    };
}

// Dark Riverbank
LevelDefinition riverbank() {
    // The five floors show how the positions pair up: riverbankCave has only the first of the two,
    // darkRiverbank only the second, and the three floors between them have both, which gives four
    // of each. Moving a floor to either end means moving its empty position too. The final number
    // of a monster row is set by hand and can't be worked out from its neighbours: spiritPrincess
    // has 99 while the other rows lie between 21 and 36. This builder adds no default people, so
    // leaving out saveKeeper() means the returned list has no such entry.
    return {
        .levelName = "riverbank",
        .theme = kTheme3,
        .floors = {
            {"riverbankCave",      "BGRIVERCAVE",  14, 0, "BGCKEEPERSGATE", "kingsKey", false, at(1600, 650), {}},
            {"riverbankEnd",       "BGRIVERBANK0", 33, 8, "BGCRIVERBANK2",  "",         false, at(1700, 475), at(1350, 1400)},
            {"riverbankWaterfall", "BGRIVERBANK1", 16, 4, "BGCRIVERBANK2",  "",         false, at(760, 1600), at(350, 330)},
            {"riverbankPool",      "BGRIVERBANK2", 19, 5, "BGCRIVERBANK2",  "",         false, at(1240, 750), at(570, 275)},
            {"darkRiverbank",      "BGRIVERBANK3", 12, 0, "BGCRIVERBANK1",  "",         false, {},            at(450, 825)},
        },
        .monsters = {
            {levelMob1,        "bug",            "caster2",    "Snail1",            22},
            {levelMob2,        "beast",          "melee",      "Wolf1",             21},
            {levelMob3,        "undead",         "hybridDark", "SkullSoldier1",     21},
            {levelMob4,        "bug",            "caster1",    "Snail1",            21},
            {levelMob5,        "bug",            "hybrid2",    "FeralFly1",         22},
            {levelMob6,        "ghostMinion",    "ethereal2",  "Spirit1",           22},
            {levelMob7,        "ghostMinion",    "ethereal2",  "Spirit1",           22},
            {levelBoss1,       "spiritPrincess", "",           "Seraphim1",         99},
            {levelBoss2,       "riverGuardian",  "",           "BossRiverGuardian", 25},
            {levelSpecialMob1, "riverSpider",    "",           "BossSpider1",       22},
            {levelSpecialBoss, "fatSpirit3",     "",           "GiantSpirit3",      36},
        },
        .chests = {
            item(1, 41, 30),  // darkPendant
            item(2, 17, 31),  // lizardFoot
            money(3, 2700, 32),
            money(4, 3400, 33),
        },
        .people = {
            nurse(3), checkpointKeeper(2),
            {"npc1", "PortraitNPCSP", 2, "npc1"},
        },
    };
}

// Monstertown
LevelDefinition monsterTown() {
    // Settings such as the true or false flag belong to a floor and not to the level: the first
    // two floors have true and darkAbyss has false. The abyssKey string likewise stands on the row
    // of monsterTown and not on that of darkAbyss, so look at the neighbouring rows before moving
    // a key. The people rows have no condition, unlike the pairs in clifftown(), so one row per
    // npc is enough. Numbers needn't rise down a table either, as the two money chests hold 39500
    // and then 29950.
    return {
        .levelName = "monsterTown",
        .theme = kTheme7,
        .floors = {
            {"monsterTownInterior", "BGROOM1",        10,  0, "BGCMONSTERTOWN", "",         true,  at(400, 600), {}},
            {"monsterTown",         "BGMONSTERTOWN1", 24,  0, "BGCMONSTERTOWN", "abyssKey", true,  at(975, 250), at(612, 598)},
            {"darkAbyss",           "BGDARKABYSS1",   33, 14, "BGCABYSS",       "",         false, {},           at(930, 0)},
        },
        .monsters = {
            {levelMob1,  "beast",      "tough",     "Balrog1",        74},
            {levelMob2,  "undead",     "melee",     "ShadowSoldier1", 72},
            {levelMob3,  "undead",     "hybrid2",   "ShadowSoldier1", 73},
            {levelMob4,  "beast",      "hybrid4",   "Balrog1",        73},
            {levelMob5,  "ghostBlack", "ethereal3", "Spirit3",        74},
            {levelMob6,  "ghostBlack", "ethereal3", "Spirit3",        72},
            {levelMob7,  "ghostBlack", "ethereal3", "Spirit3",        72},
            {levelBoss1, "cuddles",    "",          "BossCuddles",    24},
            {levelBoss2, "shade",      "",          "BossShade1",     78},
        },
        .chests = {
            item(1, 46, 34),  // grace:Dragon
            item(2, 87, 35),  // Netherwhere
            money(3, 39500, 36),
            money(4, 29950, 37),
        },
        .people = {
            nurse(2), checkpointKeeper(5),
            {"npc1", "PortraitLamplighter", 3, "npc1"},
            {"npc2", "PortraitNPCM4", 2, "npc2"},
            {"npc3", "PortraitNPCM1", 1, "npc3"},
            {"npc4", "PortraitNPCM3", 2, "npc4"},
            {"npc5", "PortraitHerald", 2, "npc5"},
            {"npc6", "PortraitRatWife", 2, "npc6"},
            {"npc7", "PortraitGardener", 2, "npc7"},
        },
    };
}

// Mountain Pass
LevelDefinition mountainPass() {
    // The boss rows use levelBoss1 and levelBoss3 with no levelBoss2 between them. Don't close the
    // gap to make the list look tidy, because that would put ozDragon in a different slot. Both
    // npc rows use the same portrait, so only the first string tells the two people apart, and it
    // has to stay unique among rows that carry no condition. levelMob4 repeats levelMob1 and
    // levelMob5 repeats levelMob2, so a change meant for both twins must be made twice.
    return {
        .levelName = "mountainPass",
        .theme = kTheme3,
        .floors = {
            {"windingMountainPath", "BGMOUNTAIN0",    20, 5, "BGCMOUNTAIN1", "", false, at(1150, 365), {}},
            {"mountainLedge",       "BGMOUNTAIN1",    26, 4, "BGCMOUNTAIN1", "", false, at(840, 725),  at(1450, 1535)},
            {"mountainFrostCave",   "BGMOUNTAIN2",    22, 5, "BGCMOUNTAIN2", "", false, at(590, -120), at(175, 775)},
            {"mountainCaveTop",     "BGMOUNTAIN3",    16, 0, "BGCMOUNTAIN2", "", false, at(-130, 220), at(-315, 700)},
            {"dragonsPeak",         "BGMOUNTAINPEAK", 15, 0, "BGCMOUNTAIN3", "", false, {},            at(390, 630)},
        },
        .monsters = {
            {levelMob1,        "beast",     "melee",       "Wolf2",          23},
            {levelMob2,        "ghost",     "etherealIce", "Spirit1",        23},
            {levelMob3,        "slime",     "goopy2",      "Blob2",          24},
            {levelMob4,        "beast",     "melee",       "Wolf2",          23},
            {levelMob5,        "ghost",     "etherealIce", "Spirit1",        23},
            {levelBoss1,       "iceGigant", "",            "BossIceGigant1", 28},
            {levelBoss3,       "ozDragon",  "",            "BossOzDragon",   50},
            {levelSpecialMob1, "yeti",      "",            "Yeti1",          26},
        },
        .chests = {
            item(1, 75, 38),  // titaniumBangle
            item(2, 80, 39),  // templarBracer
            money(3, 4750, 40),
            money(4, 3900, 41),
        },
        .people = {
            nurse(3), checkpointKeeper(4), saveKeeper(2),
            {"npc1", "PortraitNPCSP", 1, "npc1"},
            {"npc2", "PortraitNPCSP", 2, "npc2"},
        },
    };
}

// Hero's Cabin
LevelDefinition mountainCabin() {
    // Slots levelMob1 to levelMob5 appear twice, once with before(3) and once with only(3), so a
    // slot alone doesn't identify a row here; the condition is part of the key. For levelMob4 that
    // means bigThugGuard with 30 in one set and beast with 68 in the other. levelMob6, levelMob7
    // and levelBoss2 have a single row without a condition. This level has five chests where most
    // have four, so it uses 42 to 46 and prison() starts at 47. BasementKey1 begins with a
    // capital, and an exact string comparison would treat another spelling as a different key.
    return {
        .levelName = "mountainCabin",
        .theme = kTheme1,
        .floors = {
            {"cabinOutside",        "BGMOUNTAINCABIN",         12,  0, "BGCBASEMENT1", "",             true,  at(1200, 915),  {}},
            {"cabinInterior",       "BGMOUNTAINCABININSIDE",   11,  0, "BGCBASEMENT1", "BasementKey1", true,  at(55, 570),    at(675, 450)},
            {"cabinBasement",       "BGMOUNTAINCABINBASEMENT", 26,  9, "BGCBASEMENT1", "",             false, at(-450, 1100), at(1242, 430)},
            {"cabinBasementOfDoom", "BGMOUNTAINCABINCAVE1",    37, 10, "BGCBASEMENT1", "",             false, {},             at(400, 475)},
        },
        .monsters = {
            {levelMob1,  "undead",       "caster4",     "Soldier6",      30, before(3)},
            {levelMob2,  "undead",       "tough",       "SkullSoldier1", 30, before(3)},
            {levelMob3,  "undead",       "hybrid1",     "SkullSoldier1", 30, before(3)},
            {levelMob4,  "bigThugGuard", "toughGold",   "SoldierBig1",   30, before(3)},
            {levelMob5,  "undead",       "hybrid4",     "ThugSkeleton1", 30, before(3)},
            {levelMob1,  "beast",        "melee",       "SpiderBitch1",  67, only(3)},
            {levelMob2,  "soldier",      "toughGold",   "SkullSoldier1", 66, only(3)},
            {levelMob3,  "undead",       "hybrid5",     "Prisoner1",     68, only(3)},
            {levelMob4,  "beast",        "melee",       "SpiderBitch1",  68, only(3)},
            {levelMob5,  "undead",       "hybridDark",  "Prisoner1",     66, only(3)},
            {levelMob6,  "dragonClaw3",  "casterClaw2", "CreeperClaw1",  65},
            {levelMob7,  "dragonClaw3",  "casterClaw1", "CreeperClaw1",  65},
            {levelBoss2, "creeper",      "",            "BossCreeper",   70},
        },
        .chests = {
            item(1, 48, 42),  // grace:Tadpole
            item(2, 73, 43),  // angelHand
            money(3, 15200, 44),
            money(4, 17650, 45),
            item(5, 92, 46),  // Betrayal
        },
        .people = {
            nurse(2), checkpointKeeper(2), saveKeeper(2),
            {"npc1", "PortraitNPCSP", 2, "npc1"},
        },
    };
}

// The Lockbox
LevelDefinition prison() {
    // prisonBridge1 and prisonBridge2 are equal in everything but the name: same background, same
    // numbers, same two positions. Both rows are needed because the list has one entry for each
    // place in the chain, with prisonMainFloor between the bridges, and the name is all that tells
    // them apart. A change to the look or layout of the bridge has to be made in both rows.
    // Soldier5 appears with caster1, healer1 and hybrid3, so that string is no guide to how a
    // soldier row is set up.
    return {
        .levelName = "prison",
        .theme = kTheme1,
        .floors = {
            {"prisonHoldingCells", "BGPRISON1",      14, 3, "BGCPRISON",       "witchKey",   true,  at(908, 358),  {}},
            {"prisonBridge1",      "BGPRISONBRIDGE",  2, 2, "BGCPRISONBRIDGE", "",           false, at(845, 200),  at(-96, 200)},
            {"prisonMainFloor",    "BGPRISON2",      31, 7, "BGCPRISON",       "prisonKey1", false, at(1000, 480), at(-650, -160)},
            {"prisonBridge2",      "BGPRISONBRIDGE",  2, 2, "BGCPRISONBRIDGE", "",           false, at(845, 200),  at(-96, 200)},
            {"prisonOffice",       "BGPRISON3",      19, 6, "BGCPRISON",       "prisonKey2", false, {},            at(1012, 164)},
        },
        .monsters = {
            {levelMob1,        "soldier",         "hybrid3",    "Soldier1",        20},
            {levelMob2,        "soldier",         "tough",      "Soldier2",        20},
            {levelMob3,        "soldier",         "caster1",    "Soldier5",        19},
            {levelMob4,        "bigSoldier",      "bigTough",   "SoldierBig1",     19},
            {levelMob5,        "soldier",         "hybridDark", "Soldier1",        20},
            {levelMob6,        "soldier",         "healer1",    "Soldier5",        22},
            {levelMob7,        "soldier",         "hybrid3",    "Soldier5",        22},
            {levelBoss1,       "bossExecutioner", "",           "BossExecutioner", 23},
            {levelBoss2,       "warden",          "",           "BossWarden1",     25},
            {levelSpecialBoss, "fatSpirit1",      "",           "GiantSpirit1",    37},
        },
        .chests = {
            item(1, 28, 47),  // steelHelm
            item(2, 83, 48),  // TheHeadsman
            money(3, 3400, 49),
            money(4, 4800, 50),
        },
        .people = {
            nurse(2), checkpointKeeper(2), saveKeeper(2),
            {"npc1", "PortraitNPCSP", 2, "npc1"},
        },
    };
}

// Sewer Passage
LevelDefinition sewers() {
    // ThugMutant1 is used by five rows: levelMob1, levelMob5, levelMob6, levelMob7 and the boss
    // megaMutant. Replacing that string for one of them leaves the others as they are, so check
    // which slots a change is meant for. The final numbers differ as well, with 22 for the first
    // two, 28 for the next two and 29 for the boss. The deepSewerKey string sits on sewerMaze, two
    // rows below deepSewers, so a floor can't be matched to a key by name.
    return {
        .levelName = "sewers",
        .theme = kTheme7,
        .floors = {
            {"deepSewers",    "BGSEWERS0", 18, 7, "BGCSEWERS", "",             false, at(835, 82),   {}},
            {"sewerWaterway", "BGSEWERS1", 27, 8, "BGCSEWERS", "",             false, at(900, 1350), at(110, 1310)},
            {"sewerMaze",     "BGSEWERS2", 30, 8, "BGCSEWERS", "deepSewerKey", false, at(990, 1670), at(800, 400)},
            {"sewerRoom",     "BGSEWERS3",  6, 0, "BGCSEWERS", "",             false, {},            at(90, 200)},
        },
        .monsters = {
            {levelMob1,        "thug",        "hybrid2",     "ThugMutant1",     22},
            {levelMob2,        "ghostPurple", "etherealAir", "Spirit2",         22},
            {levelMob3,        "slime",       "goopy2",      "Blob1",           22},
            {levelMob4,        "slime",       "goopy",       "Blob2",           22},
            {levelMob5,        "thug",        "hybrid1",     "ThugMutant1",     22},
            {levelMob6,        "thug",        "healer2",     "ThugMutant1",     28},
            {levelMob7,        "thug",        "healer2",     "ThugMutant1",     28},
            {levelBoss1,       "croctoWhale", "",            "BossCroctoWhale", 26},
            {levelBoss2,       "megaMutant",  "hybridDark",  "ThugMutant1",     29},
            {levelSpecialMob1, "megaSlime1",  "slimeTough",  "MegaBlob1",       24},
            {levelSpecialBoss, "vile",        "",            "BossVile",        65},
        },
        .chests = {
            item(1, 82, 51),  // devilEye
            item(2, 18, 52),  // toadFoot
            money(3, 6400, 53),
            money(4, 5100, 54),
        },
        .people = {
            nurse(2), checkpointKeeper(2), saveKeeper(2),
        },
    };
}

// Mesa Valley
LevelDefinition mesaValley() {
    // The 17 monster rows are eight with before(2), seven with only(2) and two without a
    // condition. The sets don't mirror each other: levelSpecialMob1 has a row in the first set but
    // none in the second, where giantWorm stands under levelMob4. The people switch on 19 and the
    // monsters on 2, so the two changes are set separately and editing one doesn't move the other.
    // In the npc pairs the number after the portrait may change along with the text, as for npc3,
    // which goes from 2 to 4. The fifth chest takes 59, so checkpoint() begins at 60.
    return {
        .levelName = "mesaValley",
        .theme = kTheme1,
        .floors = {
            {"lowLevelCave",   "BGCAVE2",       42, 17, "BGCSANDCAVE1", "",            false, at(-1200, -984), {}},
            {"mesaValleyTown", "BGMESAVALLEY1", 35,  0, "BGCSANDCAVE1", "sandCaveKey", true,  at(725, 190),    at(275, -80)},
            {"cave",           "BGCAVE1",       40, 15, "BGCSANDCAVE1", "",            false, {},              at(760, -355)},
        },
        .monsters = {
            {levelMob1,        "thug",       "tough",     "Thug2v2",       29, before(2)},
            {levelMob2,        "thug",       "bigTough",  "Thug1v2",       28, before(2)},
            {levelMob3,        "thug",       "hybrid2",   "Thug3v2",       30, before(2)},
            {levelMob4,        "bug",        "caster1",   "BossFeralFly1", 30, before(2)},
            {levelMob5,        "bug",        "toughGold", "JaggedBeetle1", 28, before(2)},
            {levelMob6,        "bug",        "caster1",   "BossFeralFly1", 28, before(2)},
            {levelMob7,        "bug",        "caster4",   "BossFeralFly1", 28, before(2)},
            {levelSpecialMob1, "giantWorm",  "",          "SandWorm1",     34, before(2)},
            {levelMob1,        "bug",        "tough",     "Scorpion2",     83, only(2)},
            {levelMob2,        "undead",     "hybrid4",   "Soldier7",      80, only(2)},
            {levelMob3,        "undead",     "hybrid2",   "Soldier7",      81, only(2)},
            {levelMob4,        "giantWorm",  "",          "SandWorm1",     81, only(2)},
            {levelMob5,        "bug",        "tough",     "Scorpion2",     82, only(2)},
            {levelMob6,        "sandWorm",   "",          "SandWorm1",     85, only(2)},
            {levelMob7,        "bug",        "tough",     "Scorpion2",     85, only(2)},
            {levelBoss1,       "theBeast",   "",          "BossBeast1",    85},
            {levelSpecialBoss, "undeadBoss", "",          "Soldier7",      31},
        },
        .chests = {
            item(1, 94, 55),  // DarkValkyrie
            item(2, 42, 56),  // godRing
            money(3, 45000, 57),
            money(4, 51500, 58),
            item(5, 91, 59),  // Treason
        },
        .people = {
            nurse(2), checkpointKeeper(2), saveKeeper(2),
            {"npc1", "PortraitGreeter",  2, "npc1",       before(19)},
            {"npc1", "PortraitGreeter",  2, "npc1.later", from(19)},
            {"npc2", "PortraitFarmhand", 2, "npc2",       before(19)},
            {"npc2", "PortraitFarmhand", 3, "npc2.later", from(19)},
            {"npc3", "PortraitNPC11",    2, "npc3",       before(19)},
            {"npc3", "PortraitNPC11",    4, "npc3.later", from(19)},
            {"npc4", "PortraitLookout",  3, "npc4",       before(19)},
            {"npc4", "PortraitLookout",  3, "npc4.later", from(19)},
            {"npc5", "PortraitExBandit", 3, "npc5",       before(19)},
            {"npc5", "PortraitExBandit", 2, "npc5.later", from(19)},
            {"npc6", "PortraitWidow",    2, "npc6",       before(19)},
            {"npc6", "PortraitWidow",    2, "npc6.later", from(19)},
            {"npc7", "PortraitNPCSP",    2, "npc7",       before(19)},
            {"npc7", "PortraitNPCSP",    2, "npc7.later", from(19)},
        },
    };
}

// The Checkpoint
LevelDefinition checkpoint() {
    // The last chest numbers here are 60 to 63, and wretchedVille() in LastLands.cpp goes on with
    // 64. A fifth chest added with the next number would therefore repeat one that is already
    // taken, so extending any level means checking both tables. The unplaced first chest still
    // holds 60. Strings such as BGCbarge1 mix upper and lower case; keep them exactly as they are,
    // since a changed letter compiles without complaint but gives a different name. There is a
    // levelBoss2 row but no levelBoss1, which again is a gap to keep.
    return {
        .levelName = "checkpoint",
        .theme = kTheme3,
        .floors = {
            {"checkpointDesert",   "BGCHECKPOINT1", 21, 8, "BGCCHECKPOINT1", "",         false, at(2155, 535), {}},
            {"checkpointBase",     "BGCHECKPOINT2", 22, 8, "BGCCHECKPOINT2", "",         false, at(825, 756),  at(-310, 2400)},
            {"checkpointInterior", "BGCHECKPOINT3", 13, 3, "BGCbarge1",      "witchKey", false, {},            at(960, 400)},
        },
        .monsters = {
            {levelMob1,        "soldier",        "melee",   "Soldier2",     32},
            {levelMob2,        "soldier",        "caster2", "Soldier5",     32},
            {levelMob3,        "soldier",        "tough",   "Soldier4",     33},
            {levelMob4,        "fireBug",        "melee",   "Scorpion2",    32},
            {levelMob5,        "fireBug",        "melee",   "Scorpion2",    32},
            {levelMob6,        "soldierGeneral", "hybrid3", "Soldier4",     32},
            {levelMob7,        "soldierGeneral", "caster1", "Soldier5",     32},
            {levelBoss2,       "theGeneral",     "",        "BossGeneral1", 35},
            {levelSpecialMob1, "sandWorm",       "",        "SandWorm1",    34},
        },
        .chests = {
            unplaced(item(1, 0, 60)),  // Sword
            item(2, 40, 61),           // compass
            money(3, 9000, 62),
            money(4, 7100, 63),
        },
        .people = {
            nurse(2), checkpointKeeper(2), saveKeeper(2),
        },
    };
}

// clang-format on

}  // namespace

// This is the one function here with external linkage; the builders live in the unnamed namespace,
// so their short names can't clash at link time with functions in other sources. A level reaches
// the caller only if its builder is called in this list. The list keeps the order of the
// definitions above, which is also the order of the chest numbers: seven levels with four chests
// and two with five give 38 numbers, from 26 to 63. Reordering the calls changes the order of the
// vector but not those numbers, because each is written out in its row.
std::vector<LevelDefinition> northernLands() {
    return {clifftown(), riverbank(), monsterTown(), mountainPass(), mountainCabin(),
            prison(),    sewers(),    mesaValley(),  checkpoint()};
}

}  // namespace rudi::level_tables
