#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "screens/GameMap/FieldState.h"
#include "screens/GameMap/Ground.h"
#include "screens/GameMap/Walking.h"
#include "stage/Clip.h"

namespace rudi {

/// A monster on the floor that has not been fought yet.
struct MapMonster {
    enum class Kind { marker, specialEncounter, specialBoss, boss };

    ClipPtr clip;
    Kind kind = Kind::marker;
    unsigned fightID = 0;            ///< a marker draws its own
    const MobClass* boss = nullptr;  ///< for both kinds of boss
    /// It has yet to see the walker apart from it, and lets it go: nobody is attacked on arriving.
    bool waiting = true;
};

/// One floor from its building until the next, with all that the party has changed on it since.
class Floor {
public:
    /// Builds `floorPlan`, which belongs to the level in `state`, at the start position.
    Floor(Stage& stage, const LevelFloor& floorPlan, const FieldState& state);

    const LevelFloor& plan;
    const ClipPtr clip;

    /// The child of that name, or null.
    const ClipPtr& part(std::string_view name);
    /// The floor as `walker`, a walk clip, meets a party with that progress: the locked door open only with its key,
    /// and each boss not yet beaten and trigger of the story not yet played in the way.
    Ground ground(const Clip& walker, const FieldProgress& progress);
    /// Scrolls by one frame of walking, or of standing still. A step that would leave the picture is not taken.
    void step(Direction direction, const Sensors& sensors);
    /// Stops the waiting of every monster that `body`, a box on the stage, is clear of.
    void rouseMonsters(const Rect& body);
    /// Takes the first monster that attacks `body` out of play.
    std::optional<MapMonster> takeAttacker(const Rect& body);
    /// Keeps the exit's sign wholly on the screen and off `covered`, a box on the stage, wherever the floor has
    /// scrolled; it is hidden while the way out is out of sight.
    void placeExitSign(const Rect& covered);
    void hideExitSign();

private:
    void placeMonsters(const FieldState& state);
    /// The locked door's hit box, in the floor's frame, while it bars the way: an open door has put it out of the way.
    std::optional<Rect> doorBar();

    Rect picture_;  ///< as it was built, before anything on it moved
    ClipPtr exitSign_;
    Point exitSignHome_;

    std::vector<Rect> currentHBArray_;
    std::vector<MapMonster> currentMobArray_;
    std::map<std::string, ClipPtr, std::less<>> parts_;  ///< spares searching the scenery in every frame
};

/// Whether the party may stand at `place` of the floor that `state` names, built as `floor`: it lies on the ground that
/// the field's steps reach from the level's landings, which the hub hands the field only once the story has opened
/// them, and up and down the level's stairs, through a locked door only with its key and past a boss only once he is
/// beaten. The level's other floors are built only if the search comes to them.
bool partyMayStand(Stage& stage, const FieldState& state, Floor& floor, const Clip& walker, Point place);

}  // namespace rudi
