#pragma once

#include <string>

#include "screens/Common/Chapters.h"
#include "stage/Clip.h"
#include "stage/Sequence.h"

namespace rudi {

struct WorldMapPlace;

enum class WorldMapStatus { none, active, statusMenu, partySelect, levelStart };

/// The screen between levels. It has taken itself off the display by the time it asks for anything.
class WorldMapClass {
public:
    explicit WorldMapClass(Stage& stage);

    const ClipPtr view;
    WorldMapStatus worldMapStatus = WorldMapStatus::none;

    // Written by the hub.
    unsigned chapter = 0;
    bool octowhaleRevengeUnlocked = false;
    bool superGrottoUnlocked = false;

    // The place picked, once the status is `levelStart`. The start is a point of that floor.
    std::string currentLevelName;
    int startingFloor = 0;
    double startingX = 0;
    double startingY = 0;

    void WorldMapGo();
    /// The map as `WorldMapGo` shows it, for making it ready before it is shown.
    const Clip& shownMap() const { return *map_; }

private:
    bool isOpen(const WorldMapPlace& place) const;
    void handleWorldMapClicks(const PointerEvent& tap);
    Sequence transToLevel();
    void closeTheWorldMap(WorldMapStatus request);

    Stage& stage_;
    const ClipPtr map_;
    const ClipPtr partySelectButton_;
    const ClipPtr worldMapMenuButton_;
    Scope listeners_;
    Sequence transition_;
};

}  // namespace rudi
