/*
 * Builds the definitions of three levels that MapLevelClass later narrows to one floor and one
 * chapter. A build looks a definition up by its level name, copies the monster rows that match the
 * floor into their slots, and copies the people who match the chapter. Floors have no number of
 * their own: the position in the list is the number, counted from 0. In each list here the first
 * point is left empty on the last floor and the second on floor 0, so adding a floor at either end
 * also moves the empty point.
 */
#include "records/MapLevel/LevelTables.h"

namespace rudi::level_tables {
namespace {

// clang-format off

// Prison Barge
LevelDefinition prisonBarge1() {
    // Five floors make 0 to 4, so levelTopFloor gives 4, and the two floors that name a key are 2
    // and 3. A monster row reads slot, type, genus, clip, level. The thug of levelMob3 thus takes
    // the caster1 style at level 1, which adds 0.5 * 1 = 0.5 to its base mind, unless its type
    // names a genus of its own, which would win.
    return {
        .levelName = "prisonBarge1",
        .theme = kTheme1,
        .floors = {
            {"prisonBargeStorageRoom", "PLATEprisonCell",  6, 0, "BGCbarge1", "",          false, at(290, 190),    {}},
            {"prisonBargeLowerDeck",   "BGLowerDeck2",    26, 5, "BGCbarge1", "",          false, at(1050, 475),   at(2550, 475)},
            {"prisonBargeMidDeck",     "BGShipLowerDeck", 39, 6, "BGCbarge1", "bargeKey1", false, at(2045, 900),   at(1000, 1000)},
            {"prisonBargeTopDeck",     "BGSHIPDECK",      33, 4, "BGCbarge2", "bargeKey2", false, at(-1560, 1100), at(-950, 1182)},
            {"prisonBargeMapRoom",     "BGmapRoom",       17, 0, "BGCbarge1", "",          false, {},              at(1235, 405)},
        },
        .monsters = {
            {levelMob1,  "thug",       "melee",   "Thug1",          1},
            {levelMob2,  "thug",       "tough",   "Thug2",          1},
            {levelMob3,  "thug",       "caster1", "Thug3",          1},
            {levelMob4,  "thug",       "melee",   "Thug1",          2},
            {levelMob5,  "thug",       "tough",   "Thug2",          1},
            {levelBoss1, "vondermeat", "",        "BOSSvonDerMeat", 2},
        },
        .chests = {
            item(1, 20, 0),  // tinySkull
            item(2, 3, 1),   // Dagger
            money(3, 150, 2),
            unplaced(money(4, 0, 0)),
        },
        .people = {
            nurse(2), checkpointKeeper(5), saveKeeper(2),
            {"npc1", "PortraitNPCSP",    4, "npc1"},
            {"npc2", "PortraitNPCSP",    4, "npc2"},
            {"npc3", "PortraitNPCSP",    5, "npc3"},
            {"npc4", "PortraitMartigan", 1, "npc4"},
            {"npc5", "PortraitNPCSP",    2, "npc5"},
            {"npc6", "PortraitNPCSP",    5, "npc6"},
            {"npc7", "PortraitNPCSP",    5, "npc7"},
        },
    };
}

// Broken Barge
LevelDefinition prisonBarge2() {
    // The boss stands in levelBoss2 and levelBoss1 has no row, so after a build levelBoss1 is an
    // empty slot, and code that asks for the boss must use the right one. Clip and genus are set
    // independently: Thug2 serves a tough thug in levelMob5 and melee thugs in levelMob6 and
    // levelMob7. For levelSpecialMob1 the bigTank genus replaces the base values, at level 4 with
    // 60 hit points and 24 power.
    return {
        .levelName = "prisonBarge2",
        .theme = kTheme1,
        .floors = {
            {"brokenBargeCabin",   "BGsquidRoom1", 18, 3, "BGCbarge1",       "", false, at(585, 300),  {}},
            {"brokenBargeDeck",    "BGsquidOver",  25, 0, "BGCBROKENBARGE1", "", false, at(1035, 971), at(425, 805)},
            {"brokenBargeMidDeck", "BGsquidRoom2", 20, 3, "BGCbarge1",       "", false, at(1220, 389), at(1552, 973)},
            {"brokenBargeSquid",   "BGsquidOver2", 16, 4, "BGCBROKENBARGE1", "", false, {},            at(1405, 970)},
        },
        .monsters = {
            {levelMob1,        "thug",        "melee",   "Thug1",           3},
            {levelMob2,        "thug",        "tough",   "BigThug1",        3},
            {levelMob3,        "thug",        "caster1", "Thug3",           3},
            {levelMob4,        "thug",        "tough",   "BigThug1",        3},
            {levelMob5,        "thug",        "tough",   "Thug2",           3},
            {levelMob6,        "thug",        "melee",   "Thug2",           4},
            {levelMob7,        "thug",        "melee",   "Thug2",           4},
            {levelBoss2,       "vondermeat2", "",        "BOSSvonDerMeat",  4},
            {levelSpecialMob1, "bigTank",     "bigTank", "SpecialTentacle", 4},
        },
        .chests = {
            item(1, 101, 3),  // copperBracelet
            item(2, 54, 94),  // copperBracer
            money(3, 150, 4),
            money(4, 175, 5),
        },
        .people = {
            nurse(2), checkpointKeeper(3), saveKeeper(2),
            {"npc1", "PortraitNPCSP", 1, "npc1"},
            {"npc2", "PortraitNPCSP", 4, "npc2"},
            {"npc3", "PortraitNPCSP", 3, "npc3"},
        },
    };
}

// Belly of the Beast
LevelDefinition octowhaleBelly1() {
    // The seven slimes share one type and one clip, so only genus and level set them apart. With
    // the same bigTank genus as on the broken barge, the tentacle rises with its level alone: at
    // level 5 its base is 75 hit points and 30 power.
    return {
        .levelName = "octowhaleBelly1",
        .theme = kTheme1,
        .floors = {
            {"brokenBargeIntestines", "BGbelly2", 11, 6, "BGCSQUID", "", false, at(940, 1725), {}},
            {"brokenBargeBelly",      "BGbelly",   5, 0, "BGCSQUID", "", false, {},            at(720, 610)},
        },
        .monsters = {
            {levelMob1,        "simpleSlime", "tough",   "Blob1",           5},
            {levelMob2,        "simpleSlime", "caster3", "Blob1",           4},
            {levelMob3,        "simpleSlime", "caster1", "Blob1",           5},
            {levelMob4,        "simpleSlime", "caster2", "Blob1",           5},
            {levelMob5,        "simpleSlime", "hybrid1", "Blob1",           4},
            {levelMob6,        "simpleSlime", "melee",   "Blob1",           5},
            {levelMob7,        "simpleSlime", "melee",   "Blob1",           4},
            {levelBoss1,       "giantWorm",   "",        "BossStomachWorm", 7},
            {levelSpecialMob1, "bigTank",     "bigTank", "SpecialTentacle", 5},
        },
        .chests = {
            item(1, 104, 96),         // Knife
            unplaced(item(2, 0, 0)),  // Sword
            unplaced(money(3, 50, 0)),
            unplaced(money(4, 100, 0)),
        },
        .people = {
            nurse(2), checkpointKeeper(3), saveKeeper(2),
            {"npc1", "PortraitNPCSP", 2, "npc1"},
        },
    };
}

// clang-format on

}  // namespace

std::vector<LevelDefinition> seaPrologue() {
    // The braces make an initializer list, whose elements are copied into the vector, so
    // LevelDefinition has to stay copyable. Every call builds a new vector, and pointers to its
    // rows last only as long as the caller keeps it.
    return {prisonBarge1(), prisonBarge2(), octowhaleBelly1()};
}

}  // namespace rudi::level_tables
