/*
 * Lists the floors that have a story talk, one row to a floor, with how the talk is staged and
 * what it changes. The values are positional, in the order of StoryBox's fields: floor, box place,
 * spread, chapter, effect, key. Trailing ones left out take the defaults, so a short row plays its
 * talk and changes neither chapter, flags nor keys. A row that needs an effect has to spell out
 * the chapter before it, as swampMaze does with 0, which leaves the chapter as it was. The
 * chapters given rise down the table, from 6 at seasideFishery to 21 at furnaceRoom.
 */
#include "screens/GameMap/StoryBoxes.h"

namespace rudi {
namespace {

// clang-format off
constexpr StoryBox kStoryBoxes[] = {
    {"prisonBargeMidDeck",   BoxPlace::top,    SpreadType::hallwayRight},
    {"prisonBargeTopDeck",   BoxPlace::top,    SpreadType::hallwayRight},
    {"prisonBargeMapRoom",   BoxPlace::top,    SpreadType::left,    0, StoryEffect::martigansLesson, "bargeKey2"},
    {"brokenBargeSquid",     BoxPlace::top,    SpreadType::hallwayLeft},
    {"brokenBargeBelly",     BoxPlace::top,    SpreadType::right},
    {"forestCoastline",      BoxPlace::top,    SpreadType::hallwayRight},
    {"forestInnerSanctum",   BoxPlace::top,    SpreadType::right},
    {"villageSquare",        BoxPlace::top,    SpreadType::top},
    {"swampEntrance",        BoxPlace::top,    SpreadType::neutral},
    {"swampMaze",            BoxPlace::bottom, SpreadType::neutral, 0, StoryEffect::octowhaleUnlock},
    {"grottoSunkenShip",     BoxPlace::top,    SpreadType::neutral},
    {"grottoBillsPlace",     BoxPlace::top,    SpreadType::left},
    {"seasideMain",          BoxPlace::top,    SpreadType::neutral},
    {"seasideFishery",       BoxPlace::top,    SpreadType::neutral, 6},
    {"islandOutside",        BoxPlace::top,    SpreadType::neutral},
    {"islandInside",         BoxPlace::top,    SpreadType::neutral, 9},
    {"sandLandDrain",        BoxPlace::top,    SpreadType::left},
    {"sandLandGarden",       BoxPlace::bottom, SpreadType::top},
    {"islandChiefsQuarters", BoxPlace::bottom, SpreadType::top,     11},
    {"clifftownPeak",        BoxPlace::bottom, SpreadType::top},
    {"darkRiverbank",        BoxPlace::bottom, SpreadType::right},
    {"riverbankCave",        BoxPlace::bottom, SpreadType::neutral},
    {"monsterTown",          BoxPlace::top,    SpreadType::right},
    {"windingMountainPath",  BoxPlace::top,    SpreadType::neutral},
    {"mountainLedge",        BoxPlace::top,    SpreadType::neutral},
    {"mountainCaveTop",      BoxPlace::top,    SpreadType::right},
    {"prisonHoldingCells",   BoxPlace::top,    SpreadType::neutral, 0, StoryEffect::superGrottoUnlock},
    {"superGrottoEntrance",  BoxPlace::top,    SpreadType::left},
    {"superGrottoDepths",    BoxPlace::bottom, SpreadType::right},
    {"prisonMainFloor",      BoxPlace::top,    SpreadType::right},
    {"prisonOffice",         BoxPlace::top,    SpreadType::right},
    {"fortessExterior",      BoxPlace::top,    SpreadType::neutral, 17},
    {"sewerWaterway",        BoxPlace::top,    SpreadType::neutral},
    {"sewerRoom",            BoxPlace::top,    SpreadType::right},
    {"checkpointDesert",     BoxPlace::top,    SpreadType::neutral},
    {"checkpointBase",       BoxPlace::top,    SpreadType::right},
    {"wretchedVille",        BoxPlace::top,    SpreadType::right,   20},
    {"ruinsMain",            BoxPlace::top,    SpreadType::neutral},
    {"ruinsPit",             BoxPlace::top,    SpreadType::neutral},
    {"furnaceRoom",          BoxPlace::top,    SpreadType::neutral, 21},
    {"secondExterior",       BoxPlace::top,    SpreadType::hallwayRight},
    {"towerThroneRoom",      BoxPlace::top,    SpreadType::top},
    {"palaceInterior",       BoxPlace::bottom, SpreadType::neutral},
    {"palaceGarden",         BoxPlace::top,    SpreadType::neutral},
    {"palaceThroneRoom",     BoxPlace::top,    SpreadType::top},
    {"theGate",              BoxPlace::bottom, SpreadType::top},
    {"dragonsPeak",          BoxPlace::top,    SpreadType::left},
    {"octowhaleCave",        BoxPlace::bottom, SpreadType::top},
    {"octowhaleBrain",       BoxPlace::top,    SpreadType::right},
    {"alexandriaMainFloor",  BoxPlace::top,    SpreadType::right},
    {"alexandriaNexus",      BoxPlace::top,    SpreadType::left},
    {"towerOfGoldRoof",      BoxPlace::top,    SpreadType::right},
    {"cave",                 BoxPlace::bottom, SpreadType::top},
};
// clang-format on

}  // namespace

// The span views a constant array that lasts as long as the program, so callers may keep it or
// pointers to its rows. Rows are looked up by floor name, so a new one can stand anywhere, but its
// name has to equal currentFloorName exactly, or storyBoxGo marks the floor as seen and plays no
// talk. For example, prisonBargeMapRoom yields a talk in the top box with the left spread, no
// change of chapter, martigansLesson and the key bargeKey2.
std::span<const StoryBox> allStoryBoxes() {
    return kStoryBoxes;
}

}  // namespace rudi
