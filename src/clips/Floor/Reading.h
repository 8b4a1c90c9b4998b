#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Json.h"

// The small notations that floor plans and materials share. Each throws for what is malformed.

namespace rudi::floors {

/// "forest#oak -1.2 #c04030": a drawing of the floors' folder or a library entry, then if need be a scale (negative
/// mirrors) and a colour to wash it with.
struct Look {
    std::string name;
    std::optional<double> scale;
    std::string colour;

    explicit Look(const std::string& text = {});

    bool isDrawing() const { return name.find('#') != std::string::npos; }
    std::string reference() const;
    /// A child that shows it.
    Json node(Point at, double usualScale = 1) const;
    /// Where a box of its own coordinates lies when it stands at `at`.
    Rect placed(const Rect& box, Point at) const;
};

std::vector<Look> looksOf(const Json& list);

/// The numbers of a list, from the one at `first` on.
Rect boxOf(const Json& list, std::size_t first = 0);
std::vector<Point> pointsOf(const Json& list, std::size_t first);
/// "x y w h", as in an attribute.
Rect boxIn(const std::string& text);

Json jsonOf(const Rect& box);
Json jsonOf(Point p);

void allowOnly(const Json& object, std::initializer_list<std::string_view> keys);

/// From 0 up to 1, always the same for a place and a `purpose`, so that a floor looks the same on every visit.
double noise(Point place, int purpose);

/// One of a list that is not empty, chosen by the place.
const Look& pick(const std::vector<Look>& looks, Point place);

/// The points in `area` of an endless, shaken grid that has `perScreen` of them in a screenful.
std::vector<Point> sprinkle(const Rect& area, double perScreen, int purpose);

}  // namespace rudi::floors
