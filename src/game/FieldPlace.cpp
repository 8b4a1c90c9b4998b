#include "game/FieldPlace.h"

#include <vector>

#include "game/Hub/StoryOutcomes.h"
#include "screens/GameMap/GameMapClass.h"
#include "screens/GameMap/Walking.h"
#include "screens/WorldMap/Places.h"

namespace rudi {

FieldPlace placeOf(const Landing& landing) {
    return {std::string(landing.levelName), landing.floor, underWalker(landing.place)};
}

std::span<const Landing> allLandings() {
    static const std::vector<Landing> all = [] {
        std::vector<Landing> landings(storyLandings().begin(), storyLandings().end());
        for (const WorldMapPlace& place : worldMapPlaces()) {
            landings.push_back({place.levelName, place.startFloor, place.start});
        }
        return landings;
    }();
    return all;
}

FieldPlace notedPlace(const GameMapClass& field) {
    return {field.currentLevelName, field.currentFloor, {field.mapStartingX, field.mapStartingY}};
}

FieldPlace deathPlace(const GameMapClass& field) {
    return {field.currentLevelName, field.deathFloor, {field.deathStartingX, field.deathStartingY}};
}

void loadLevelAt(GameMapClass& field, const FieldPlace& place) {
    field.currentLevelName = place.levelName;
    field.currentFloor = field.deathFloor = place.floor;
    field.mapStartingX = field.deathStartingX = place.start.x;
    field.mapStartingY = field.deathStartingY = place.start.y;
    field.GameMapLevelLoader();
}

}  // namespace rudi
