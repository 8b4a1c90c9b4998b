/*
 * Defines three levels as plain data, with no logic beyond putting the rows together. Once a
 * definition is found by name, its monster rows overwrite slots that were cleared just before, so
 * a slot without a row stays empty instead of keeping the monster of the previous level. Chests
 * are found by their first argument, not by their place in the list. The last argument of the
 * chests runs from 80 to 93 through the three levels without a repeat.
 */
#include "records/MapLevel/LevelTables.h"

namespace rudi::level_tables {
namespace {

// clang-format off

// The Tower of Gold
LevelDefinition towerOfGold() {
    // levelMob1 and levelMob5 have no row and stay empty. Levels are set per row and span 15 to 76
    // here, so one level number cannot stand for the whole tower. The claws show how the style
    // works with that: casterClaw2 at level 72 adds 0.5 * 72 = 36 to base mind and counters at
    // 0.35, while healerClaw adds no mind and counters at 0.5.
    return {
        .levelName = "towerOfGold",
        .theme = kTheme1,
        .floors = {
            {"towerOfGoldEntrance", "BGTOG1",       7, 0, "BGCTOGFLOOR", "goldenTicket", false, at(450, 320), {}},
            {"towerOfGold1",        "BGTOGFLOOR1",  9, 0, "BGCTOGFLOOR", "",             false, at(235, 200), at(245, 385)},
            {"towerOfGold2",        "BGTOGFLOOR2",  9, 0, "BGCTOGFLOOR", "",             false, at(315, 270), at(330, 550)},
            {"towerOfGold3",        "BGTOGFLOOR3", 10, 0, "BGCTOGFLOOR", "",             false, at(310, 260), at(315, 520)},
            {"towerOfGoldRoof",     "BGTOGROOF",   13, 0, "BGCTOGROOF",  "",             false, {},           at(295, 505)},
        },
        .monsters = {
            {levelMob2,  "bugMinion",        "caster2",     "SpiderMinion",        25},
            {levelMob3,  "feralFlyBrother2", "caster4",     "BossFeralFlyBrother", 15},
            {levelMob4,  "feralFlyBrother3", "healer1",     "BossFeralFlyBrother", 15},
            {levelMob6,  "dragonClaw1",      "healerClaw",  "CypherDragonClaw1",   72},
            {levelMob7,  "dragonClaw2",      "casterClaw2", "CypherDragonClaw1",   72},
            {levelBoss1, "demonPrince",      "",            "BossDemonPrince1",    40},
            {levelBoss2, "cypherDragon",     "",            "BossCypherDragon",    76},
            {levelBoss3, "spiderBitch",      "",            "SpiderBitch1",        25},
            {levelBoss4, "feralFlyBrother1", "",            "BossFeralFlyBrother", 15},
        },
        .chests = {
            item(1, 64, 80),  // legendHelm
            item(2, 60, 81),  // DemonPrince
            money(3, 4000, 82),
            money(4, 1500, 83),
            item(5, 95, 84),  // LeftoverFang
            item(6, 93, 85),  // LucentRod
        },
        .people = {
            nurse(2), checkpointKeeper(2),
            {"npc1", "PortraitNPCM8", 2, "npc1"},
        },
    };
}

// Octowhale's Belly
LevelDefinition octowhaleRevenge() {
    // Type and clip go together in these slime rows: slime with Blob1, greenSlime with Blob2,
    // redSlime with Blob3. The build copies the two fields separately and does not check them
    // against each other, so a change of type needs its clip changed by hand.
    return {
        .levelName = "octowhaleRevenge",
        .theme = kTheme7,
        .floors = {
            {"octowhaleCave",  "BGOCTOREVENGE0", 18, 0, "BGCSQUID", "", false, at(1735, 835),  {}},
            {"octowhaleGut",   "BGOCTOREVENGE1", 15, 6, "BGCSQUID", "", false, at(765, 165),   at(2120, 1425)},
            {"octowhaleHead",  "BGOCTOREVENGE2", 21, 8, "BGCSQUID", "", false, at(1130, -925), at(860, 402)},
            {"octowhaleBrain", "BGOCTOREVENGE3",  6, 0, "BGCSQUID", "", false, {},             at(-80, 305)},
        },
        .monsters = {
            {levelMob1,  "slime",          "tough",   "Blob1",         60},
            {levelMob2,  "greenSlime",     "caster3", "Blob2",         60},
            {levelMob3,  "redSlime",       "caster1", "Blob3",         60},
            {levelMob4,  "slime",          "caster2", "Blob1",         60},
            {levelMob5,  "redSlime",       "hybrid1", "Blob3",         60},
            {levelMob6,  "greenSlime",     "melee",   "Blob2",         60},
            {levelMob7,  "redSlime",       "melee",   "Blob3",         60},
            {levelBoss1, "octowhaleBrain", "",        "BossOctoBrain", 62},
        },
        .chests = {
            item(1, 47, 86),  // grace:Mammoth
            item(2, 71, 87),  // luminiteCoin
            money(3, 19000, 88),
            money(4, 18600, 89),
        },
        .people = {
            nurse(2), checkpointKeeper(3), saveKeeper(2),
        },
    };
}

// Super Grotto
LevelDefinition superGrotto() {
    // With two floors, floor 0 has only the first point and floor 1 only the second. The type does
    // not fix the look: the slime in levelMob4 uses the ThugMutant1 clip. Both ghosts take
    // ethereal4, which at level 69 adds 0.3 * 69 = 20.7 to base mind and puts base defence at 1000
    // whatever the level.
    return {
        .levelName = "superGrotto",
        .theme = kTheme7,
        .floors = {
            {"superGrottoEntrance", "BGGROTTO5", 33, 10, "BGCgrotto", "", false, at(11, -1160), {}},
            {"superGrottoDepths",   "BGGROTTO6", 13,  0, "BGCSGBOSS", "", false, {},            at(-470, 740)},
        },
        .monsters = {
            {levelMob1,  "ghostGreen", "ethereal4", "Spirit4",        69},
            {levelMob2,  "bigSoldier", "melee",     "SoldierBig1",    70},
            {levelMob3,  "bigSoldier", "tough",     "SoldierBig1",    70},
            {levelMob4,  "slime",      "hybrid5",   "ThugMutant1",    69},
            {levelMob5,  "ghostGreen", "ethereal4", "Spirit4",        69},
            {levelBoss1, "caveLurker", "",          "BossCaveLurker", 75},
        },
        .chests = {
            item(1, 51, 90),  // liquidWind
            item(2, 43, 91),  // grace:Ape
            money(3, 26666, 92),
            money(4, 26666, 93),
        },
        .people = {
            nurse(4), checkpointKeeper(2), saveKeeper(2),
        },
    };
}

// clang-format on

}  // namespace

std::vector<LevelDefinition> sideLevels() {
    // The functions above are local to this file, so a new level becomes reachable from outside
    // only when its call is added to this list.
    return {towerOfGold(), octowhaleRevenge(), superGrotto()};
}

}  // namespace rudi::level_tables
