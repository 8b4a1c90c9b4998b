/*
 * Turns presses and slides on four arrows into one held direction. The listeners update which
 * arrow is pointed at and whether a finger is down; `held` combines the two, and the arrows are
 * lit again after each change.
 */
#include "screens/GameMap/ArrowPad.h"

#include "records/GeneralClasses/Lookup.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

struct Arrow {
    std::string_view name;
    Direction direction;
};

constexpr Arrow kArrows[] = {
    {"leftArrow", Direction::left},
    {"rightArrow", Direction::right},
    {"upArrow", Direction::up},
    {"downArrow", Direction::down},
};

}  // namespace

ArrowPad::ArrowPad(Stage& stage) : clip(stage.create("GMarrows")) {
    clip->moveTo(0, 160);
    listeners_.add(clip->on(Pointer::press, [this](const PointerEvent& event) {
        pointAt(event.name);
        setPressed(true);
    }));
    listeners_.add(clip->on(Pointer::over, [this](const PointerEvent& event) { pointAt(event.name); }));
    // Listens on the root, not the pad, so that a finger lifted elsewhere also ends the movement.
    listeners_.add(stage.root()->on(Pointer::release, [this](const PointerEvent&) { setPressed(false); }));
}

void ArrowPad::setEnabled(bool enabled) {
    clip->setClickable(enabled);
    clip->alpha = enabled ? 1 : 0.4;
    setPressed(false);
}

void ArrowPad::pointAt(std::string_view part) {
    const Arrow* arrow = findRow(kArrows, &Arrow::name, part);
    // A part that is no arrow gives `none`, so nothing is held while the finger is on it.
    pointedAt_ = arrow ? arrow->direction : Direction::none;
    lightArrows();
}

void ArrowPad::setPressed(bool pressed) {
    moveActive_ = pressed;
    lightArrows();
}

void ArrowPad::lightArrows() {
    for (const Arrow& arrow : kArrows) {
        // With nothing held, `held` is `none`, which matches no row, so all four go inactive.
        clip->child(arrow.name)->gotoAndStop(arrow.direction == held() ? "active" : "inactive");
    }
}

}  // namespace rudi
