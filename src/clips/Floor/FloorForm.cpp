/*
 * Builds a floor's tree of nodes from its plan. Props, lights and things come first, then the
 * walls are dressed round what the dressing holds, and only after that are its pieces and solids
 * read out. The children are stacked from back to front: the still picture, moving pieces, things,
 * the description's own children and the weather, with the hit boxes at the end.
 */
#include "clips/Floor/FloorForm.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "clips/Floor/Dressing.h"
#include "clips/Floor/Terrain.h"
#include "clips/Floor/Things.h"
#include "clips/Floor/Walls.h"
#include "stage/ClipLibrary.h"

namespace rudi {
namespace {

using namespace floors;

void append(Json& nodes, Json more) {
    for (Json& node : more) nodes.push_back(std::move(node));
}

Json hitBoxNodes(const FloorPlan& plan, const std::vector<Rect>& solids, std::size_t count) {
    std::vector<Rect> boxes = enclose(plan.walkableStrokes, plan.mouths);
    if (boxes.size() + solids.size() > count) {
        std::string places;
        for (const Rect& solid : solids) {
            places += " (" + std::to_string(std::lround(solid.centre().x)) + ", " +
                      std::to_string(std::lround(solid.bottom())) + ')';
        }
        throw std::runtime_error("only " + std::to_string(count) + " hit boxes are allowed, but the walls need " +
                                 std::to_string(boxes.size()) + " and the solid props " +
                                 std::to_string(solids.size()) + places);
    }
    // The check above keeps this subtraction from wrapping below zero. With 20 boxes allowed and 3
    // solid props, the walls get 17.
    splitInto(boxes, count - solids.size());
    // Each solid is fitted against the wall boxes and the solids before it, so the walls must be
    // split by now.
    for (const Rect& solid : solids) boxes.push_back(withoutCracks(solid, boxes));
    Json nodes = Json::array();
    for (const Rect& box : boxes) {
        nodes.push_back({{"name", "HB" + std::to_string(nodes.size() + 1)}, {"box", jsonOf(box)}});
    }
    return nodes;
}

/// A screenful of rain, snow or mist, repeated over the whole view.
Json weatherNode(const Json& entry, const Rect& view) {
    Json copies = Json::array();
    // The last row and column may hang over the edge: a view two and a half stages wide gets three
    // copies across.
    for (double y = view.y; y < view.bottom(); y += kStageHeight) {
        for (double x = view.x; x < view.right(); x += kStageWidth) copies.push_back(jsonOf(Point{x, y}));
    }
    return {{"use", entry}, {"copies", copies}};
}

}  // namespace

Json expandFloor(const Json& description, ClipLibrary& library) {
    allowOnly(description, {"form",   "class",   "hitBoxes", "ground", "wall",    "rooms",   "walls", "blocks",
                            "pools",  "bridges", "patches",  "ovals",  "paths",   "props",   "rows",  "lights",
                            "things", "enemies", "colors",   "wash",   "weather", "children"});
    const FloorPlan plan(description, library);
    Dressing dressing(plan, library.sheets());
    for (const Prop& prop : plan.props) dressing.add(prop);
    for (const Json& light : description.value("lights", Json::array())) dressing.addLight(light);
    // dressWalls() avoids only what the dressing already holds, so whatever is reserved for the
    // things has to be there before it runs.
    Json things = thingNodes(plan, dressing);
    dressing.dressWalls();

    Json picture{{"children", terrainNodes(plan, dressing)}};
    append(picture["children"], dressing.stillNodes());
    // The tint sits on the picture alone. The lights are added beside the picture, not within it,
    // and so keep their own colours.
    if (description.contains("wash")) picture["tint"] = description["wash"];
    Json still{{"still", true}, {"children", Json::array()}};
    still["children"].push_back(std::move(picture));
    append(still["children"], dressing.lightNodes());

    Json floor{{"children", Json::array()}};
    Json& children = floor["children"];
    children.push_back(std::move(still));
    append(children, dressing.movingNodes());
    append(children, std::move(things));
    append(children, description.value("children", Json::array()));
    if (description.contains("weather")) children.push_back(weatherNode(description["weather"], plan.view()));
    append(children, hitBoxNodes(plan, dressing.solids(), description.at("hitBoxes")));
    return floor;
}

}  // namespace rudi
