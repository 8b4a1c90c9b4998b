/*
 * Defines two levels that use the optional last column of their rows, which limits a row to
 * certain floors or chapters. The same slot or person may then appear several times, and the build
 * picks the rows whose range contains the current floor or chapter. Ranges for one slot or person
 * must not overlap: a second matching monster row would overwrite the first, and a second matching
 * person would leave two rows for one child. Floor ranges refer to positions in the floor list, so
 * inserting a floor shifts what they mean.
 */
#include "records/MapLevel/LevelTables.h"

namespace rudi::level_tables {
namespace {

// clang-format off

// Islandlandia
LevelDefinition islandLandia() {
    // No monsters are given, so a build leaves all slots empty. Each npc has two rows with the
    // same child name, split at chapter 10: in chapter 9 npc2 gets the talk npc2, and in chapter
    // 10 it gets npc2.later, with another number beside the portrait. Both rows of a pair are
    // needed, since a chapter that neither covers would make person() return null for that child.
    return {
        .levelName = "islandLandia",
        .theme = kTheme6,
        .floors = {
            {"islandOutside",        "BGISLANDLANDIA0", 24, 0, "", "",                 true, at(1320, 685), {}},
            {"islandInside",         "BGISLANDLANDIA1", 10, 0, "", "chiefsInvitation", true, at(867, 212),  at(285, 565)},
            {"islandChiefsQuarters", "BGISLANDLANDIA2",  6, 0, "", "",                 true, {},            at(150, 400)},
        },
        .chests = {
            item(1, 63, 18),           // pinkRing
            unplaced(item(2, 0, 19)),  // Sword
            money(3, 2000, 20),
            money(4, 2000, 21),
        },
        .people = {
            nurse(2), checkpointKeeper(5),
            {"npc1", "PortraitNPC9",        4, "npc1",       before(10)},
            {"npc1", "PortraitNPC9",        4, "npc1.later", from(10)},
            {"npc2", "PortraitCoconuts",    2, "npc2",       before(10)},
            {"npc2", "PortraitCoconuts",    1, "npc2.later", from(10)},
            {"npc3", "PortraitBeachcomber", 1, "npc3",       before(10)},
            {"npc3", "PortraitBeachcomber", 1, "npc3.later", from(10)},
            {"npc4", "PortraitPaddler",     3, "npc4",       before(10)},
            {"npc4", "PortraitPaddler",     1, "npc4.later", from(10)},
            {"npc5", "PortraitIslander",    2, "npc5",       before(10)},
            {"npc5", "PortraitIslander",    2, "npc5.later", from(10)},
            {"npc6", "PortraitNPC9",        1, "npc6",       before(10)},
            {"npc6", "PortraitNPC9",        1, "npc6.later", from(10)},
            {"npc7", "PortraitRegent",      1, "npc7",       before(10)},
            {"npc7", "PortraitRegent",      1, "npc7.later", from(10)},
        },
    };
}

// Sand Land
LevelDefinition sandLand() {
    // The slots levelMob1 to levelMob5 have three sets of rows: one for floor 0, one for floor 1,
    // and one from floor 2 on, which here means floors 2 and 3. On floor 1 levelMob1 is a melee
    // thug of level 16; on floor 2 it is a construct of level 19, whose hybrid1 style adds 0.3 *
    // 19 = 5.7 to base mind. The two stone fists have no floor range. Their bossLimbCounter style
    // sets the counter to 1 and adds 30 * 18 = 540 base hit points.
    return {
        .levelName = "sandLand",
        .theme = kTheme1,
        .floors = {
            {"sandLandBeach",  "BGSANDLAND1", 23,  8, "BGCSANDLAND2", "", false, at(550, 850),  {}},
            {"sandLandDrain",  "BGSANDLAND2", 10,  3, "BGCSANDLAND1", "", false, at(350, 340),  at(1240, 340)},
            {"sandLandMaze",   "BGSANDLAND3", 29, 14, "BGCSANDLAND1", "", false, at(2675, 190), at(2050, 1590)},
            {"sandLandGarden", "BGSANDLAND4", 11,  3, "BGCSANDLAND2", "", false, {},            at(2100, 1100)},
        },
        .monsters = {
            {levelMob1,        "thug",          "tough",           "Thug2v2",            16, only(0)},
            {levelMob2,        "thug",          "melee",           "Thug1v2",            16, only(0)},
            {levelMob3,        "thug",          "tough",           "Thug2v2",            17, only(0)},
            {levelMob4,        "thug",          "caster2",         "Thug3v2",            16, only(0)},
            {levelMob5,        "thug",          "caster3",         "Thug3v2",            17, only(0)},
            {levelMob1,        "thug",          "melee",           "Thug1v2",            16, only(1)},
            {levelMob2,        "thug",          "tough",           "Thug2v2",            17, only(1)},
            {levelMob3,        "thug",          "caster2",         "Thug3v2",            17, only(1)},
            {levelMob4,        "thug",          "melee",           "Thug1v2",            16, only(1)},
            {levelMob5,        "thug",          "tough",           "Thug2v2",            17, only(1)},
            {levelMob1,        "construct",     "hybrid1",         "Robotron1",          19, from(2)},
            {levelMob2,        "construct",     "hybrid2",         "Robotron2",          18, from(2)},
            {levelMob3,        "construct",     "physicalTank",    "Robotron3",          19, from(2)},
            {levelMob4,        "construct",     "hybrid1",         "Robotron1",          18, from(2)},
            {levelMob5,        "construct",     "hybrid2",         "Robotron2",          18, from(2)},
            {levelMob6,        "construct",     "bossLimbCounter", "BossStoneFist1",     18},
            {levelMob7,        "construct",     "bossLimbCounter", "BossStoneFist1",     18},
            {levelBoss1,       "vondermeat3",   "",                "BOSSvonDerMeat",     18},
            {levelBoss2,       "stoneGuardian", "",                "BossStoneGuardian1", 20},
            {levelSpecialBoss, "fatSpirit4",    "",                "GiantSpirit4",       26},
        },
        .chests = {
            item(1, 107, 98),  // Beaumont
            item(2, 25, 23),   // chargedBand
            money(3, 875, 24),
            money(4, 950, 25),
        },
        .people = {
            nurse(2), checkpointKeeper(2), saveKeeper(2),
            {"npc1", "PortraitNPCSP", 2, "npc1"},
        },
    };
}

// clang-format on

}  // namespace

std::vector<LevelDefinition> southernSeas() {
    // Both definitions are built anew on each call, so a caller that hands out pointers to them
    // has to store the vector first.
    return {islandLandia(), sandLand()};
}

}  // namespace rudi::level_tables
