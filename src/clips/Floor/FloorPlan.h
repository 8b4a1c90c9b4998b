#pragma once

#include <string>
#include <vector>

#include "clips/Floor/Material.h"
#include "clips/Floor/Region.h"

namespace rudi::floors {

/// Ground of another material: a path, a rug, a pool, a bridge.
struct Patch {
    Material material;
    std::vector<Loop> curves;
};

/// One prop, or a row of them that shares one hit box.
struct Prop {
    Look look;
    std::vector<Point> places;
};

/// Something that the field finds by name.
struct Thing {
    /// Which way its contact box reaches from wall to wall, if it does.
    enum class Bar { none, northSouth, westEast };

    std::string name;
    Point at;
    Look look;  ///< without a name, the usual one for its kind
    std::optional<Rect> box;
    Bar bar = Bar::none;
};

/// A way on that is an opening at the edge of the ground.
struct Mouth {
    Point outwards;
    Rect contact;
    Rect beyond;  ///< where the ground is seen to run on
};

/// Nothing unless the thing's look is a point of the compass.
std::optional<Mouth> mouthOf(const Thing& thing);

/// A floor as its designer wrote it, with the regions that follow from that.
struct FloorPlan {
    FloorPlan(const Json& description, const ClipLibrary& library);

    Material groundMaterial;
    Material wallMaterial;
    std::vector<Region::Stroke> walkableStrokes;
    Region walkable;
    Region ground;  ///< all that is not drawn as wall
    std::vector<Rect> mouths;
    std::vector<Patch> patches;  ///< bottom to top
    std::vector<Prop> props;
    std::vector<Thing> things;

    /// All that can come on screen.
    Rect view() const;
};

}  // namespace rudi::floors
