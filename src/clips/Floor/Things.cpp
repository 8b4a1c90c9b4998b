/*
 * Turns the things of a plan into the nodes of the floor, in order of their y, so that a thing
 * further down comes later in the list. The name of a thing picks a row of the table of kinds, and
 * the role in that row decides between a stretched door, a picture handed to `dressing`, a figure
 * as a child and a bare template. Boxes are worked out in the floor's coordinates and made
 * relative to the thing only as they are written. A thing that cannot be recognised, shown or
 * placed ends the whole build with a std::runtime_error.
 */
#include "clips/Floor/Things.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "clips/Floor/Dressing.h"

namespace rudi::floors {
namespace {

enum class Role {
    fixture,  ///< a drawing in the scenery, which gives the contact box
    person,
    monster,
    object,  ///< all that shows is the kind's template, and a drawing if one is given
    door,
};

// A row of defaults. `look` serves when the plan names none, `scale` is for looks that are not
// drawings, and `contact` is relative to the spot where the thing stands. An empty `base` leaves
// the node without a "use".
struct Kind {
    std::string_view stem;  ///< the instance name, without its number
    Role role;
    const char* base;  ///< the template that it starts from
    const char* look;
    double scale;
    Rect contact;
};

constexpr Rect kPersonBox{-22, -30, 44, 46};
// Relative to the thing's position: 20 to either side, 30 above and 6 below.
constexpr Rect kFigureRoom{-20, -30, 40, 36};

// clang-format off
constexpr Kind kKinds[] = {
    {"STAIRUP",          Role::fixture, "",                  "ways#stairsUp",   1,    {}},
    {"STAIRDOWN",        Role::fixture, "",                  "ways#stairsDown", 1,    {}},
    {"EXIT",             Role::fixture, "_floorExit",        "ways#stairsUp",   1,    {}},
    {"VENDOR",           Role::fixture, "",                  "town#shop",       1,    {}},
    {"BLACKSMITH",       Role::fixture, "",                  "town#smithy",     1,    {}},
    {"storyBox",         Role::object,  "",                  "",                1,    {-40, -40, 80, 80}},
    {"autoSpecialBox",   Role::object,  "",                  "",                1,    {-40, -40, 80, 80}},
    {"specialBox",       Role::object,  "_floorSparkle",     "",                1,    {-28, -28, 56, 56}},
    {"treasure",         Role::object,  "_floorChest",       "",                1,    {-16, -22, 32, 24}},
    {"UNDERTAKER",       Role::object,  "_floorCoffin",      "",                1,    kPersonBox},
    {"lockedDoor",       Role::door,    "_floorDoor",        "doors#wood",      1,    {}},
    {"nurse",            Role::person,  "_floorNurse",       "FolkN",           0.3,  kPersonBox},
    {"saveBox",          Role::person,  "_floorSaveKeeper",  "FolkMartigan",    0.3,  kPersonBox},
    {"questBox",         Role::person,  "_floorQuestGiver",  "",                0.3,  kPersonBox},
    {"npc",              Role::person,  "",                  "things#signpost", 0.3,  kPersonBox},
    {"enemy",            Role::monster, "",                  "",                0.38, {-16, -26, 32, 26}},
    {"specialEncounter", Role::monster, "_floorAmbush",      "",                0.45, {-26, -22, 52, 36}},
    {"SPECIALBOSS",      Role::monster, "_floorSpecialBoss", "",                0.45, {-40, -50, 80, 56}},
    {"BOSS",             Role::monster, "_floorBoss",        "",                0.45, {-40, -50, 80, 56}},
};
// clang-format on

/// Every floor must have both stairs; one that leads nowhere is put here.
constexpr Rect kOutOfReach{-20000, -20000, 10, 10};

// The name is cut at its first digit and the rest must equal a stem exactly, so "enemy12" finds
// "enemy" and the order of the table does not matter. The reference stays valid, since it points
// into the constant table.
const Kind& kindOf(const std::string& name) {
    const std::string stem = name.substr(0, name.find_first_of("0123456789"));
    for (const Kind& kind : kKinds) {
        if (kind.stem == stem) return kind;
    }
    throw std::runtime_error("the field knows no \"" + name + "\"");
}

Rect moved(const Rect& box, double dx, double dy) {
    return {box.x + dx, box.y + dy, box.width, box.height};
}

// A stretch with neither width nor height counts as no ground at all. `thing` is needed only for
// the message.
Rect onWalkableGround(const Rect& stretch, const Thing& thing) {
    if (stretch.width + stretch.height == 0) throw std::runtime_error(thing.name + " must stand on walkable ground");
    return stretch;
}

/// In the floor's coordinates.
Rect contactOf(const Thing& thing, const Rect& usual, const Region& walkable) {
    // A box from the plan wins over a bar and over the usual box, and must already be in the
    // floor's coordinates.
    if (thing.box) return *thing.box;
    if (thing.bar == Thing::Bar::northSouth) {
        // A bar keeps the usual extent across and takes the walkable one along. An enemy at (100,
        // 96) has the usual box {84, 70, 32, 26}; with a column from y 0 to 200 it becomes {84, 0,
        // 32, 200}.
        const Rect column = onWalkableGround(walkable.columnThrough(thing.at), thing);
        return {usual.x, column.y, usual.width, column.height};
    }
    if (thing.bar == Thing::Bar::westEast) {
        const Rect row = onWalkableGround(walkable.rowThrough(thing.at), thing);
        return {row.x, usual.y, row.width, usual.height};
    }
    return usual;
}

/// A door fills the passage that it stands in, and its drawings are stretched to fit.
void makeDoor(Json& node, const Thing& thing, const Look& look, const Region& walkable) {
    // The row is looked up one unit above the door's own y. The x in the plan only has to find the
    // passage, because the node is then centred on it.
    const Rect passage = onWalkableGround(walkable.rowThrough({thing.at.x, thing.at.y - 1}), thing);
    node["at"] = jsonOf(Point{passage.centre().x, thing.at.y});
    // The open drawing goes by the name of the shut one with "Open" added, so a reference
    // "doors#wood" calls for "doors#woodOpen" as well.
    node["with"] = {{"shut", look.reference()}, {"open", look.reference() + "Open"}, {"w", passage.width}};
    if (!look.colour.empty()) node["tint"] = look.node({})["tint"];
}

/// Returns the box that the way or the shop door has unless the plan gives another.
Rect makeFixture(Json& node, const Thing& thing, const Look& look, Dressing& dressing) {
    if (const auto mouth = mouthOf(thing)) {
        // Outwards (0, -1) gives 0 degrees, (1, 0) gives 90, (-1, 0) gives -90 and (0, 1) gives
        // 180.
        const double degrees = mouth->outwards.y > 0 ? 180 : 90 * mouth->outwards.x;
        node["children"] = Json::array({{{"use", "_floorWayOn"}, {"rotate", degrees}}});
        return mouth->contact;
    }
    dressing.add({look, {thing.at}});
    const auto contact = dressing.boxOf(look, thing.at, "data-contact");
    // A drawing without a contact box is an error only if the plan has no box either. The empty
    // box returned otherwise never reaches the node, since contactOf prefers the plan's.
    if (!contact && !thing.box)
        throw std::runtime_error(look.name + " has no data-contact; give " + thing.name + " a box");
    return contact.value_or(Rect{});
}

void showFigure(Json& node, const Kind& kind, const Look& look) {
    // This template takes the monster as parameters instead of a child. A negative size mirrors it
    // sideways only: -0.45 becomes {-0.45, 0.45}.
    if (kind.stem == "specialEncounter") {
        const double size = look.scale.value_or(kind.scale);
        node["with"] = {{"monster", look.name}, {"size", {size, std::abs(size)}}};
        return;
    }
    Json figure = look.node({}, look.isDrawing() ? 1 : kind.scale);
    if (kind.role == Role::monster && !look.isDrawing()) figure["play"] = "idleStart";
    node["children"] = Json::array({figure});
}

Json nodeOf(const Thing& thing, const FloorPlan& plan, Dressing& dressing) {
    const Kind& kind = kindOf(thing.name);
    const Look look = thing.look.name.empty() ? Look(kind.look) : thing.look;
    Json node{{"name", thing.name}, {"at", jsonOf(thing.at)}};
    if (*kind.base != '\0') node["use"] = kind.base;

    // Done before the roles part ways, so that doors have their room kept clear too.
    dressing.keepClear(moved(kFigureRoom, thing.at.x, thing.at.y));
    Rect usual = moved(kind.contact, thing.at.x, thing.at.y);
    // A door leaves early and gets no "box"; its template receives the width of the passage
    // instead.
    if (kind.role == Role::door) {
        makeDoor(node, thing, look, plan.walkable);
        return node;
    }
    if (kind.role == Role::fixture) {
        // Fixtures have an empty contact box in the table, so the real one must come from the way
        // out or the drawing.
        usual = makeFixture(node, thing, look, dressing);
    } else if (!look.name.empty()) {
        showFigure(node, kind, look);
    } else if (kind.role != Role::object) {
        throw std::runtime_error(thing.name + " needs a look");
    }
    // Back to the thing's own coordinates: a chest at (100, 200) with the box {84, 178, 32, 24}
    // gets {-16, -22, 32, 24}.
    node["box"] = jsonOf(moved(contactOf(thing, usual, plan.walkable), -thing.at.x, -thing.at.y));
    return node;
}

}  // namespace

Json thingNodes(const FloorPlan& plan, Dressing& dressing) {
    std::vector<Thing> things = plan.things;
    // Stable, so that things with the same y keep the order of the plan.
    std::stable_sort(things.begin(), things.end(), [](const Thing& a, const Thing& b) { return a.at.y < b.at.y; });
    Json nodes = Json::array();
    for (const Thing& thing : things) nodes.push_back(nodeOf(thing, plan, dressing));
    for (const char* stairs : {"STAIRUP", "STAIRDOWN"}) {
        // The whole name is compared here, digits included. The substitute has a name and a box
        // but no picture.
        if (std::none_of(things.begin(), things.end(), [&](const Thing& thing) { return thing.name == stairs; })) {
            nodes.push_back({{"name", stairs}, {"box", jsonOf(kOutOfReach)}});
        }
    }
    return nodes;
}

}  // namespace rudi::floors
