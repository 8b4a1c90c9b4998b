#pragma once

#include <span>
#include <string_view>

#include "stage/Geometry.h"

namespace rudi {

/// A place on the world map, and where the party arrives in its level.
struct WorldMapPlace {
    std::string_view button;  ///< its child of the map clip
    std::string_view levelName;
    int startFloor = 0;
    Point start;  ///< a point of that floor
    // The stretch of the story in which it is open. The two secret places have none.
    unsigned firstChapter = 0;
    unsigned lastChapter = 0;
    bool reopens = false;  ///< also open in the late chapters in which the party roams freely

    bool openInChapter(unsigned chapter) const;
};

std::span<const WorldMapPlace> worldMapPlaces();

/// Whether the map shows the place: the two secret places once unlocked, the others in their chapters.
bool isOpen(const WorldMapPlace& place, unsigned chapter, bool octowhaleUnlocked, bool superGrottoUnlocked);

}  // namespace rudi
