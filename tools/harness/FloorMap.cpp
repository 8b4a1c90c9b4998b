/*
 * Turns a floor clip into plain boxes and searches, breadth first, where a walker can get to by
 * the game's own walkStep. The constructor sorts the named children into walls, things and the
 * locked door. FloorMap::reach then fills a Reach with the places in the order they were found,
 * each with the step that led to it. The Reach answers from those two lists alone, so later
 * changes to the map do not alter it.
 */
#include "harness/FloorMap.h"

#include <algorithm>

#include "screens/GameMap/Ground.h"
#include "stage/Clip.h"

namespace rudi {

// Gives an index rather than a place because places_ and steps_ run in parallel. The first match
// is also the one fewest steps away, as the search adds places in that order.
std::optional<std::size_t> Reach::firstTouching(const Rect& target, std::span<const Rect> clearOf) const {
    for (const Point& place : places_) {
        const auto touches = [body = placedAt(body_, place)](const Rect& box) { return body.overlaps(box); };
        if (touches(target) && std::none_of(clearOf.begin(), clearOf.end(), touches)) return &place - places_.data();
    }
    return {};
}

std::optional<Point> Reach::touching(const Rect& target) const {
    const auto index = firstTouching(target);
    return index ? std::optional(places_[*index]) : std::nullopt;
}

std::optional<std::vector<Direction>> Reach::routeTo(const Rect& target, std::span<const Rect> clearOf) const {
    const auto end = firstTouching(target, clearOf);
    if (!end) return {};
    std::vector<Direction> route;
    // Walks back from the end to index 0, the start, whose own step is not read. If place 7 was
    // come to from 3, and 3 from 0, this collects the directions into 7 and 3, and the reversal
    // puts them in walking order. A target touched at the start gives an empty route, which is not
    // the same as none.
    for (std::size_t at = *end; at != 0; at = steps_[at].from) route.push_back(steps_[at].direction);
    std::reverse(route.begin(), route.end());
    return route;
}

FloorMap::FloorMap(const Clip& floor, const Clip& walker) : sensors_(sensorsOf(walker)), body_(walker.localBounds()) {
    for (const ClipPtr& child : floor.children()) {
        if (child->name.empty()) continue;
        const Rect box = child->boundsUnder(child->matrix());
        if (child->name.starts_with("HB")) {
            walls.push_back(box);
            bounds_ = bounds_.united(box);
        } else {
            things.emplace(child->name, box);
        }
    }
    // The margin lets the walker go a little way past the outermost walls before he counts as out.
    // It must be added before the stairs are tested against the bounds below.
    bounds_ = bounds_.grown(4 * kStride);
    std::erase_if(things, [this](const auto& thing) {
        return thing.first.starts_with("STAIR") && !thing.second.overlaps(bounds_);
    });
    if (const ClipPtr frame = floor.find("lockedDoor")) {
        const ClipPtr hitBox = frame->child("doorHitBox");
        // The hit box lies inside the frame, so both matrices are needed to bring it into the
        // floor's coordinates.
        door = hitBox->boundsUnder(frame->matrix() * hitBox->matrix());
    }
}

bool FloorMap::isFree(Point place) const {
    const auto pushes = [&](const Rect& box) {
        // With no direction held, walkStep can only move the walker by a push, so any change of
        // place means that this box pushes. Each box is tried alone, so that pushes from two sides
        // cannot cancel out.
        return box.contains(place) || walkStep(place, Direction::none, sensors_, {&box, 1}) != place;
    };
    return bounds_.contains(place) && std::none_of(walls.begin(), walls.end(), pushes) && !(door && pushes(*door));
}

Reach FloorMap::reach(Point from, const std::vector<std::string>& stops) const {
    std::vector<Rect> ends;
    for (const auto& [name, box] : things) {
        if (name.starts_with("STAIR") || name == "EXIT" || std::count(stops.begin(), stops.end(), name) > 0) {
            ends.push_back(box);
        }
    }
    const Neighbourhoods nearWalls(walls);
    const Neighbourhoods nearEnds(ends);

    // Steps and pushes are all of one length, so every place lies on a grid through the first.
    const auto columns = static_cast<std::size_t>(bounds_.width / kStride) + 1;
    // One mark for each grid place, row by row. Bounds ten strides wide need eleven columns, as
    // both edges count.
    std::vector<char> seen(columns * (static_cast<std::size_t>(bounds_.height / kStride) + 1));
    Reach reach;
    reach.body_ = body_;
    const auto visit = [&](Point place, Reach::Step step) {
        // This must come before the index into `seen`, which holds only places within the bounds.
        // A place outside is not searched from, and just the first one is kept as the leak.
        if (!bounds_.contains(place)) {
            if (!reach.leak) reach.leak = place;
            return;
        }
        char& mark = seen[static_cast<std::size_t>((place.y - bounds_.y) / kStride) * columns +
                          static_cast<std::size_t>((place.x - bounds_.x) / kStride)];
        if (mark != 0) return;
        mark = 1;
        reach.places_.push_back(place);
        reach.steps_.push_back(step);
    };

    visit(from, {});
    // places_ is also the queue: visit appends to it while the loop runs. Hence the index instead
    // of an iterator, and the copy of the place, since growing the vector can move its elements.
    for (std::size_t i = 0; i < reach.places_.size(); ++i) {
        const Point place = reach.places_[i];
        bool ended = false;
        for (const Rect& end : nearEnds.around(place)) ended = ended || end.overlaps(bodyAt(place));
        // A place that touches an end stays among the places found, but nothing is searched from
        // it. That holds for the start as well.
        if (ended) continue;
        const std::span<const Rect> near = nearWalls.around(place);
        for (const Direction direction : {Direction::up, Direction::down, Direction::left, Direction::right}) {
            // A step that is blocked altogether gives back the same place, which is already marked
            // and so is dropped.
            visit(walkStep(place, direction, sensors_, near, door), {i, direction});
        }
    }
    return reach;
}

}  // namespace rudi
