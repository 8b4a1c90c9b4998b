/*
 * Moves the party between the walker's resting point and the places of a chosen layout, while the
 * floor slides with them. Walking out hides the pad and puts the companions on the stage at the
 * walker's point; walking back reverses the slides, removes the companions and shows the pad
 * again. Both directions share one walk, and walkOut has to come first, because it fills the
 * companion slots that walkBack animates.
 */
#include "screens/GameMap/Spread.h"

#include "screens/GameMap/Field.h"

namespace rudi {

// One row of kLayouts, which is indexed by the enum's value, so its rows must stay in the order of
// SpreadType.
struct SpreadLayout {
    std::array<Point, kFighterCount> places;  ///< on the screen, by party slot
    Point floorShift;
};

namespace {

// By `SpreadType`.
// clang-format off
constexpr SpreadLayout kLayouts[] = {
    {{{{240, 175}, {200, 190}, {280, 200}}}, {0, 0}},    // neutral
    {{{{240, 300}, {200, 300}, {280, 300}}}, {0, 80}},   // top
    {{{{300, 160}, {325, 200}, {315, 240}}}, {50, 0}},   // left
    {{{{175, 160}, {165, 200}, {160, 240}}}, {-50, 0}},  // right
    {{{{240, 275}, {230, 285}, {255, 290}}}, {0, 70}},   // hallwayUp
    {{{{260, 160}, {245, 165}, {265, 175}}}, {40, 0}},   // hallwayLeft
    {{{{200, 160}, {165, 150}, {165, 170}}}, {-40, 0}},  // hallwayRight
};
// clang-format on

constexpr double kWalkSeconds = 1;
// The pages of a walker's clip that the companions walk and stand on.
constexpr const char* kWalksLeft = "walkLeftStart";
constexpr const char* kWalksRight = "walkRightStart";
constexpr const char* kStands = "walkIdleStart";

Sequence slide(Stage& stage, ClipPtr clip, Point to) {
    // Both tweens last kWalkSeconds, so awaiting the second covers the first, whose handle is kept
    // meanwhile.
    const Handle across = stage.tween(clip, Property::x, Ease::linear, clip->x, to.x, kWalkSeconds);
    co_await stage.tween(clip, Property::y, Ease::linear, clip->y, to.y, kWalkSeconds);
}

}  // namespace

ClipPtr companionsAhead(Field& field) {
    const ClipPtr companions = field.stage.createContainer();
    for (std::size_t slot = 1; slot < kFighterCount; ++slot) {
        if (field.state.mapChar[slot].empty()) continue;  // nobody has joined in that place yet
        for (const char* page : {kWalksLeft, kWalksRight, kStands}) {
            const ClipPtr figure = field.stage.create(field.state.mapChar[slot]);
            figure->moveTo(kWalkerRest);
            figure->gotoAndStop(page);
            companions->addChild(figure);
        }
    }
    return companions;
}

// The floor's position is taken here as the one to return to, so a Spread must be built before the
// floor is shifted. Slot 0 is the walker itself; the other slots stay null until walkOut.
Spread::Spread(Field& field, SpreadType type)
    : field_(field),
      layout_(kLayouts[static_cast<std::size_t>(type)]),
      floorRest_(field.floor->clip->position()),
      figures_{field.walker} {}

Sequence Spread::walkOut() {
    field_.pad.clip->visible = false;
    for (std::size_t slot = 1; slot < kFighterCount; ++slot) {
        figures_[slot] = field_.show(field_.state.mapChar[slot], kWalkerRest);
    }
    co_await walk(true);
}

Sequence Spread::walkBack() {
    co_await field_.stage.everyFrame();
    co_await walk(false);
    // Starts at 1 because slot 0 is the walker, which must stay on the stage.
    for (std::size_t slot = 1; slot < kFighterCount; ++slot) figures_[slot]->removeFromParent();
    field_.pad.clip->visible = true;
}

Sequence Spread::walk(bool outwards) {
    Scope walks;
    for (std::size_t slot = 0; slot < kFighterCount; ++slot) {
        const Point place = layout_.places[slot];
        // With a place at x 200, left of the rest at 240, the figure faces left on the way out and
        // right on the way back. A place at exactly 240 counts as not left, so it gives right,
        // then left.
        const bool leftwards = (place.x < kWalkerRest.x) == outwards;
        figures_[slot]->gotoAndPlay(leftwards ? kWalksLeft : kWalksRight);
        walks.add(slide(field_.stage, figures_[slot], outwards ? place : kWalkerRest));
    }
    const Point shifted{floorRest_.x + layout_.floorShift.x, floorRest_.y + layout_.floorShift.y};
    // The figures' slides run beside this one and take the same time, so awaiting the floor's is
    // enough before they all stand.
    co_await slide(field_.stage, field_.floor->clip, outwards ? shifted : floorRest_);
    for (const ClipPtr& figure : figures_) figure->gotoAndPlay(kStands);
}

}  // namespace rudi
