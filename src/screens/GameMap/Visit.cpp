#include "screens/GameMap/Visit.h"

#include <algorithm>
#include <utility>

#include "screens/GameMap/Chests.h"
#include "screens/GameMap/Dialogue.h"
#include "screens/GameMap/Encounters.h"
#include "screens/GameMap/Field.h"
#include "screens/GameMap/Ground.h"
#include "screens/GameMap/Services.h"
#include "screens/GameMap/SpecialBoxes.h"
#include "screens/GameMap/StoryBoxes.h"

namespace rudi {
namespace {

Sequence walkOff(Field& field) {
    field.hold();
    field.walker->stop();
    co_await field.transition("TRANSITION1");
}

Sequence takeExit(Field& field) {
    co_await walkOff(field);
    field.leave(GameMapStatus::gameMapExit);
}

/// `climb` is 1 or -1. Stairs past either end of the level are a way out of it.
Sequence takeStairs(Field& field, int climb) {
    FieldState& state = field.state;
    const int next = state.currentFloor + climb;
    if (next < 0 || next > state.currentLevel.levelTopFloor()) {
        co_await takeExit(field);
        co_return;
    }

    co_await walkOff(field);
    // Stairs without an arrival at their far end lead to wherever else the floor is arrived at.
    const std::vector<Point> arrivals = arrivalsOn(state, next, climb);
    const Point start = underWalker(arrivals.empty() ? Point{} : arrivals.front());
    state.currentFloor = next;
    state.mapStartingX = start.x;
    state.mapStartingY = start.y;
    field.build();  // the walker came by the stairs, so it may stand where they lead
    beginVisit(field);
}

/// How near stairs or a way out the walker must come for what lies beyond to be made ready: a couple of dozen steps,
/// which with the walk off take a second or more.
constexpr double kNearWayOn = 240;

/// Stairs, or a way out of the level, with the stretch of the floor about them on which the walker nears them.
struct WayOn {
    Rect near;
    int climb = 0;  ///< 0 for the way out
    /// The walker has been away from them: one that arrives by stairs stands beside those that lead back, and is not
    /// heading for them.
    bool away = false;
    bool foreseen = false;
};

std::vector<WayOn> waysOn(Field& field) {
    std::vector<WayOn> ways;
    for (const auto& [child, climb] : {std::pair{"STAIRUP", 1}, {"STAIRDOWN", -1}, {"EXIT", 0}}) {
        if (const ClipPtr& part = field.floor->part(child)) {
            ways.push_back({boundsWithin(*field.floor->clip, *part).grown(kNearWayOn), climb});
        }
    }
    return ways;
}

/// As the walker, whose box on the stage is `body`, nears stairs, the floor they lead to is made ready to be shown
/// where the walker will arrive on it; as it nears a way out of the level, the world map. Each once in a visit, and
/// only once the walker has been away from it.
void foreseeWaysOn(Field& field, std::vector<WayOn>& ways, const Rect& body) {
    FieldState& state = field.state;
    const Rect onFloor = field.floor->clip->matrix().inverse().apply(body);
    for (WayOn& way : ways) {
        const bool near = way.near.overlaps(onFloor);
        way.away = way.away || !near;
        if (way.foreseen || !near || !way.away) continue;
        way.foreseen = true;
        const int next = state.currentFloor + way.climb;
        if (way.climb == 0 || next < 0 || next > state.currentLevel.levelTopFloor()) {
            state.wayOutNear = true;
            continue;
        }
        const std::vector<Point> arrivals = arrivalsOn(state, next, way.climb);
        ClipPtr beyond = field.stage.create(state.currentLevel.floors()[static_cast<std::size_t>(next)].clip);
        beyond->moveTo(underWalker(arrivals.empty() ? Point{} : arrivals.front()));
        field.foresee(std::move(beyond));
    }
}

/// The scene that the walker has run into, if any. Of several, the others wait until this one is over.
std::optional<Sequence> startContact(Field& field) {
    if (field.touches("STAIRUP")) return takeStairs(field, 1);
    if (field.touches("STAIRDOWN")) return takeStairs(field, -1);
    if (field.touches("EXIT")) return takeExit(field);
    if (const LevelChest* chest = touchedChest(field)) return openChest(field, *chest);
    if (auto monster = field.floor->takeAttacker(field.walker->stageBounds())) return encounter(field, *monster);
    if (field.touches("autoSpecialBox") && currentSpecialActive(field.state)) return specialBoxHandler(field);
    if (field.touches("storyBox") && currentStoryActive(field.state)) return storyBoxGo(field);
    return std::nullopt;
}

void runFrame(Field& field) {
    if (!field.mayWalk()) return;
    field.walk();
    if (std::optional<Sequence> scene = startContact(field)) {
        field.play(std::move(*scene));
    } else {
        field.pushIcon.follow(touchedPushTarget(field));
    }
}

/// Whether someone talks on top of the floor. The talk lies right on the view, so its direct children are enough to
/// look through, every frame.
bool talking(const Field& field) {
    return std::ranges::any_of(field.view->children(), [](const ClipPtr& shown) { return shown->name == kTalkName; });
}

/// The exit's sign is for finding the way, so it steps aside while someone talks: the talkers may stand on it, and
/// the button that goes on may lie over it.
void placeExitSign(Field& field) {
    if (talking(field)) {
        field.floor->hideExitSign();
    } else {
        field.floor->placeExitSign(field.pad.clip->visible ? field.pad.clip->stageBounds() : Rect{});
    }
}

}  // namespace

void beginVisit(Field& field) {
    if (!field.floor) {
        field.leave(GameMapStatus::gameMapExit);
        return;
    }
    const bool entering = field.foreseen.empty();  // the floor, since it was built, not back from a battle or a menu
    field.open();
    field.state.QuestMasterController.QuestChecker();
    checkTreasureAvailability(field);
    checkSpecialBoxAvailability(field);

    Scope& handlers = field.visitHandlers;
    handlers.add(field.statusButton->onClick([&field](const PointerEvent&) { goToStatusMenuHandler(field); }));
    handlers.add(field.pushIcon.clip->onClick([&field](const PointerEvent&) { handleMapClicksHandler(field); }));
    handlers.add(field.stage.everyFrame([&field] { runFrame(field); }));
    handlers.add(field.stage.everyFrame([&field] { placeExitSign(field); }));
    // Nobody makes pictures ahead where nothing is painted.
    if (field.stage.foresight != nullptr) {
        // A story still to run brings in the companions and the portraits of those who talk, whose classes are
        // compiled as they are made: on the last floor, whose story runs a few steps in, its first frame took 30-37 ms
        // on a busy machine.
        if (ClipPtr story = entering ? storyAhead(field) : nullptr) field.foresee(std::move(story));
        handlers.add(
            field.stage.everyFrame([&field, ways = waysOn(field), body = field.walker->stageBounds()]() mutable {
                if (field.mayWalk()) foreseeWaysOn(field, ways, body);
            }));
    }
}

}  // namespace rudi
