/*
 * Opens the world map at chosen chapters and checks which places it offers, where they lead and
 * how it closes. The fixture hangs the map's view on a harness stage, and placesIn sets the
 * chapter, runs WorldMapGo and reads back the buttons shown. Later taps work on the map that
 * placesIn left open. A choice ends in worldMapStatus, with the view emptied and, for a place, the
 * level, floor and position filled in.
 */
#include <gmock/gmock.h>

#include "harness/Harness.h"
#include "records/MapLevel/LevelDefinition.h"
#include "screens/WorldMap/Places.h"
#include "screens/WorldMap/WorldMapClass.h"

namespace rudi {
namespace {

using testing::ElementsAre;

class WorldMapTest : public testing::Test {
protected:
    WorldMapTest() { h.stage.root()->addChild(map.view); }

    // Lists the open buttons in the order of worldMapPlaces(), not in drawing order, so the
    // ElementsAre checks depend on that table's order.
    std::vector<std::string_view> placesIn(unsigned chapter) {
        map.chapter = chapter;
        map.WorldMapGo();
        std::vector<std::string_view> open;
        for (const WorldMapPlace& place : worldMapPlaces()) {
            if (!h.shown(place.button).empty()) open.push_back(place.button);
        }
        return open;
    }

    Harness h;
    WorldMapClass map{h.stage};
};

TEST_F(WorldMapTest, EachChapterOpensItsPlaces) {
    // Indexed by chapter. The first and last entries, 0 and 24, lie outside the chapters that have
    // places and expect none.
    const std::size_t counts[] = {0, 1, 1, 2, 3, 4, 5, 5, 6, 8, 8, 9, 1, 2, 3, 4, 1, 2, 18, 1, 2, 3, 21, 22, 0};
    for (unsigned chapter = 0; chapter < std::size(counts); ++chapter) {
        EXPECT_EQ(placesIn(chapter).size(), counts[chapter]) << chapter;
        EXPECT_EQ(h.shown("PSBUTTON").empty(), chapter < 18);
    }
    EXPECT_THAT(placesIn(17), ElementsAre("fortress", "sewers"));
    // Set after the loop, since the two flags add places of their own: chapter 1 goes from one
    // place to three.
    map.octowhaleRevengeUnlocked = map.superGrottoUnlocked = true;
    EXPECT_THAT(placesIn(1), ElementsAre("barge", "octowhaleRevenge", "superGrotto"));
}

TEST_F(WorldMapTest, EveryPlaceLeadsToAFloorAndHasRoomForAFinger) {
    placesIn(23);
    const ClipPtr picture = h.shown("WORLDMAP").at(0);
    // Even chapter 23 leaves some places closed. Showing them all at once makes a button that
    // covers its neighbour fail the reach check below.
    for (const WorldMapPlace& place : worldMapPlaces()) picture->child(place.button)->visible = true;
    for (const WorldMapPlace& place : worldMapPlaces()) {
        const LevelDefinition* level = findLevelDefinition(place.levelName);
        ASSERT_NE(level, nullptr) << place.button;
        EXPECT_LT(place.startFloor, std::ssize(level->floors));

        const Point middle = picture->child(place.button)->stageBounds().centre();
        // The corners of a square of 32 by 32 about the button's middle; each must hit this button
        // and not one beside it.
        for (const Point reach : {Point{-16, -16}, Point{16, -16}, Point{-16, 16}, Point{16, 16}}) {
            EXPECT_EQ(h.stage.elementAt({middle.x + reach.x, middle.y + reach.y})->name, place.button);
        }
    }
    EXPECT_THAT(h.cutTexts(), ElementsAre());
}

TEST_F(WorldMapTest, TheFirstPickHoldsWhateverIsTappedDuringTheTransition) {
    placesIn(18);
    ASSERT_TRUE(h.tap("riverbank"));
    // The results of these taps are ignored on purpose: what counts is that the status stays
    // active and that riverbank is still the level that starts.
    for (const char* late : {"forest", "StatusMB", "PSBUTTON"}) h.tap(late);
    EXPECT_EQ(map.worldMapStatus, WorldMapStatus::active);

    ASSERT_TRUE(h.runUntil([&] { return map.worldMapStatus == WorldMapStatus::levelStart; }));
    EXPECT_EQ(map.currentLevelName, "riverbank");
    EXPECT_EQ(map.startingFloor, 1);
    EXPECT_EQ((Point{map.startingX, map.startingY}), (Point{-140, 450}));
    EXPECT_THAT(map.view->children(), ElementsAre());
}

TEST_F(WorldMapTest, TheCornerButtonsCloseTheMapAtOnce) {
    for (const auto& [button, request] :
         {std::pair{"StatusMB", WorldMapStatus::statusMenu}, std::pair{"PSBUTTON", WorldMapStatus::partySelect}}) {
        placesIn(18);
        ASSERT_TRUE(h.tap(button));
        EXPECT_EQ(map.worldMapStatus, request);
        EXPECT_THAT(map.view->children(), ElementsAre());
    }
}

}  // namespace
}  // namespace rudi
