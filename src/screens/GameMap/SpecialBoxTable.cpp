/*
 * Holds the table of special boxes and hands it out as a whole. The rows under Cutscenes give a
 * first name alone and leave the other fields at their defaults. Those under Cards go on with a
 * clip name and then fill either the third or the fourth column, never both: "forestCoastline" has
 * "LostMap" in the third, "prisonMainFloor" has "prisonKey1" in the fourth. Values are matched to
 * fields by position, so an empty string must keep the place of a column that is skipped. No first
 * name occurs twice.
 */
#include "screens/GameMap/SpecialBoxes.h"

namespace rudi {
namespace {

// clang-format off
constexpr SpecialBox kSpecialBoxes[] = {
    // Cutscenes.
    {"villageInn"},
    {"deepForest"},
    {"seasideMain"},
    {"clifftownMain"},
    {"riverbankWaterfall"},
    {"cabinOutside"},
    {"palaceInterior"},

    // Cards.
    {"prisonBargeMidDeck",  "SPECIALBOX1",        "",                   "bargeKey1",    "QMCcaptainsKey", true, 2},
    {"forestCoastline",     "SPECIALBOX2",        "LostMap",            "",             "QMClostMap"},
    {"islandOutside",       "SPECIALBOX21",       "ForgottenMap",       "",             "QMClostMap"},
    {"mountainFrostCave",   "SPECIALBOX22",       "DamagedMap",         "",             ""},
    {"ruinsPit",            "SPECIALBOX23",       "BurnedMap",          "",             ""},
    {"superGrottoEntrance", "SPECIALBOX24",       "CursedMap",          "",             ""},
    {"heartOfTheSwamp",     "SPECIALBOX13",       "Goo",                "",             ""},
    {"grottoSunkenShip",    "SPECIALBOX10",       "MommasLetter",       "",             "QMCmomLetter"},
    {"sandLandMaze",        "SPECIALBOX11",       "TinyRuby",           "",             "QMCtinyRuby"},
    {"checkpointInterior",  "SPECIALBOXMOLDYKEY", "",                   "deepSewerKey", "",               true},
    {"deepSewers",          "SPECIALBOX7",        "DeadRat",            "",             ""},
    {"sewerMaze",           "SPECIALBOX15",       "SoggyBarley",        "",             ""},
    {"windingMountainPath", "SPECIALBOXBOOK2",    "FallenStarFragment", "",             "QMCstarFragment"},
    {"prisonOffice",        "SPECIALBOXBOOK1",    "RaggedBook",         "",             "QMCraggedBook"},
    {"lowLevelCave",        "SPECIALBOXBOOK3",    "SoldierBadge",       "",             ""},
    {"prisonMainFloor",     "SPECIALBOX8",        "",                   "prisonKey1",   "QMCprisonKey",   true},
    {"towerLobby",          "SPECIALBOX6",        "PureSoul",           "",             "QMCpureSoul"},
    {"dragonsPeak",         "SPECIALBOX9",        "ChildsLetter",       "",             "QMCletter"},
    {"superGrottoDepths",   "SPECIALBOX5",        "TheQueensPearl",     "",             "QMCqueensPearl"},
    {"cabinBasementOfDoom", "SPECIALBOX3",        "RavenStatue",        "",             "QMCravenStatue"},
    {"octowhaleBrain",      "SPECIALBOX12",       "",                   "sandCaveKey",  "QMCsandCaveKey"},
    {"cave",                "SPECIALBOX4",        "EmpressPendant",     "",             "EMPRESSPENDANT"},
};
// clang-format on

}  // namespace

// The span views the constant array without copying it, and stays valid for the whole run. Its
// length comes from the array, so a new row needs no count changed.
std::span<const SpecialBox> allSpecialBoxes() {
    return kSpecialBoxes;
}

}  // namespace rudi
