#include "screens/GameMap/Walking.h"

#include "stage/Clip.h"

namespace rudi {

Sensors sensorsOf(const Clip& walkClip) {
    const Matrix toWalker = walkClip.stageMatrix().inverse();
    const auto feeler = [&](std::string_view name) {
        const ClipPtr sensor = walkClip.child(name);
        return sensor->boundsUnder(toWalker * sensor->stageMatrix());
    };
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
    for (const Rect& wall : walls) {
        pushUpOrDown(wall);
        if (feels(sensors.HITLEFT, wall)) place.x += kStride;
        if (feels(sensors.HITRIGHT, wall)) place.x -= kStride;
    }
    if (door) pushUpOrDown(*door);
    return place;
}

}  // namespace rudi
