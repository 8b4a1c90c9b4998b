#include "screens/GameMap/Floor.h"

#include <algorithm>

#include "records/GeneralClasses/Lookup.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

using Kind = MapMonster::Kind;

constexpr unsigned kSpecialEncounterFight = 1001;
constexpr double kSignMargin = 2;

struct BossPost {
    std::string_view child;
    Kind kind;
    MobSlot slot;
    unsigned fightID;
};

constexpr BossPost kBossPosts[] = {
    {"SPECIALBOSS", Kind::specialBoss, MobSlot::levelSpecialBoss, 1000},
    {"BOSS1", Kind::boss, MobSlot::levelBoss1, 101},
    {"BOSS2", Kind::boss, MobSlot::levelBoss2, 102},
    {"BOSS3", Kind::boss, MobSlot::levelBoss3, 103},
    {"BOSS4", Kind::boss, MobSlot::levelBoss4, 104},
};

/// How far a stretch from `start` of length `size` must move to lie between `low` and `high`.
double shiftInto(double start, double size, double low, double high) {
    if (start < low) return low - start;
    if (start + size > high) return high - start - size;
    return 0;
}

}  // namespace

Floor::Floor(Stage& stage, const LevelFloor& floorPlan, const FieldState& state)
    : plan(floorPlan), clip(stage.create(plan.clip)), picture_(clip->localBounds()) {
    clip->moveTo(state.mapStartingX, state.mapStartingY);
    for (int n = 1; n <= plan.hitBoxes; ++n) {
        currentHBArray_.push_back(boundsWithin(*clip, *clip->child("HB" + std::to_string(n))));
    }
    placeMonsters(state);
    // The exit carries its sign; stairs that leave the level may have one put beside them.
    const ClipPtr& exit = part("EXIT");
    exitSign_ = exit ? exit->find("exitSign") : clip->find("exitSign");
    if (exitSign_) exitSignHome_ = exitSign_->position();
}

void Floor::placeMonsters(const FieldState& state) {
    for (int n = 1; n <= plan.enemies; ++n) currentMobArray_.push_back({clip->child("enemy" + std::to_string(n))});
    if (const ClipPtr& lurker = part("specialEncounter")) {
        currentMobArray_.push_back({lurker, Kind::specialEncounter, kSpecialEncounterFight});
    }
    for (const BossPost& post : kBossPosts) {
        const ClipPtr& figure = part(post.child);
        if (!figure) continue;
        const MobClass& boss = state.currentLevel.monster(post.slot);
        const bool beaten = isListed(state.gameMapBossKillList, boss.mobType);
        figure->alpha = beaten ? 0 : 1;
        if (!beaten) currentMobArray_.push_back({figure, post.kind, post.fightID, &boss});
    }
}

const ClipPtr& Floor::part(std::string_view name) {
    auto known = parts_.find(name);
    if (known == parts_.end()) known = parts_.emplace(name, clip->find(name)).first;
    return known->second;
}

Ground Floor::ground(const Clip& walker, const FieldProgress& progress) {
    Obstacles obstacles{.walls = currentHBArray_};
    if (!isListed(progress.gameMapKeyArray, plan.key)) obstacles.door = doorBar();
    for (const MapMonster& monster : currentMobArray_) {
        if (monster.boss) obstacles.guards.push_back(boundsWithin(*clip, *monster.clip));
    }
    // A trigger of the story that has not yet played stands in the way as a boss does: passing it plays it.
    for (const auto& [trigger, played] : {std::pair{"storyBox", &progress.acquiredStoryArray},
                                          std::pair{"autoSpecialBox", &progress.acquiredSpecialArray}}) {
        const ClipPtr& box = part(trigger);
        if (box && !isListed(*played, plan.name)) obstacles.triggers.push_back(boundsWithin(*clip, *box));
    }
    for (const auto& [way, climb] : {std::pair{"STAIRUP", 1}, {"STAIRDOWN", -1}, {"EXIT", 0}}) {
        if (const ClipPtr& found = part(way)) obstacles.waysOut.push_back({boundsWithin(*clip, *found), climb});
    }
    return {picture_, std::move(obstacles), walker};
}

std::optional<Rect> Floor::doorBar() {
    const ClipPtr& door = part("lockedDoor");
    const ClipPtr hitBox = door ? door->find("doorHitBox") : nullptr;
    if (!hitBox) return std::nullopt;
    return boundsWithin(*clip, *hitBox);
}

void Floor::step(Direction direction, const Sensors& sensors) {
    // Beyond the picture nothing holds the walker, which would walk on for as long as it was let.
    const Point next = walkStep(underWalker(clip->position()), direction, sensors, currentHBArray_, doorBar());
    if (picture_.contains(next)) clip->moveTo(underWalker(next));
}

void Floor::rouseMonsters(const Rect& body) {
    for (MapMonster& monster : currentMobArray_) {
        monster.waiting = monster.waiting && monster.clip->stageBounds().overlaps(body);
    }
}

std::optional<MapMonster> Floor::takeAttacker(const Rect& body) {
    rouseMonsters(body);
    const auto found = std::ranges::find_if(currentMobArray_, [&](const MapMonster& monster) {
        return !monster.waiting && monster.clip->stageBounds().overlaps(body);
    });
    if (found == currentMobArray_.end()) return std::nullopt;
    MapMonster attacker = *found;
    currentMobArray_.erase(found);
    return attacker;
}

void Floor::hideExitSign() {
    if (exitSign_) exitSign_->visible = false;
}

void Floor::placeExitSign(const Rect& covered) {
    if (!exitSign_) return;
    const Clip& way = *exitSign_->parent();
    const Rect screen = Rect{0, 0, kStageWidth, kStageHeight}.grown(-kSignMargin);
    exitSign_->visible = screen.contains(way.stageMatrix().apply(Point{}));
    Rect marks;  // the arrows that the sign is written under, if the way has any
    for (const ClipPtr& mark : way.children()) {
        if (mark != exitSign_) marks = marks.united(mark->stageBounds());
    }

    // The floor and the way are shown at their own size, so a move on the stage is the same move within them.
    exitSign_->moveTo(exitSignHome_);
    Rect sign = exitSign_->stageBounds();
    const auto shift = [&](double right, double down) {
        exitSign_->moveTo(exitSign_->x + right, exitSign_->y + down);
        sign.x += right;
        sign.y += down;
    };
    const auto fits = [&] {
        return sign.y >= screen.y && sign.bottom() <= screen.bottom() && !sign.overlaps(covered) &&
               !sign.overlaps(marks);
    };
    shift(shiftInto(sign.x, sign.width, screen.x, screen.right()), 0);
    if (fits()) return;
    // Under the arrows, or over them.
    if (!marks.empty()) {
        const double home = sign.y;
        for (const double top : {marks.bottom() + kSignMargin, marks.y - kSignMargin - sign.height}) {
            shift(0, top - sign.y);
            if (fits()) return;
        }
        shift(0, home - sign.y);
    }
    // As near its place as the edges and `covered` allow.
    shift(0, shiftInto(sign.y, sign.height, screen.y, screen.bottom()));
    if (!sign.overlaps(covered)) return;
    const double up = sign.bottom() - covered.y + kSignMargin;
    const double right = covered.right() - sign.x + kSignMargin;
    if (up < right) {
        shift(0, -up);
    } else {
        shift(right, 0);
    }
}

bool partyMayStand(Stage& stage, const FieldState& state, Floor& floor, const Clip& walker, Point place) {
    const std::span<const LevelFloor> plans = state.currentLevel.floors();
    const auto groundOf = [&](Floor& built) { return built.ground(walker, state.progress); };
    // Where the party may set out on each floor: at first the story's landings, then the far ends of the stairs it
    // reaches. The world map's lie beyond the level's exit: they count once the party can walk out, or at once where
    // the story has put it down nowhere on the level.
    std::vector<std::vector<Point>> starts(plans.size());
    std::vector<const Landing*> beyondTheExit;
    for (const Landing& landing : state.landings) {
        if (landing.levelName != state.currentLevelName) continue;
        if (landing.byWorldMap) {
            beyondTheExit.push_back(&landing);
        } else {
            starts.at(static_cast<std::size_t>(landing.floor)).push_back(landing.place);
        }
    }
    const bool byTheStory = std::ranges::any_of(starts, [](const auto& points) { return !points.empty(); });
    // A level that the story has closed while the party was in it has no landing to judge a start by. The party came
    // by the story's leave, and the loader refuses a save made there.
    if (!byTheStory && beyondTheExit.empty()) return true;
    std::vector<int> toSearch;
    const auto comeBackIn = [&] {
        for (const Landing* landing : beyondTheExit) {
            starts.at(static_cast<std::size_t>(landing->floor)).push_back(landing->place);
            toSearch.push_back(landing->floor);
        }
        beyondTheExit.clear();
    };
    if (!byTheStory) comeBackIn();
    for (std::size_t number = 0; byTheStory && number < plans.size(); ++number) {
        if (!starts[number].empty()) toSearch.push_back(static_cast<int>(number));
    }
    const auto here = static_cast<std::size_t>(state.currentFloor);
    const Ground ground = groundOf(floor);
    if (ground.holds(place, starts[here])) return true;

    while (!toSearch.empty()) {
        const int number = toSearch.back();
        toSearch.pop_back();
        std::optional<Floor> other;
        std::optional<Ground> otherGround;
        if (number != state.currentFloor) {
            other.emplace(stage, plans[static_cast<std::size_t>(number)], state);
            otherGround.emplace(groundOf(*other));
        }
        const Ground& searched = otherGround ? *otherGround : ground;
        for (const int climb : searched.waysOutReached(starts[static_cast<std::size_t>(number)])) {
            if (climb == 0) {
                if (beyondTheExit.empty()) continue;
                comeBackIn();
                if (ground.holds(place, starts[here])) return true;
                continue;
            }
            const int next = number + climb;
            if (next < 0 || next >= static_cast<int>(plans.size())) continue;  // the stairs leave the level
            // As the stairs themselves lead.
            const std::vector<Point> arrivals = arrivalsOn(state, next, climb);
            std::vector<Point>& opened = starts[static_cast<std::size_t>(next)];
            if (arrivals.empty() || std::ranges::find(opened, arrivals.front()) != opened.end()) continue;
            opened.push_back(arrivals.front());
            if (next == state.currentFloor && ground.holds(place, opened)) return true;
            toSearch.push_back(next);
        }
    }
    return false;
}

}  // namespace rudi
