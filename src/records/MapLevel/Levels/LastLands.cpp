/*
 * Builds the data for five levels, each as one LevelDefinition value holding a theme and its
 * floors, monsters, chests and people. The builders are local to this source and take no
 * arguments; lastLands() runs them in order and returns the results as one vector. They keep no
 * state between calls, so nothing has to be set up first. The levels are tied together by the last
 * number in the chest rows, which runs from 64 to 79 over the first four levels without a gap or a
 * repeat.
 */
#include "records/MapLevel/LevelTables.h"

namespace rudi::level_tables {
namespace {

// clang-format off

// Wretchedville
LevelDefinition wretchedVille() {
    // Designated initializers must follow the member order of LevelDefinition, so these blocks
    // can't be reordered here alone. Floor order matters too: the last position is empty on the
    // first floor and the one before it is empty on the final floor, as in a chain whose ends have
    // one neighbour each. To keep that pattern, a floor added after alexandriaNexus would take
    // over the empty position, and alexandriaNexus would need a real one in its place.
    return {
        .levelName = "wretchedVille",
        .theme = kTheme6,
        .floors = {
            {"wretchedVille",       "BGWRETCHEDVILLE1", 13,  0, "BGCALEXANDRIA1", "", true,  at(1110, 840),  {}},
            {"alexandriaEntrance",  "BGALEXANDRIA1",    13,  0, "BGCALEXANDRIA1", "", false, at(1610, 155),  at(107, 235)},
            {"alexandriaMainFloor", "BGALEXANDRIA2",    29, 13, "BGCALEXANDRIA1", "", false, at(-150, 1775), at(75, 83)},
            {"alexandriaNexus",     "BGALEXANDRIA3",    14,  0, "BGCALEXANDRIA2", "", false, {},             at(160, 126)},
        },
        .monsters = {
            {levelMob1,        "ghostWhite",     "etherealLight",    "Spirit5",        40},
            {levelMob2,        "armoredSpider",  "toughAlexandria",  "BossSpider2",    42},
            {levelMob3,        "soldierLight",   "healer2",          "Soldier8",       42},
            {levelMob4,        "beast",          "hybridAlexandria", "Wolf3",          40},
            {levelMob5,        "soldierLight",   "casterAlexandria", "Soldier8",       40},
            {levelBoss1,       "wraithKnight",   "",                 "WraithKnight1",  43},
            {levelSpecialBoss, "balrogGuardian", "",                 "BalrogGuardian", 40},
        },
        .chests = {
            item(1, 96, 64),  // NarganaTheWraith
            item(2, 97, 65),  // nightScarf
            money(3, 15050, 66),
            money(4, 16100, 67),
        },
        .people = {
            nurse(2), checkpointKeeper(2), saveKeeper(2),
            {"npc1", "PortraitWretchBun", 1, "npc1"},
            {"npc2", "PortraitWretchLantern", 2, "npc2"},
            {"npc3", "PortraitWretchStick", 2, "npc3"},
            {"npc4", "PortraitWretchReeds", 1, "npc4"},
            {"npc5", "PortraitWretchMug", 1, "npc5"},
            {"npc6", "PortraitWretchBrolly", 6, "npc6"},
            {"npc7", "PortraitNPCM9", 1, "npc7"},
        },
    };
}

// Forgotten Ruins
LevelDefinition ruins() {
    // The second chest is wrapped in unplaced() yet keeps its row and its number 69, so the run
    // 68, 69, 70, 71 stays whole. Dropping the row would leave a hole, and closing that hole would
    // shift the numbers in this level and the ones after it. The middle argument of item() picks
    // the item and the trailing name is only a note, so change both together.
    return {
        .levelName = "ruins",
        .theme = kTheme7,
        .floors = {
            {"ruinsPit",    "BGRUINS0",  8, 0, "BGCRUINSBOSS", "",             false, at(190, 56),    {}},
            {"deepRuins",   "BGRUINS1", 25, 5, "BGCRUINS1",    "",             false, at(-960, 0),    at(910, 130)},
            {"ruinsMain",   "BGRUINS2", 39, 7, "BGCRUINS1",    "ruinsGateKey", false, at(1400, -650), at(1625, 1350)},
            {"furnaceRoom", "BGRUINS3", 17, 7, "BGCRUINS2",    "",             false, {},             at(-1800, 1200)},
        },
        .monsters = {
            {levelMob1,        "soldier",    "tough",        "MonsterSoldier1", 36},
            {levelMob2,        "fireBug",    "tough",        "RockBeetle1",     36},
            {levelMob3,        "redSlime",   "goopy2",       "Blob3",           36},
            {levelMob4,        "soldier",    "hybrid2",      "SkullSoldier1",   36},
            {levelMob5,        "ghostRed",   "etherealFire", "Spirit6",         36},
            {levelBoss1,       "relic",      "",             "BossRelic1",      40},
            {levelSpecialMob1, "yeti",       "",             "Yeti1",           36},
            {levelSpecialBoss, "fatSpirit2", "",             "GiantSpirit2",    55},
        },
        .chests = {
            item(1, 68, 68),           // alliScarf
            unplaced(item(2, 0, 69)),  // Sword
            money(3, 9500, 70),
            money(4, 10750, 71),
        },
        .people = {
            nurse(2), checkpointKeeper(2), saveKeeper(2),
            {"npc1", "PortraitNPCSP", 2, "npc1"},
        },
    };
}

// The Witch's Tower
LevelDefinition witchTower() {
    // Each monster row names its own slot, and the rest of the row need not be unique: levelMob1
    // and levelMob4 differ only in the slot, and so do levelMob6 and levelMob7. Merging such twins
    // would leave a slot without a row. The string before the final number doesn't identify a
    // monster either, since Balrog1 appears with both ghost and balrogWitch.
    return {
        .levelName = "witchTower",
        .theme = kTheme7,
        .floors = {
            {"towerLobby",      "BGWITCHTOWER1", 33, 13, "BGCWITCHTOWER1", "", false, at(610, -320), {}},
            {"firstExterior",   "BGWITCHTOWER2", 13,  4, "BGCWITCHTOWER2", "", false, at(-186, 612), at(-425, 1150)},
            {"towerAscent",     "BGWITCHTOWER3", 34,  9, "BGCRUINS1",      "", false, at(83, -154),  at(-230, 1350)},
            {"secondExterior",  "BGWITCHTOWER4", 14,  4, "BGCWITCHTOWER2", "", false, at(345, 621),  at(591, 1165)},
            {"towerThroneRoom", "BGWITCHTOWER5", 13,  0, "BGCWITCHTOWER3", "", false, {},            at(147, 1128)},
        },
        .monsters = {
            {levelMob1,        "thug",         "hybridTower", "ThugDemon1",       42},
            {levelMob2,        "ghost",        "toughTower",  "Balrog1",          42},
            {levelMob3,        "soldier",      "casterTower", "Soldier6",         42},
            {levelMob4,        "thug",         "hybridTower", "ThugDemon1",       42},
            {levelMob5,        "thug",         "hybrid4",     "Prisoner1",        42},
            {levelMob6,        "balrogWitch",  "",            "Balrog1",          39},
            {levelMob7,        "balrogWitch",  "",            "Balrog1",          39},
            {levelBoss1,       "vargosh",      "",            "BossVargosh1",     47},
            {levelBoss2,       "theWitch",     "",            "BossTheWitch1",    44},
            {levelBoss3,       "cuddles2",     "",            "BossCuddles",      43},
            {levelBoss4,       "darkTentacle", "",            "SpecialTentacle2", 42},
            {levelSpecialMob1, "portal",       "",            "PortalThing1",     43},
            {levelSpecialBoss, "voodoo3",      "bigVoodoo",   "VoodooBigGuy1",    50},
        },
        .chests = {
            item(1, 86, 72),  // evilSkull
            item(2, 44, 73),  // grace:Beast
            money(3, 16000, 74),
            money(4, 18500, 75),
        },
        .people = {
            nurse(2), checkpointKeeper(2), saveKeeper(2),
        },
    };
}

// Royal Palace. Quests, story boxes and saves rely on the spelling "fortessExterior".
LevelDefinition fortress() {
    // Floor names are plain strings, so the compiler can't catch a rename that misses one of the
    // places using them. The same goes for witchKey, which isn't private to this level: the prison
    // and checkpoint tables in NorthernLands.cpp carry the same string, so a rename has to reach
    // all three rows.
    return {
        .levelName = "fortress",
        .theme = kTheme1,
        .floors = {
            {"fortessExterior",  "BGFORTRESS2", 27,  5, "BGCFORTRESS1", "witchKey", true,  at(1140, -230),  {}},
            {"palaceInterior",   "BGFORTRESS3", 44, 10, "BGCFORTRESS1", "",         false, at(-650, -1400), at(50, 425)},
            {"palaceGarden",     "BGFORTRESS4", 21, 10, "BGCFORTRESS2", "",         false, at(310, -850),   at(375, 660)},
            {"palaceThroneRoom", "BGFORTRESS5", 10,  0, "BGCFORTRESS1", "",         false, {},              at(-115, 350)},
        },
        .monsters = {
            {levelMob1,  "thug",         "hybrid1",       "ThugDemon1", 64},
            {levelMob2,  "ghostWhite",   "etherealLight", "Spirit5",    65},
            {levelMob3,  "soldier",      "tough",         "Soldier8",   63},
            {levelMob4,  "soldier",      "caster4",       "Soldier5",   66},
            {levelMob5,  "beast",        "hybrid3",       "Chimera1",   65},
            {levelMob6,  "queenSoldier", "tough",         "Soldier8",   66},
            {levelMob7,  "queenSoldier", "caster4",       "Soldier5",   65},
            {levelBoss1, "tevla1",       "",              "BossTevla1", 72},
            {levelBoss2, "theQueen",     "",              "BossQueen",  68},
        },
        .chests = {
            item(1, 39, 76),  // royalBloodStone
            item(2, 45, 77),  // grace:Feline
            money(3, 32000, 78),
            money(4, 33500, 79),
        },
        .people = {
            nurse(4), checkpointKeeper(4), saveKeeper(2),
        },
    };
}

// The Keeper's Gate
LevelDefinition keepersGate() {
    // All four chests are unplaced and have zero as their last number, so this level takes nothing
    // from the run that ends at 79 in fortress(). Since the zeros repeat, a chest that is really
    // placed here would need a number of its own. The monster rows start at levelMob6 and go on to
    // levelBoss2; such gaps work because a row states its slot and doesn't get it from its
    // position.
    return {
        .levelName = "keepersGate",
        .theme = kTheme7,
        .floors = {
            {"keepersGateEntrance", "BGKEEPERSGATE0", 12, 0, "BGCKEEPERSGATE", "", false, at(-106, -536), {}},
            {"theGate",             "BGKEEPERSGATE1",  5, 0, "BGCKEEPERSGATE", "", false, {},             at(300, 800)},
        },
        .monsters = {
            {levelMob6,  "tevlaHead",  "", "SuperTevlaEggTop",    70},
            {levelMob7,  "tevlaBody",  "", "SuperTevlaEggBottom", 70},
            {levelBoss2, "tevlaSpore", "", "SuperTevlaSpore",     75},
        },
        .chests = {
            unplaced(item(1, 0, 0)),  // Sword
            unplaced(item(2, 0, 0)),  // Sword
            unplaced(money(3, 0, 0)),
            unplaced(money(4, 0, 0)),
        },
        .people = {
            nurse(2), checkpointKeeper(3), saveKeeper(2),
            {"npc1", "PortraitPlato", 4, "npc1"},
            {"npc2", "PortraitOz",    8, "npc2"},
        },
    };
}

// clang-format on

}  // namespace

// A new builder has no effect until it is added to this list. The calls in the braces run from
// left to right, and the vector then copies the finished definitions out of the initializer list,
// so the caller gets its own set each time. The order here matches the order of the chest numbers.
std::vector<LevelDefinition> lastLands() {
    return {wretchedVille(), ruins(), witchTower(), fortress(), keepersGate()};
}

}  // namespace rudi::level_tables
