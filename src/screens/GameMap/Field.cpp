#include "screens/GameMap/Field.h"

#include <algorithm>

#include "records/GeneralClasses/Lookup.h"
#include "screens/GameMap/Ground.h"
#include "stage/Debug.h"
#include "stage/Numbers.h"

namespace rudi {
namespace {

/// By `Direction`.
constexpr std::string_view kWalkLabels[] = {"walkIdleStart", "walkLeftStart", "walkRightStart", "walkUpStart",
                                            "walkDownStart"};

}  // namespace

Field::Field(Stage& theStage, FieldState& theState, ClipPtr theView)
    : stage(theStage),
      state(theState),
      view(std::move(theView)),
      pad(stage),
      pushIcon(stage),
      statusButton(stage.create("StatusMB")),
      tutorial(stage) {
    statusButton->mouseChildren = false;
}

void Field::build() {
    MapLevelClass& level = state.currentLevel;
    level.levelName = state.currentLevelName;
    level.currentFloor = state.currentFloor;
    level.gameChapter = static_cast<int>(state.progress.gameChapter);
    level.qualifyAndConstructLevel(stage.random);
    state.bossFight = false;

    floor.reset();
    if (state.currentFloor < 0 || state.currentFloor > level.levelTopFloor()) return;
    const LevelFloor& plan = level.floors()[static_cast<std::size_t>(state.currentFloor)];
    state.currentFloorName = plan.name;
    state.QuestMasterController.currentFloorName = plan.name;
    state.combatMap = plan.combatMap;
    floor.emplace(stage, plan, state);
    foreseen.clear();  // after the floor that may have been foreseen is built
}

void Field::load() {
    build();
    if (!floor) return;
    // Every start that the game makes itself is where the party may stand, but one that a save was edited to name may
    // lie in a wall, on open water, off the picture, or where the party's story has not let it go yet: behind a door
    // whose key it lacks, past a boss not yet beaten, on a floor that only they lead to. Such a start goes to the
    // level's entry, from which the story goes on as it would have.
    const ClipPtr walkClip = stage.create(state.mapChar[0]);
    if (partyMayStand(stage, state, *floor, *walkClip, underWalker(floor->clip->position()))) return;
    // The party may stand anywhere on a level without a landing, so this one has an entry.
    const Landing& entry = *std::ranges::find(state.landings, state.currentLevelName, &Landing::levelName);
    debugLine("a start where the party may not stand goes to the entry of " + state.currentLevelName + ": floor " +
              std::to_string(state.currentFloor) + " at " + numberText(state.mapStartingX) + ", " +
              numberText(state.mapStartingY));
    state.currentFloor = entry.floor;
    const Point start = underWalker(entry.place);
    state.mapStartingX = start.x;
    state.mapStartingY = start.y;
    build();
}

void Field::open() {
    clearGameMap();
    state.jobChangeActive = floor->plan.jobChange;
    walker = stage.create(state.mapChar[0]);
    walker->moveTo(kWalkerRest);
    head(Direction::none);
    sensors_ = sensorsOf(*walker);

    show("BLACK");
    for (const ClipPtr& part : {floor->clip, walker, pad.clip, statusButton, pushIcon.clip, tutorial.view}) {
        view->addChild(part);
    }
    floor->rouseMonsters(walker->stageBounds());
    release();
    // A battle may start at the first step, and its background is the largest picture it needs.
    if (stage.foresight != nullptr && !state.combatMap.empty() && foreseen.empty()) {
        foresee(stage.create(state.combatMap));
    }
}

void Field::foresee(ClipPtr clip) {
    stage.foresee(*clip);
    foreseen.push_back(std::move(clip));
}

void Field::clearGameMap() {
    setMoveSwitch(false);
    visitHandlers.clear();
    view->removeChildren();
}

void Field::leave(GameMapStatus status) {
    clearGameMap();
    state.gameMapStatus = status;
}

void Field::hold() {
    setMoveSwitch(false);
    head(Direction::none);
}

void Field::release() {
    setMoveSwitch(true);
}

void Field::setMoveSwitch(bool on) {
    masterMoveHandler_ = on;
    pad.setEnabled(on);
    statusButton->visible = on;
    pushIcon.park();
}

void Field::walk() {
    const Direction direction = pad.held();
    // Starting the same walk again in every frame would keep the legs still.
    if (direction != heading_) head(direction);
    if (direction != Direction::none) facingLeft_ = direction != Direction::right;
    floor->step(direction, sensors_);
}

void Field::head(Direction direction) {
    heading_ = direction;
    walker->gotoAndPlay(kWalkLabels[static_cast<std::size_t>(direction)]);
}

bool Field::touches(std::string_view child) {
    const ClipPtr& part = floor->part(child);
    return part && walker->touches(*part);
}

bool Field::hasCurrentKey() const {
    return !floor->plan.key.empty() && isListed(state.progress.gameMapKeyArray, floor->plan.key);
}

void Field::noteStartPosition() {
    state.mapStartingX = floor->clip->x;
    state.mapStartingY = floor->clip->y;
}

ClipPtr Field::show(std::string_view className, Point at) {
    ClipPtr clip = stage.create(className);
    clip->moveTo(at);
    view->addChild(clip);
    return clip;
}

Sequence Field::teach(unsigned page) {
    view->addChild(tutorial.view);  // above any companions who have stepped out
    tutorial.tutorialPageNumber = page;
    tutorial.tutorialPageGo();
    co_await stage.when([this] { return !tutorial.showing(); });
}

Sequence Field::playOver(std::string_view className, std::string_view start, std::string_view end) {
    const ClipPtr clip = show(className);
    clip->gotoAndPlay(start);
    co_await stage.label(clip, end);
    clip->removeFromParent();
}

Sequence Field::grow(const ClipPtr& card) {
    const Handle height = stage.tween(card, Property::scaleY, Ease::bounceOut, 0.1, 1, 0.5);
    co_await stage.tween(card, Property::scaleX, Ease::bounceOut, 0.1, 1, 0.5);
}

}  // namespace rudi
