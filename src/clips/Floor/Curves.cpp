#include "clips/Floor/Curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "clips/Floor/Reading.h"

namespace rudi::floors {
namespace {

/// How far apart the control points of a side are.
constexpr double kPitch = 36;

Point between(Point a, Point b, double share) {
    return {a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share};
}

double distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

/// `p`, moved to the left hand of one who walks from `a` to `b`.
Point aside(Point p, Point a, Point b, double offset) {
    const double share = offset / std::max(distance(a, b), 1.0);
    return {p.x + (b.y - a.y) * share, p.y - (b.x - a.x) * share};
}

/// The wandering goes by the place, so that two outlines agree wherever they share a side.
void addSide(Loop& curve, Point from, Point to, double round, double rough) {
    const double length = distance(from, to);
    const double corner = std::min(2 * round, length * 0.45);
    const auto add = [&](double along) {
        const Point p = between(from, to, along / length);
        const Point stretch{std::floor(p.x / (3 * kPitch)), std::floor(p.y / (3 * kPitch))};
        const double limit = std::min(along, length - along) / 3;  // or a sharp corner would grow a spike
        curve.push_back(aside(p, from, to, std::clamp(rough, -limit, limit) * (noise(p, 0) + noise(stretch, 0)) / 2));
    };
    curve.push_back(from);
    add(corner);
    const double start = (from.x * (to.x - from.x) + from.y * (to.y - from.y)) / length;
    const double first = std::ceil((start + corner + kPitch / 3) / kPitch) * kPitch - start;
    for (double along = first; along < length - corner - kPitch / 3; along += kPitch) add(along);
    add(length - corner);
}

std::vector<Point> cornersCut(const std::vector<Point>& line) {
    std::vector<Point> cut{line.front()};
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        cut.push_back(between(line[i], line[i + 1], 0.25));
        cut.push_back(between(line[i], line[i + 1], 0.75));
    }
    cut.push_back(line.back());
    return cut;
}

std::vector<Point> evenlySpaced(const std::vector<Point>& line) {
    std::vector<Point> points;
    double along = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const double length = distance(line[i], line[i + 1]);
        for (; along < length; along += kPitch) points.push_back(between(line[i], line[i + 1], along / length));
        along -= length;
    }
    points.push_back(line.back());
    return points;
}

/// Pulls far points on to the frame, which keeps what the loop encloses inside it, and drops those that then merely
/// run along one of its sides.
Loop confined(const Loop& curve, const Rect& frame) {
    const double left = frame.x, right = frame.right(), top = frame.y, bottom = frame.bottom();
    const auto alongSide = [&](Point a, Point b, Point c) {
        return (a.x == b.x && b.x == c.x && (a.x == left || a.x == right)) ||
               (a.y == b.y && b.y == c.y && (a.y == top || a.y == bottom));
    };
    Loop near;
    for (const Point& far : curve) {
        const Point p{std::clamp(far.x, left, right), std::clamp(far.y, top, bottom)};
        if (!near.empty() && near.back() == p) continue;
        while (near.size() >= 2 && alongSide(near[near.size() - 2], near.back(), p)) near.pop_back();
        near.push_back(p);
    }
    return near;
}

double areaOf(const Loop& loop) {
    double twice = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Point next = loop[(i + 1) % loop.size()];
        twice += loop[i].x * next.y - next.x * loop[i].y;
    }
    return std::abs(twice) / 2;
}

/// The loops that the path for `window` draws: each pulled on to a frame round the window, and none that encloses
/// nothing there.
std::vector<Loop> drawnLoops(const std::vector<Loop>& curves, const Rect& window) {
    // Wide enough that neither the bends at the frame's corners nor a stroke along it reach into the window.
    const Rect frame = window.grown(std::max(window.width, window.height) / 4 + 3 * kPitch);
    std::vector<Loop> loops;
    for (const Loop& curve : curves) {
        Loop near = confined(curve, frame);
        if (areaOf(near) >= 1) loops.push_back(std::move(near));
    }
    return loops;
}

std::string text(Point p) {
    return std::to_string(std::lround(p.x)) + ' ' + std::to_string(std::lround(p.y));
}

}  // namespace

std::vector<Loop> softened(const std::vector<Loop>& outline, double round, double rough) {
    std::vector<Loop> curves;
    for (const Loop& corners : outline) {
        Loop& curve = curves.emplace_back();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            addSide(curve, corners[i], corners[(i + 1) % corners.size()], round, rough);
        }
    }
    return curves;
}

Loop ribbon(std::span<const Point> points, double width, double rough) {
    std::vector<Point> middle = evenlySpaced(cornersCut(cornersCut({points.begin(), points.end()})));
    Loop curve;
    for (int side = 0; side < 2; ++side) {
        const std::size_t last = middle.size() - 1;
        for (std::size_t i = 0; i <= last; ++i) {
            const double offset = width / 2 + rough * (noise(middle[i], side) - 0.5);
            curve.push_back(aside(middle[i], middle[i > 0 ? i - 1 : 0], middle[std::min(i + 1, last)], offset));
        }
        const Point before = middle[last > 1 ? last - 2 : 0];
        const Point tip = between(before, middle[last], 1 + width / 2 / std::max(distance(before, middle[last]), 1.0));
        curve.push_back(aside(tip, before, tip, width / 4));
        curve.push_back(aside(tip, before, tip, -width / 4));
        std::reverse(middle.begin(), middle.end());
    }
    return curve;
}

Loop oval(const Rect& box, double rough) {
    const int count = std::max(10, static_cast<int>((box.width + box.height) * 1.5 / kPitch));
    Loop curve;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        const double wander = rough * (noise(box.centre(), i) - 0.5);
        curve.push_back({box.centre().x + (box.width / 2 + wander) * std::cos(angle),
                         box.centre().y + (box.height / 2 + wander) * std::sin(angle)});
    }
    return curve;
}

std::string pathData(const std::vector<Loop>& curves, const Rect& window) {
    std::string data;
    for (const Loop& near : drawnLoops(curves, window)) {
        data += 'M' + text(between(near.back(), near.front(), 0.5));
        for (std::size_t i = 0; i < near.size(); ++i) {
            data += 'Q' + text(near[i]) + ' ' + text(between(near[i], near[(i + 1) % near.size()], 0.5));
        }
        data += 'Z';
    }
    return data;
}

// Each piece of the path is a bend that lies within the triangle of its ends and its control point, which are points of
// the loop or halfway between two; rounded to whole units, each moves by half a unit at most.
Rect pathBounds(const std::vector<Loop>& curves, const Rect& window) {
    const std::vector<Loop> loops = drawnLoops(curves, window);
    if (loops.empty()) return {};
    Point least = loops.front().front();
    Point most = least;
    for (const Loop& loop : loops) {
        for (const Point& p : loop) {
            least = {std::min(least.x, p.x), std::min(least.y, p.y)};
            most = {std::max(most.x, p.x), std::max(most.y, p.y)};
        }
    }
    return Rect{least.x, least.y, most.x - least.x, most.y - least.y}.grown(0.5);
}

}  // namespace rudi::floors
