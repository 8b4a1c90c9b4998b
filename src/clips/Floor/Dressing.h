#pragma once

#include <map>
#include <string>
#include <vector>

#include "clips/Floor/FloorPlan.h"

namespace rudi {
class DrawingSheets;
}

namespace rudi::floors {

/// All that stands on a floor and has no name: the designer's props, and what the wall's material brings with it.
class Dressing {
public:
    Dressing(const FloorPlan& plan, DrawingSheets& sheets) : plan_(plan), sheets_(sheets) {}

    void add(const Prop& prop);
    /// [x, y, radius, colour]
    void addLight(const Json& row);
    /// Keeps what the walls bring with them out of a box.
    void keepClear(const Rect& box) { taken_.push_back(box); }
    /// Comes last, as it keeps clear of all that was added.
    void dressWalls();

    /// The footprints that the walker could run into.
    const std::vector<Rect>& solids() const { return solids_; }
    /// Each from bottom to top.
    Json stillNodes() const;
    Json lightNodes() const;
    Json movingNodes() const;

    /// A box that a drawing gives in an attribute, for the look standing at `at`.
    std::optional<Rect> boxOf(const Look& look, Point at, std::string_view attribute);
    /// What a look's drawing covers, in its own coordinates; nothing for a look that is not a drawing.
    std::optional<Rect> boundsOf(const Look& look);

private:
    struct Piece {
        Look look;
        Point at;
        bool flat = false;
    };
    struct Light {
        Point at;
        double radius = 0;
        std::string colour;
    };
    /// What a drawing says about itself.
    struct Facts {
        Rect bounds;
        bool flat = false;
        std::optional<Light> light;
    };

    const Facts& factsOf(const Look& look);
    void place(const Look& look, Point at);
    /// The part of a look that would hide what lies behind it.
    Rect bulkOf(const Look& look, Point at);
    bool crowds(const Rect& box) const;
    void hangOnFace(Point from, Point to);
    void lineEdge(Point from, Point to, const Region& open);
    void skirtEdge(Point from, Point to);
    void fillWall(const Region& open);

    const FloorPlan& plan_;
    DrawingSheets& sheets_;
    std::map<std::string, Facts> facts_;
    std::vector<Piece> pieces_;
    std::vector<Light> lights_;
    std::vector<Rect> solids_;
    std::vector<Rect> taken_;  ///< the bulk of what was placed by hand
};

}  // namespace rudi::floors
