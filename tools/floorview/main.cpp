/*
 * Draws the floors of a level as PNG pictures: a plan with the boxes marked, and a sheet of views
 * with the walker in place. `run` reads the words and calls `showFloor` for each floor wanted,
 * which builds the `FloorMap` and the fixed points that `writePlan` and `sightsOf` share.
 * `writeViews` then shows either the points given or the sights chosen. A floor that fails is
 * reported and the rest are still drawn, with the failure kept for the exit code.
 */
#include <algorithm>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "harness/FixedPoints.h"
#include "harness/FloorMap.h"
#include "harness/Harness.h"
#include "platform/Canvas.h"
#include "stage/ClipLibrary.h"
#include "stage/Numbers.h"

namespace rudi {
namespace {

constexpr const char* kUsage = R"(usage: floorview OUTDIR LEVEL [FLOOR [X,Y ...]]

For each floor of a level, or for one, writes
  LEVEL-N-plan.png    all of it, with its hit boxes (red), contact boxes (yellow) and fixed points (blue)
  LEVEL-N-views.png   what the player sees at the points given, or else at its fixed points and sights
)";

// A number to fill up to, not a limit: a floor with eight fixed points gets eight views.
constexpr std::size_t kViewCount = 6;
constexpr const char* kWalker = "_walkerSensors";

// The opacity applies to the filling alone, so the outline stays clear even at 0.06.
std::string markOf(const Rect& box, const char* colour, double opacity, double lineWidth) {
    std::ostringstream svg;
    svg << "<path d='M" << box.x << ' ' << box.y << 'H' << box.right() << 'V' << box.bottom() << 'H' << box.x
        << "Z' stroke='" << colour << "' stroke-width='" << lineWidth << "' fill='" << colour << "' fill-opacity='"
        << opacity << "'/>";
    return svg.str();
}

void addLabel(Stage& stage, Clip& sheet, const std::string& words, Point at, Color colour, double size) {
    const ClipPtr label =
        stage.createText(words, {.size = size, .color = colour, .bold = true, .outline = size / 6, .width = 20 * size});
    label->moveTo(at);
    sheet.addChild(label);
}

// The layers go on in order: floor, boxes, labels. The boxes share one clip compiled from a single
// SVG string.
void writePlan(Stage& stage, const ClipPtr& floor, const FloorMap& map, const std::vector<FixedPoint>& points,
               const std::string& file) {
    constexpr double kGrid = 200;
    Rect area = map.bounds().grown(60);
    // Fixed points may lie outside the bounds of the map, so the area is widened to take in the
    // walker's body at each of them.
    for (const FixedPoint& point : points) area = area.united(map.bodyAt(point.place).grown(60));
    // The largest zoom up to 1.5 that keeps the picture within 1800 by 1400. An area of 3600 by
    // 1400 gives 0.5, and `pixel` is then 2 units.
    const double zoom = std::min({1.5, 1800 / area.width, 1400 / area.height});
    // One pixel of the picture in units of the floor. Sizes multiplied by it look the same at
    // whatever zoom was chosen.
    const double pixel = 1 / zoom;

    const ClipPtr sheet = stage.createContainer();
    sheet->addChild(floor);
    std::string marks;
    for (const Rect& wall : map.walls) marks += markOf(wall, "#ff4040", 0.06, pixel);
    for (const auto& [name, box] : map.things) marks += markOf(box, "#ffe040", 0.1, pixel);
    for (const FixedPoint& point : points) marks += markOf(map.bodyAt(point.place), "#40e0ff", 0.6, pixel);
    const Json overlay{{"svg", marks}, {"extent", {area.x, area.y, area.width, area.height}}};
    sheet->addChild(stage.create(stage.library.compile({{"still", true}, {"children", Json::array({overlay})}})));

    for (const auto& [name, box] : map.things) addLabel(stage, *sheet, name, {box.x, box.bottom()}, kGold, 12 * pixel);
    for (const FixedPoint& point : points) {
        addLabel(stage, *sheet, point.caption(), {point.place.x + 20, point.place.y - 12}, 0x80f0ff, 12 * pixel);
    }
    // Starts at the first multiple of 200 inside the area: from a left edge at 130, the first
    // label is at 200. The bar before the number marks the exact place.
    for (double x = std::ceil(area.x / kGrid) * kGrid; x < area.right(); x += kGrid) {
        addLabel(stage, *sheet, '|' + numberText(x), {x, area.y}, kParchment, 13 * pixel);
    }
    for (double y = std::ceil(area.y / kGrid) * kGrid; y < area.bottom(); y += kGrid) {
        // Raised by about the height of the letters, so that the underscore, not the top of the
        // text, lies near the line it names.
        addLabel(stage, *sheet, '_' + numberText(y), {area.x, y - 14 * pixel}, kParchment, 13 * pixel);
    }
    Canvas canvas(static_cast<int>(area.width * zoom), static_cast<int>(area.height * zoom), area);
    canvas.draw(*sheet);
    canvas.writePng(file);
}

/// The fixed points, then whichever named things lie furthest from all the places chosen so far.
std::vector<Point> sightsOf(const FloorMap& map, const std::vector<FixedPoint>& points) {
    std::vector<Point> sights;
    sights.reserve(kViewCount);
    for (const FixedPoint& point : points) sights.push_back(point.place);
    while (sights.size() < kViewCount) {
        Point best;
        double bestDistance = 0;
        for (const auto& [name, box] : map.things) {
            // Down and to the left of the thing's middle, so that the walker stands beside it and
            // not on top of it.
            const Point place{box.centre().x - 40, box.centre().y + 30};
            // The distance to the closest place chosen so far; the thing for which this is
            // greatest wins. With sights at distances 300 and 500 from a thing, 300 counts. If
            // nothing is chosen yet, 1e9 stays and the first thing is taken.
            double nearest = 1e9;
            for (const Point sight : sights)
                nearest = std::min(nearest, std::hypot(sight.x - place.x, sight.y - place.y));
            if (nearest > bestDistance) best = place, bestDistance = nearest;
        }
        // Stops when what is left lies within half a screen's height of a chosen place, or when
        // the map has no things.
        if (bestDistance < kStageHeight / 2) break;
        sights.push_back(best);
    }
    return sights;
}

/// Two to a row, each with the walker in the middle.
void writeViews(Stage& stage, std::string_view floorClass, const std::vector<Point>& places, const std::string& file) {
    constexpr double kZoom = 1.5;
    // Cropped 2 units short of the screen, which leaves a thin gap between neighbouring views.
    const auto screen = stage.library.compile({{"crop", {0, 0, kStageWidth - 2, kStageHeight - 2}}});
    const ClipPtr sheet = stage.createContainer();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const ClipPtr view = stage.create(screen);
        const std::size_t row = i / 2;
        view->moveTo(static_cast<double>(i % 2) * kStageWidth, static_cast<double>(row) * kStageHeight);
        // Each view needs a floor of its own, since each one is moved to a different position.
        const ClipPtr floor = stage.create(floorClass);
        // The walker is drawn at its fixed resting place, and the floor is shifted until the
        // wanted point lies beneath it.
        floor->moveTo(underWalker(places[i]));
        const ClipPtr figure = stage.create("KestroWalk");
        figure->moveTo(kWalkerRest);
        view->addChild(floor);
        view->addChild(figure);
        addLabel(stage, *view, numberText(places[i].x) + ", " + numberText(places[i].y), {3, 2}, kParchment, 10);
        sheet->addChild(view);
    }
    // Rounds up, so five places take three rows.
    const std::size_t rows = (places.size() + 1) / 2;
    const Rect area{0, 0, 2 * kStageWidth, static_cast<double>(rows) * kStageHeight};
    Canvas canvas(static_cast<int>(area.width * kZoom), static_cast<int>(area.height * kZoom), area);
    canvas.draw(*sheet);
    canvas.writePng(file);
}

void showFloor(const LevelDefinition& level, int number, const std::vector<Point>& places, const std::string& folder) {
    Harness harness;
    Stage& stage = harness.stage;
    const std::string_view floorClass = level.floors.at(number).clip;
    // Thrown for `run` to catch, so that the other floors of the level still get drawn.
    if (!stage.library.has(floorClass)) throw std::runtime_error("there is no floor " + std::string(floorClass));
    const ClipPtr floor = stage.create(floorClass);
    const FloorMap map(*floor, *stage.create(kWalker));
    // These are the points of the whole level, so those of other floors are taken out next.
    std::vector<FixedPoint> points = fixedPointsOf(level);
    std::erase_if(points, [number](const FixedPoint& point) { return point.floor != number; });

    const std::string stem = folder + '/' + std::string(level.levelName) + '-' + std::to_string(number);
    writePlan(stage, floor, map, points, stem + "-plan.png");
    writeViews(stage, floorClass, places.empty() ? sightsOf(map, points) : places, stem + "-views.png");
    std::cout << stem << "-{plan,views}.png\n";
}

int run(const std::vector<std::string>& words) {
    // The words are the folder, the level, then optionally a floor and its points. An unknown
    // level shows the usage, just as too few words do.
    const LevelDefinition* level = words.size() >= 2 ? findLevelDefinition(words[1]) : nullptr;
    if (level == nullptr) {
        std::cerr << kUsage;
        return 2;
    }
    std::vector<Point> places;
    for (std::size_t i = 3; i < words.size(); ++i) {
        // `stod` stops at the comma, so "120,45" gives 120, and the part after the comma gives 45.
        // A word that is no number throws, and `main` reports it before any folder is made.
        places.push_back({std::stod(words[i]), std::stod(words[i].substr(words[i].find(',') + 1))});
    }
    std::filesystem::create_directories(words[0]);
    int faults = 0;
    int shown = 0;
    for (int number = 0; number < static_cast<int>(level->floors.size()); ++number) {
        // Compared as text, so "1" picks floor 1 but "01" picks none.
        if (words.size() > 2 && words[2] != std::to_string(number)) continue;
        ++shown;
        try {
            showFloor(*level, number, places, words[0]);
        } catch (const std::runtime_error& error) {
            std::cerr << error.what() << '\n';
            ++faults;
        }
    }
    if (shown == 0) std::cerr << "there is no floor " << words[2] << " in " << words[1] << '\n';
    // Drawing nothing counts as failure too; 2 is kept for wrong usage.
    return faults == 0 && shown > 0 ? 0 : 1;
}

}  // namespace
}  // namespace rudi

// Drops the program's own name, so that word 0 is the folder. What escapes `run` ends with 1.
int main(int argc, char** argv) {
    try {
        return rudi::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "floorview: " << error.what() << '\n';
        return 1;
    }
}
