/*
 * Shows the map with its open places and reports through `worldMapStatus` how the player left it.
 * A tap on a place fills in the level fields, plays the transition and ends in `levelStart`; the
 * corner buttons close the map directly with a request of their own. Either way `closeTheWorldMap`
 * empties `view`, while the clips stay in members for the next `WorldMapGo`.
 */
#include "screens/WorldMap/WorldMapClass.h"

#include "records/GeneralClasses/Lookup.h"
#include "screens/WorldMap/Places.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

ClipPtr cornerButton(Stage& stage, std::string_view className, Point at) {
    ClipPtr button = stage.create(className);
    button->moveTo(at);
    button->setScale(0.75);
    return button;
}

}  // namespace

WorldMapClass::WorldMapClass(Stage& stage)
    : view(stage.createContainer()),
      stage_(stage),
      map_(stage.create("WORLDMAP")),
      partySelectButton_(cornerButton(stage, "PSBUTTON", {375, 5})),
      worldMapMenuButton_(cornerButton(stage, "StatusMB", {5, 5})) {}

void WorldMapClass::WorldMapGo() {
    worldMapStatus = WorldMapStatus::active;
    for (const WorldMapPlace& place : worldMapPlaces()) map_->child(place.button)->visible = isOpen(place);
    map_->child("mapBase")->setClickable(false);
    partySelectButton_->visible = chapter >= kPartySelectChapter;
    for (const ClipPtr& part : {map_, partySelectButton_, worldMapMenuButton_}) view->addChild(part);

    // Drops the listeners of an earlier call, so that a tap is not handled twice.
    listeners_.clear();
    listeners_.add(map_->onClick([this](const PointerEvent& tap) { handleWorldMapClicks(tap); }));
    listeners_.add(
        partySelectButton_->onClick([this](const PointerEvent&) { closeTheWorldMap(WorldMapStatus::partySelect); }));
    listeners_.add(
        worldMapMenuButton_->onClick([this](const PointerEvent&) { closeTheWorldMap(WorldMapStatus::statusMenu); }));
}

bool WorldMapClass::isOpen(const WorldMapPlace& place) const {
    // The qualifier is needed: inside the class, plain `isOpen` finds this member and not the
    // function of the namespace.
    return rudi::isOpen(place, chapter, octowhaleRevengeUnlocked, superGrottoUnlocked);
}

void WorldMapClass::handleWorldMapClicks(const PointerEvent& tap) {
    const auto places = worldMapPlaces();
    const WorldMapPlace* place = findRow(places, &WorldMapPlace::button, tap.name);
    if (!place) return;
    // A tap on "barge" gives level "prisonBarge1", floor 4 and the point (640, 411).
    currentLevelName = place->levelName;
    startingFloor = place->startFloor;
    startingX = place->start.x;
    startingY = place->start.y;
    transition_ = transToLevel();
}

Sequence WorldMapClass::transToLevel() {
    // From here on no tap can change the level or open a menu while the transition plays.
    listeners_.clear();
    const ClipPtr trans = stage_.create("TRANSITION1");
    view->addChild(trans);
    trans->gotoAndPlay("transStart");
    co_await stage_.label(trans, "transEnd");
    closeTheWorldMap(WorldMapStatus::levelStart);
}

void WorldMapClass::closeTheWorldMap(WorldMapStatus request) {
    listeners_.clear();
    view->removeChildren();
    // Set last, when the view is already empty and, for `levelStart`, the level fields are filled.
    worldMapStatus = request;
}

}  // namespace rudi
