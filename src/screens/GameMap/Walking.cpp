/*
 * Works out where a frame's step leaves the walker: it moves by one stride, then feelers that
 * overlap walls or the door push it back by the same stride. Nothing is kept between calls, so the
 * result rests on the arguments alone.
 */
#include "screens/GameMap/Walking.h"

#include "stage/Clip.h"

namespace rudi {

Rect boundsWithin(const Clip& whole, const Clip& part) {
    Matrix toWhole;
    // Each parent's matrix goes on the left, so the part's own transform applies first. The loop
    // stops before whole, whose own matrix is left out.
    for (const Clip* clip = &part; clip && clip != &whole; clip = clip->parent()) toWhole = clip->matrix() * toWhole;
    return part.boundsUnder(toWhole);
}

Sensors sensorsOf(const Clip& walkClip) {
    const auto feeler = [&](std::string_view name) { return boundsWithin(walkClip, *walkClip.child(name)); };
    return {feeler("HITTOP"), feeler("HITBOTTOM"), feeler("HITLEFT"), feeler("HITRIGHT")};
}

Point walkStep(Point place, Direction direction, const Sensors& sensors, std::span<const Rect> walls,
               const std::optional<Rect>& door) {
    if (direction == Direction::left) place.x -= kStride;
    if (direction == Direction::right) place.x += kStride;
    if (direction == Direction::up) place.y -= kStride;
    if (direction == Direction::down) place.y += kStride;

    // Each push takes effect at once, so the next feeler is tested from the new place.
    const auto feels = [&place](const Rect& sensor, const Rect& box) { return placedAt(sensor, place).overlaps(box); };
    const auto pushUpOrDown = [&](const Rect& box) {
        if (feels(sensors.HITBOTTOM, box)) place.y -= kStride;
        if (feels(sensors.HITTOP, box)) place.y += kStride;
    };
    // A step right from x 100 gives 110; if only HITRIGHT then overlaps a wall, the walker is back
    // at 100, and the next wall is tested from there.
    for (const Rect& wall : walls) {
        pushUpOrDown(wall);
        if (feels(sensors.HITLEFT, wall)) place.x += kStride;
        if (feels(sensors.HITRIGHT, wall)) place.x -= kStride;
    }
    if (door) pushUpOrDown(*door);
    return place;
}

}  // namespace rudi
