#include "screens/Cutscene/CutsceneTable.h"

namespace rudi {
namespace {

using enum CutsceneType;

// clang-format off
constexpr Cutscene kCutscenes[] = {
  // id                        shots                  quick-mode shots        type      name, chapter
    {"opening",                "CSstowaways1",        "CSstowaways1QM",       fight,    "gameStart",
     0, 3, "tutorialIntroFight"},
    {"prisonBargeStorageRoom", "CSstowaways2",        "",                     gameMap,  "gameStart2"},
    {"prisonBargeTopDeck",     "CSbaron1",            "CSbaron1QM",           gameMap,  "bargeBreaksApart"},
    {"brokenBargeSquid",       "CSbaron2",            "CSbaron2QM",           gameMap,  "swallowedBySquid"},
    {"brokenBargeBelly",       "CSpooped",            "CSpoopedQM",           worldMap, "poopedOut", 2},
    {"deepForest",             "CSforestGuru",        "",                     gameMap,  "meetTheFirstGuru"},
    {"forestInnerSanctum",     "CSmattSavesKestro",   "CSmattSavesKestroQM",  worldMap, "mattSavesKestro", 3},
    {"villageInn",             "CSmeetLulu",          "CSmeetLuluQM",         worldMap, "meetLulu", 4},
    {"heartOfTheSwamp",        "CSguru2Medic",        "",                     worldMap, "guru2", 5},
    {"grottoBillsPlace",       "CSbillDefeated",      "CSbillDefeatedQM",     gameMap,  "billDefeated"},
    {"seasideMain",            "CSleavingSeaside",    "CSleavingSeasideQM",   worldMap, "shippingOutFromSeaside", 8},
    {"sandLandDrain",          "CSluluGrab",          "",                     gameMap,  "luluGetsGrabbed"},
    {"sandLandGarden",         "CSdeadPrincess",      "CSdeadPrincessQM",     worldMap, "deadGhostPrincess", 10},
    {"clifftownMain",          "CSfarewellBillix",    "CSfarewellBillixQM",   gameMap,  "farewellToBillix"},
    {"clifftownPeak",          "CSvanyRevealed",      "CSvanyRevealedQM",     worldMap, "vanyPrincessReveal", 12},
    {"riverbankWaterfall",     "CSriverbankSpirit",   "",                     gameMap,  "riverbankSpiritConvo"},
    {"darkRiverbank",          "CSsaveTheMonstersQM", "",                     gameMap,  "saveMonstertown"},
    {"monsterTown",            "CScuddles",           "CScuddlesQM",          gameMap,  "cuddlesAndTheWitch"},
    {"mountainCaveTop",        "CSiceGigant",         "",                     gameMap,  "iceGigant"},
    {"cabinOutside",           "CSoz",                "CSozQM",               worldMap, "oz", 16},
    {"prisonMainFloor",        "CSexecutionerDeath",  "",                     gameMap,  "deathToTheExecutioner"},
    {"prisonOffice",           "CSprisonBreak",       "",                     gameMap,  "escapeFromThePrison"},
    {"sewerRoom",              "CSafterSewers",       "CSafterSewersQM",      worldMap, "sewerEscape", 18},
    {"checkpointBase",         "CSbridgeRuins",       "CSbridgeRuinsQM",      worldMap, "smashedBridgeRuinsFall", 19},
    {"ruinsPit",               "CSDeadRelic",         "CSDeadRelicQM",        gameMap,  "theRelicIsDead"},
    {"towerThroneRoom",        "CSpostWitch",         "CSpostWitchQM",        gameMap,  "theWitchIsDead"},
    {"vargoshForceCutscene",   "CSvanquishVargosh",   "CSvanquishVargoshQM",  worldMap, "vargoshIsDead", 22},
    {"palaceInterior",         "CSQueen",             "",                     gameMap,  "queenChat"},
    {"queenForceCutscene",     "CSdeadQueen",         "CSdeadQueenQM",        gameMap,  "deadQueen"},
    {"palaceThroneRoom",       "CSbeatTevla",         "CSbeatTevlaQM",        worldMap, "theEndIsHere", 23},
    {"theGate",                "CSENDING",            "CSENDINGQM",           closingCredits, "endGame"},
};
// clang-format on

}  // namespace

std::span<const Cutscene> allCutscenes() {
    return kCutscenes;
}

}  // namespace rudi
