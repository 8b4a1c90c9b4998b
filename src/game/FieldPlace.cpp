/*
 * Turns landings and the field's own members into `FieldPlace` values and loads the field at one
 * of them.
 */
#include "game/FieldPlace.h"

#include "screens/GameMap/GameMapClass.h"
#include "screens/GameMap/Walking.h"

namespace rudi {

FieldPlace placeOf(const Landing& landing) {
    return {std::string(landing.levelName), landing.floor, underWalker(landing.place)};
}

FieldPlace notedPlace(const GameMapClass& field) {
    return {field.currentLevelName, field.currentFloor, {field.mapStartingX, field.mapStartingY}};
}

FieldPlace deathPlace(const GameMapClass& field) {
    return {field.currentLevelName, field.deathFloor, {field.deathStartingX, field.deathStartingY}};
}

void loadLevelAt(GameMapClass& field, const FieldPlace& place) {
    field.currentLevelName = place.levelName;
    // One entry sets both the current place and the death point, so a battle lost later leads back
    // to where the level was entered.
    field.currentFloor = field.deathFloor = place.floor;
    field.mapStartingX = field.deathStartingX = place.start.x;
    field.mapStartingY = field.deathStartingY = place.start.y;
    field.GameMapLevelLoader();
}

}  // namespace rudi
