/*
 * Builds a floor from its JSON description: lists become patches, props and named things, and
 * boxes become strokes that add or cut area. The constructor reads the lists first, because the
 * mouths are derived from the things, and then paints two regions. `ground` is what shows as floor
 * and `walkable` is where one can walk; both start from the strokes of rooms and walls and differ
 * after that. Later strokes win, so the order of the paint calls decides the result.
 */
#include "clips/Floor/FloorPlan.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "clips/Floor/Curves.h"

namespace rudi::floors {
namespace {

using Strokes = std::vector<Region::Stroke>;

// A missing list reads as an empty one, so every list fetched through here is optional.
Json listAt(const Json& description, const char* key) {
    return description.value(key, Json::array());
}

/// The boxes of a list whose rows hold any number of them, after `first` other values.
std::vector<Rect> boxesIn(const Json& row, std::size_t first) {
    // A row without a single box throws here, and left-over values throw in the loop: with `first`
    // at 1, a row of 9 values gives boxes at 1 and 5, while a row of 7 fails at 5.
    std::vector<Rect> boxes{boxOf(row, first)};
    for (std::size_t i = first + 4; i < row.size(); i += 4) boxes.push_back(boxOf(row, i));
    return boxes;
}

void paint(Strokes& strokes, const Json& rows, std::size_t first, bool adds) {
    for (const Json& row : rows) {
        for (const Rect& box : boxesIn(row, first)) strokes.push_back({box, adds});
    }
}

/// [material, x, y, w, h, ...]. A pool's edge wanders inwards only, so that nobody is seen to walk on it.
Patch boxPatch(const Json& row, double outwards, const ClipLibrary& library) {
    Patch patch{readMaterial(row.at(0), library), {}};
    // Boxes of one row that touch or overlap get a single edge, because the region joins them
    // before the outline is softened.
    Strokes strokes;
    for (const Rect& box : boxesIn(row, 1)) strokes.push_back({box});
    patch.curves = softened(Region(strokes).outline(), patch.material.round, outwards * patch.material.rough);
    return patch;
}

// Patches are painted in the order of the result, so the order of these loops is the order of the
// layers: bridges come last and lie over the pools.
std::vector<Patch> readPatches(const Json& description, const ClipLibrary& library) {
    std::vector<Patch> patches;
    for (const Json& row : listAt(description, "patches")) patches.push_back(boxPatch(row, 1, library));
    for (const Json& row : listAt(description, "ovals")) {
        Patch& patch = patches.emplace_back(Patch{readMaterial(row.at(0), library), {}});
        for (const Rect& box : boxesIn(row, 1)) patch.curves.push_back(oval(box, 2 * patch.material.rough));
    }
    // Paths of one material that follow one another in the list merge where they meet.
    Json lastMaterial;
    for (const Json& row : listAt(description, "paths")) {
        // Materials are compared as written: rows of "dirt", "dirt", "stone", "dirt" make three
        // patches, not two.
        if (row.at(0) != lastMaterial) patches.push_back({readMaterial(lastMaterial = row.at(0), library), {}});
        patches.back().curves.push_back(ribbon(pointsOf(row, 2), row.at(1), patches.back().material.rough));
    }
    for (const Json& row : listAt(description, "pools")) patches.push_back(boxPatch(row, -1, library));
    for (const Json& row : listAt(description, "bridges")) patches.push_back(boxPatch(row, 1, library));
    return patches;
}

std::vector<Prop> readProps(const Json& description) {
    std::vector<Prop> props;
    for (const Json& row : listAt(description, "props")) {
        const Look look(row.at(0).get<std::string>());
        for (const Point at : pointsOf(row, 1)) props.push_back({look, {at}});
    }
    for (const Json& row : listAt(description, "rows")) {
        const int count = row.at(1);
        const std::vector<Point> ends = pointsOf(row, 2);
        // A count of 1 would make the division below one by zero.
        if (count < 2 || ends.size() != 2) throw std::runtime_error("not look, count and two ends: " + row.dump());
        Prop& prop = props.emplace_back(Prop{Look(row.at(0).get<std::string>()), {}});
        for (int i = 0; i < count; ++i) {
            // Both ends get a prop: 5 of them from x 100 to 300 stand at 100, 150, 200, 250 and
            // 300.
            const double share = i / (count - 1.0);
            prop.places.push_back({std::round(std::lerp(ends[0].x, ends[1].x, share)),
                                   std::round(std::lerp(ends[0].y, ends[1].y, share))});
        }
    }
    return props;
}

/// [x, y], then in any order a look, "|" or "-", and a box.
Thing readThing(const std::string& name, const Json& row) {
    Thing thing{.name = name, .at = {row.at(0), row.at(1)}, .look = Look()};
    // The bars are tested before the look, which would otherwise take "|" for a name. Of two
    // entries of one kind, the later one wins.
    for (std::size_t i = 2; i < row.size(); ++i) {
        if (row[i].is_array()) {
            thing.box = boxOf(row[i]);
        } else if (row[i] == "|") {
            thing.bar = Thing::Bar::northSouth;
        } else if (row[i] == "-") {
            thing.bar = Thing::Bar::westEast;
        } else {
            thing.look = Look(row[i].get<std::string>());
        }
    }
    return thing;
}

std::vector<Thing> readThings(const Json& description) {
    std::vector<Thing> things;
    // Kept in a variable because items() only refers to the object, which must outlive the loop.
    const Json named = description.value("things", Json::object());
    for (const auto& [name, row] : named.items()) things.push_back(readThing(name, row));
    // The count runs on through all rows: a row with two points and one with a single point give
    // enemy1, enemy2 and enemy3.
    int enemies = 0;
    for (const Json& row : listAt(description, "enemies")) {
        const Look look(row.at(0).get<std::string>());
        for (const Point at : pointsOf(row, 1)) things.push_back({"enemy" + std::to_string(++enemies), at, look});
    }
    return things;
}

}  // namespace

std::optional<Mouth> mouthOf(const Thing& thing) {
    constexpr double kUsualWidth = 120;
    constexpr double kInside = 12;  // more than a stride, so that it is touched even if a wall box closes the gap
    constexpr double kOutside = 40;
    constexpr double kRunOn = 320;
    const std::string& side = thing.look.name;
    const Point out{side == "east" ? 1.0 : (side == "west" ? -1.0 : 0.0),
                    side == "south" ? 1.0 : (side == "north" ? -1.0 : 0.0)};
    if (out == Point{}) return {};
    // The look's scale serves as the width of the opening here, so "east 200" is 200 wide.
    const double width = thing.look.scale.value_or(kUsualWidth);
    // `from` and `to` are measured outwards, and the smaller coordinate becomes the corner so that
    // the size stays positive. For "north" at (500, 100), -12 to 40 gives y from 60 to 112 and x
    // from 440 to 560.
    const auto stretch = [&](double from, double to) {
        const double near = std::min(from * (out.x + out.y), to * (out.x + out.y));
        return out.y == 0 ? Rect{thing.at.x + near, thing.at.y - width / 2, to - from, width}
                          : Rect{thing.at.x - width / 2, thing.at.y + near, width, to - from};
    };
    return Mouth{out, stretch(-kInside, kOutside), stretch(0, kRunOn)};
}

FloorPlan::FloorPlan(const Json& description, const ClipLibrary& library)
    : groundMaterial(readMaterial(description.at("ground"), library)),
      wallMaterial(readMaterial(description.at("wall"), library)),
      patches(readPatches(description, library)),
      props(readProps(description)),
      things(readThings(description)) {
    paint(walkableStrokes, description.at("rooms"), 0, true);
    paint(walkableStrokes, listAt(description, "walls"), 0, false);

    // Copied before pools and blocks are cut: they block the way but still show as ground, not as
    // wall.
    Strokes groundStrokes = walkableStrokes;
    paint(groundStrokes, listAt(description, "pools"), 1, true);
    paint(groundStrokes, listAt(description, "bridges"), 1, true);
    paint(groundStrokes, listAt(description, "blocks"), 0, true);
    for (const Thing& thing : things) {
        if (const auto mouth = mouthOf(thing)) {
            mouths.push_back(mouth->contact);
            // Only the ground runs on beyond a mouth; the walkable region gets nothing from it.
            groundStrokes.push_back({mouth->beyond});
        }
    }
    ground = Region(groundStrokes);

    // Bridges come after the cuts, so that they can be walked on where they cross a pool, a block
    // or a wall.
    paint(walkableStrokes, listAt(description, "pools"), 1, false);
    paint(walkableStrokes, listAt(description, "blocks"), 0, false);
    paint(walkableStrokes, listAt(description, "bridges"), 1, true);
    walkable = Region(walkableStrokes);
}

Rect FloorPlan::view() const {
    constexpr double kSpread = 90;  // how far the floor may slide while the party talks
    Rect reach;
    // Cuts are passed over, so the reach may be larger than what is walkable. Half a stage on each
    // side then leaves room for a screen centred on any point of it.
    for (const auto& [box, adds] : walkableStrokes) {
        if (adds) reach = reach.empty() ? box : reach.united(box);
    }
    return Rect{reach.x - kStageWidth / 2, reach.y - kStageHeight / 2, reach.width + kStageWidth,
                reach.height + kStageHeight}
        .grown(kSpread);
}

}  // namespace rudi::floors
