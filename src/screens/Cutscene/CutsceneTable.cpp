/*
 * Holds the cutscenes as one constant table and answers which of them follows a won boss fight.
 * The type decides how far a row is filled in: a `gameMap` row stops at its name, a `worldMap` row
 * adds the chapter, and the `fight` row puts 0 in the chapter's place to reach the fight's id and
 * boss name. Fields left out take the defaults of `Cutscene`. The id links the parts:
 * `cutsceneAfterBoss` yields one, and `CutsceneClass` looks its row up by it. The opening fight's
 * boss name is also the `boss` of the second row, which ties that victory to the next scene.
 */
#include "screens/Cutscene/CutsceneTable.h"

#include "records/MapLevel/LevelDefinition.h"
#include "screens/Common/Chapters.h"

namespace rudi {
namespace {

using enum CutsceneType;

// clang-format off
constexpr Cutscene kCutscenes[] = {
  // id                        shots                  quick-mode shots       type
  //  after the boss       name                      chapter, or a fight's id and boss name
    {"opening",                "CSstowaways1",        "CSstowaways1QM",      fight,
     "",                   "gameStart",              0, 3, "tutorialIntroFight"},
    {"prisonBargeStorageRoom", "CSstowaways2",        "",                    gameMap,
     "tutorialIntroFight", "gameStart2"},
    {"prisonBargeTopDeck",     "CSbaron1",            "CSbaron1QM",          gameMap,
     "vondermeat",         "bargeBreaksApart"},
    {"brokenBargeSquid",       "CSbaron2",            "CSbaron2QM",          gameMap,
     "vondermeat2",        "swallowedBySquid"},
    {"brokenBargeBelly",       "CSpooped",            "CSpoopedQM",          worldMap,
     "giantWorm",          "poopedOut",              2},
    {"deepForest",             "CSforestGuru",        "",                    gameMap,
     "",                   "meetTheFirstGuru"},
    {"forestInnerSanctum",     "CSmattSavesKestro",   "CSmattSavesKestroQM", worldMap,
     "chimericInsect",     "mattSavesKestro",        3},
    {"villageInn",             "CSmeetLulu",          "CSmeetLuluQM",        worldMap,
     "",                   "meetLulu",               4},
    {"heartOfTheSwamp",        "CSguru2Medic",        "",                    worldMap,
     "mamaSlug",           "guru2",                  5},
    {"grottoBillsPlace",       "CSbillDefeated",      "CSbillDefeatedQM",    gameMap,
     "Billix",             "billDefeated"},
    {"seasideMain",            "CSleavingSeaside",    "CSleavingSeasideQM",  worldMap,
     "",                   "shippingOutFromSeaside", 8},
    {"sandLandDrain",          "CSluluGrab",          "",                    gameMap,
     "vondermeat3",        "luluGetsGrabbed"},
    {"sandLandGarden",         "CSdeadPrincess",      "CSdeadPrincessQM",    worldMap,
     "stoneGuardian",      "deadGhostPrincess",      10},
    {"clifftownMain",          "CSfarewellBillix",    "CSfarewellBillixQM",  gameMap,
     "",                   "farewellToBillix"},
    {"clifftownPeak",          "CSvanyRevealed",      "CSvanyRevealedQM",    worldMap,
     "cutsceneSoldier",    "vanyPrincessReveal",     12},
    {"riverbankWaterfall",     "CSriverbankSpirit",   "",                    gameMap,
     "",                   "riverbankSpiritConvo"},
    {"darkRiverbank",          "CSsaveTheMonstersQM", "",                    gameMap,
     "riverGuardian",      "saveMonstertown"},
    {"monsterTown",            "CScuddles",           "CScuddlesQM",         gameMap,
     "cuddles",            "cuddlesAndTheWitch"},
    {"mountainCaveTop",        "CSiceGigant",         "",                    gameMap,
     "iceGigant",          "iceGigant"},
    {"cabinOutside",           "CSoz",                "CSozQM",              worldMap,
     "",                   "oz",                     16},
    {"prisonMainFloor",        "CSexecutionerDeath",  "",                    gameMap,
     "bossExecutioner",    "deathToTheExecutioner"},
    {"prisonOffice",           "CSprisonBreak",       "",                    gameMap,
     "warden",             "escapeFromThePrison"},
    {"sewerRoom",              "CSafterSewers",       "CSafterSewersQM",     worldMap,
     "croctoWhale",        "sewerEscape",            kPartySelectChapter},
    {"checkpointBase",         "CSbridgeRuins",       "CSbridgeRuinsQM",     worldMap,
     "theGeneral",         "smashedBridgeRuinsFall", 19},
    {"ruinsPit",               "CSDeadRelic",         "CSDeadRelicQM",       gameMap,
     "relic",              "theRelicIsDead"},
    {"towerThroneRoom",        "CSpostWitch",         "CSpostWitchQM",       gameMap,
     "theWitch",           "theWitchIsDead"},
    {"vargoshForceCutscene",   "CSvanquishVargosh",   "CSvanquishVargoshQM", worldMap,
     "vargosh",            "vargoshIsDead",          22},
    {"palaceInterior",         "CSQueen",             "",                    gameMap,
     "",                   "queenChat"},
    {"queenForceCutscene",     "CSdeadQueen",         "CSdeadQueenQM",       gameMap,
     "theQueen",           "deadQueen"},
    {"palaceThroneRoom",       "CSbeatTevla",         "CSbeatTevlaQM",       worldMap,
     "tevla1",             "theEndIsHere",           23},
    {"theGate",                "CSENDING",            "CSENDINGQM",          closingCredits,
     "tevlaSpore",         "endGame"},
};
// clang-format on

}  // namespace

// The span views a constant array that lasts as long as the program, so a pointer to a row stays
// valid after the span is gone. Ids have to stay unique, because a lookup by id takes a single
// row.
std::span<const Cutscene> allCutscenes() {
    return kCutscenes;
}

// Two ways lead to an id. A row that names the boss but whose id is no floor is found by the boss
// alone, and then neither `floorName` nor `hasCutscene` is consulted. Otherwise the floor's name
// serves as the id. An empty result means that no cutscene follows.
std::string_view cutsceneAfterBoss(std::string_view boss, std::string_view floorName, bool hasCutscene) {
    for (const Cutscene& cutscene : kCutscenes) {
        // Matching the boss is not enough. If the id is the name of a floor, the row is passed
        // over and the last line decides, so that `hasCutscene` still has its say. A new row meant
        // to follow its boss on whatever floor it falls therefore needs an id that
        // `levelWithFloor` does not know.
        if (cutscene.boss == boss && !levelWithFloor(cutscene.id)) return cutscene.id;
    }
    // The floor name is not checked against the table; an id without a row makes `CutsceneGo`
    // finish at once. The view returned here refers to the caller's text and is valid only as long
    // as that text is.
    return hasCutscene ? floorName : std::string_view();
}

}  // namespace rudi
