/*
 * Collects the pieces that stand on a floor and gives them back as nodes. Each prop that is added
 * leaves its bulk in a list of taken boxes; dressing the walls then follows the outlines and
 * places only pieces that clear those boxes. What the walls bring is not entered in the list, so
 * such pieces may overlap one another. The nodes are read last, split into still drawings, lights
 * and other looks.
 */
#include "clips/Floor/Dressing.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "stage/DrawingSheets.h"

namespace rudi::floors {
namespace {

/// The drawing of a light, and its own radius and colour.
constexpr const char* kLightDrawing = "floors/decals#light";
constexpr double kLightRadius = 50;
constexpr const char* kLightColour = "#ffd98a";

/// Points about `spacing` apart along a side, none at its very ends.
std::vector<Point> along(Point from, Point to, double spacing, double shake) {
    // A side shorter than half the spacing gets no point. One of 100 at spacing 30 gets 3, which
    // without shake lie at 17, 50 and 83.
    const double count = std::round(std::hypot(to.x - from.x, to.y - from.y) / spacing);
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        const double share = (i + 0.5 + shake * (noise(from, i) - 0.5)) / count;
        points.push_back({std::round(std::lerp(from.x, to.x, share)), std::round(std::lerp(from.y, to.y, share))});
    }
    return points;
}

/// Mirrored every other time, so that a wood of one tree does not look stamped.
Look varied(const std::vector<Look>& looks, Point at) {
    Look look = pick(looks, at);
    if (noise(at, 7) < 0.5) look.scale = -look.scale.value_or(1);
    return look;
}

}  // namespace

const Dressing::Facts& Dressing::factsOf(const Look& look) {
    // Each name is looked up in the sheets once. The reference handed out survives later
    // additions, since a map does not move its entries.
    const auto [found, isNew] = facts_.try_emplace(look.name);
    Facts& facts = found->second;
    if (!isNew || !look.isDrawing()) return facts;
    const std::string reference = look.reference();
    facts.bounds = sheets_.drawing(reference, {})->bounds();
    facts.flat = sheets_.attribute(reference, "data-flat").has_value();
    if (const auto text = sheets_.attribute(reference, "data-light")) {
        Light& light = facts.light.emplace(Light{.colour = kLightColour});
        // The text gives x, y, radius and colour. If it ends after the radius, the last read fails
        // and leaves the default colour in place.
        std::istringstream(*text) >> light.at.x >> light.at.y >> light.radius >> light.colour;
    }
    return facts;
}

std::optional<Rect> Dressing::boundsOf(const Look& look) {
    if (!look.isDrawing()) return {};
    return factsOf(look).bounds;
}

std::optional<Rect> Dressing::boxOf(const Look& look, Point at, std::string_view attribute) {
    if (!look.isDrawing()) return {};
    const auto text = sheets_.attribute(look.reference(), attribute);
    if (!text) return {};
    const Rect box = look.placed(boxIn(*text), at);
    return Rect{std::round(box.x), std::round(box.y), std::round(box.width), std::round(box.height)};
}

void Dressing::place(const Look& look, Point at) {
    const Facts& facts = factsOf(look);
    pieces_.push_back({look, at, facts.flat});
    if (const auto& light = facts.light) {
        const Rect glow = look.placed(Rect{light->at.x, light->at.y}.grown(light->radius), at);
        lights_.push_back({glow.centre(), glow.width / 2, light->colour});
    }
}

void Dressing::add(const Prop& prop) {
    std::optional<Rect> solid;
    for (const Point at : prop.places) {
        place(prop.look, at);
        taken_.push_back(bulkOf(prop.look, at));
        if (const auto footprint = boxOf(prop.look, at, "data-solid")) {
            // All places of a prop share one box, which also covers the gaps between them.
            solid = solid ? solid->united(*footprint) : *footprint;
        }
    }
    // One that stands out of a wall by less than the walker keeps away from it needs no box of its own.
    constexpr double kLeeway = 12;
    // The shrinking is held to 45 per cent of either side, so a thin box does not vanish: one of
    // 100 by 20 loses 9 all round and is tested as 82 by 2. The full box is stored.
    if (solid &&
        plan_.walkable.overlaps(solid->grown(-std::min({kLeeway, solid->width * 0.45, solid->height * 0.45})))) {
        solids_.push_back(*solid);
    }
}

void Dressing::addLight(const Json& row) {
    lights_.push_back({{row.at(0), row.at(1)}, row.at(2), row.size() > 3 ? row[3].get<std::string>() : kLightColour});
}

// Cuts 15 per cent off the left and right and 12 off the top, and ends at the foot: a drawing of
// 100 by 200 that stands on its lower edge keeps 70 by 176. If the foot lies higher up, the bulk
// still gets half the height.
Rect Dressing::bulkOf(const Look& look, Point at) {
    const Rect all = look.placed(factsOf(look).bounds, at);
    const double top = all.y + all.height * 0.12;
    return {all.x + all.width * 0.15, top, all.width * 0.7, std::max(at.y - top, all.height / 2)};
}

bool Dressing::crowds(const Rect& box) const {
    return std::any_of(taken_.begin(), taken_.end(), [&](const Rect& other) { return other.overlaps(box); });
}

void Dressing::dressWalls() {
    const Material& wall = plan_.wallMaterial;
    const Region open = plan_.ground.swept(-wall.height);
    for (const Loop& corners : plan_.ground.outline()) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Point from = corners[i];
            const Point to = corners[(i + 1) % corners.size()];
            // The sign of the height picks the sides that have a face: those running right for a
            // positive one, left for a negative one. Upright sides give 0 and have none.
            if (wall.hang.amount > 0 && (to.x - from.x) * wall.height > 0) hangOnFace(from, to);
            if (wall.skirt.amount > 0) skirtEdge(from, to);
        }
    }
    if (wall.line.amount > 0) {
        for (const Loop& corners : open.outline()) {
            for (std::size_t i = 0; i < corners.size(); ++i) {
                lineEdge(corners[i], corners[(i + 1) % corners.size()], open);
            }
        }
    }
    if (wall.fill.amount > 0) fillWall(open);
}

void Dressing::hangOnFace(Point from, Point to) {
    const Material& wall = plan_.wallMaterial;
    std::size_t turn = 0;
    for (const Point foot : along(from, to, wall.hang.amount, 0)) {
        // The turn moves on even where a piece is refused, so a gap does not shift the looks after
        // it.
        const Look& look = wall.hang.looks[turn++ % wall.hang.looks.size()];
        const Point at{foot.x, std::round(foot.y - wall.height / 2)};
        // Ground near the top of the face means that other ground cuts into it, and a piece hung
        // here would lie over that.
        const bool faceIsWhole = !plan_.ground.contains({foot.x, foot.y - wall.height * 0.9});
        if (faceIsWhole && !crowds(look.placed(factsOf(look).bounds, at))) place(look, at);
    }
}

void Dressing::skirtEdge(Point from, Point to) {
    const Repeat& skirt = plan_.wallMaterial.skirt;
    for (const Point foot : along(from, to, skirt.amount, 1)) {
        const Look look = varied(skirt.looks, foot);
        // Steps off the side on to the ground, which lies to the right hand of one who walks along
        // the outline: below a side that runs right, left of one that runs down.
        const Point at = from.x == to.x ? Point{foot.x + (to.y > from.y ? -10 : 10), foot.y}
                                        : Point{foot.x, foot.y + (to.x > from.x ? 8 : -3)};
        const Rect bulk = bulkOf(look, at);
        const auto blocks = [&bulk](const Rect& mouth) { return mouth.overlaps(bulk); };
        if (plan_.walkable.contains(at) && !crowds(bulk) &&
            std::none_of(plan_.mouths.begin(), plan_.mouths.end(), blocks)) {
            place(look, at);
        }
    }
}

void Dressing::lineEdge(Point from, Point to, const Region& open) {
    const Repeat& line = plan_.wallMaterial.line;
    const bool sideways = from.x == to.x;
    for (Point at : along(from, to, sideways ? line.amount * 0.6 : line.amount, 0.4)) {
        // The walker is drawn over all scenery, so each piece stands back until it hides no ground.
        const Look look = varied(line.looks, at);
        // Measured at the origin, the bulk tells how far the piece reaches from its foot. With a
        // bulk from -20 to 20 and 5 to stand back, a side at x 300 that runs down puts the foot at
        // 325 and the bulk's near edge at 305.
        const Rect bulk = bulkOf(look, {});
        const double back = std::round(1 + 10 * noise(at, 3));
        if (sideways) {
            at.x -= to.y > from.y ? std::floor(bulk.x) - back : std::ceil(bulk.right()) + back;
        } else {
            at.y -= to.x > from.x ? std::ceil(bulk.bottom()) + back : std::floor(bulk.y) - back;
        }
        // Near a corner, standing back from one side can lead into the open beyond another, so the
        // final place is tested too.
        if (const Rect there = bulkOf(look, at); !open.overlaps(there) && !crowds(there)) place(look, at);
    }
}

void Dressing::fillWall(const Region& open) {
    const Material& wall = plan_.wallMaterial;
    const double clearance = wall.line.amount > 0 ? 22 : wall.rim + 4;
    for (const Point at : sprinkle(plan_.view().grown(kLightRadius), wall.fill.amount, 0)) {
        const Look look = varied(wall.fill.looks, at);
        const Rect bulk = bulkOf(look, at);
        // A bulk of 40 by 100 becomes 700 by 600 here; with no walkable ground within that, the
        // piece is left out.
        const Rect seenFrom = Rect{bulk.x - 80, bulk.y, bulk.width + 160, bulk.height}.grown(250);
        if (!open.overlaps(bulk.grown(clearance)) && plan_.walkable.overlaps(seenFrom) && !crowds(bulk)) {
            place(look, at);
        }
    }
}

Json Dressing::stillNodes() const {
    std::vector<const Piece*> order;
    for (const Piece& piece : pieces_) {
        if (piece.look.isDrawing()) order.push_back(&piece);
    }
    // Flat pieces go first, in the order they were placed, so they lie under all that stands. The
    // others go by their feet, so that one lower on the screen covers one behind it.
    std::stable_sort(order.begin(), order.end(), [](const Piece* a, const Piece* b) {
        return a->flat != b->flat ? a->flat : !a->flat && a->at.y < b->at.y;
    });
    Json nodes = Json::array();
    for (const Piece* piece : order) nodes.push_back(piece->look.node(piece->at));
    return nodes;
}

Json Dressing::lightNodes() const {
    Json nodes = Json::array();
    for (const auto& [at, radius, colour] : lights_) {
        // A radius of 150 gives scale 3. The recolouring looks for kLightColour, so that has to be
        // the colour used in the drawing.
        Json node{{"draw", kLightDrawing}, {"at", jsonOf(at)}, {"scale", radius / kLightRadius}};
        node["colors"][kLightColour] = colour;
        nodes.push_back(std::move(node));
    }
    return nodes;
}

Json Dressing::movingNodes() const {
    Json nodes = Json::array();
    for (const Piece& piece : pieces_) {
        if (!piece.look.isDrawing()) nodes.push_back(piece.look.node(piece.at));
    }
    return nodes;
}

}  // namespace rudi::floors
