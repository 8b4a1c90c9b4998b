/*
 * Turns a wish to be on some floor, or at some thing, into a single move. `headFor` and `headOut`
 * choose what to use next, `use` has `approach` walk there, and `routeTo` plans the steps that
 * `walk` then holds arrows for. Wherever a scene may have begun, the onlooker settles it before
 * control returns. No plan is stored, so a caller repeats the call until `isOn` or the world map
 * tells it to stop.
 */
#include "bot/Traveller.h"

#include <algorithm>

#include "harness/FloorMap.h"
#include "records/GeneralClasses/Lookup.h"
#include "screens/WorldMap/Places.h"

namespace rudi::bot {
namespace {

// Throws `Stuck` for a level that has no row in the table.
const WorldMapPlace& placeOf(std::string_view level) {
    const WorldMapPlace* place = findRow(worldMapPlaces(), &WorldMapPlace::levelName, level);
    if (place == nullptr) throw Stuck(std::string(level) + " is not on the world map");
    return *place;
}

bool holdsKey(const GameMapClass& field) {
    const auto& keys = field.progress.gameMapKeyArray;
    const std::string_view key = field.currentLevel.floors()[static_cast<std::size_t>(field.currentFloor)].key;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

bool Traveller::isOn(std::string_view level, int floor) const {
    return player_.onField() && player_.field().currentLevelName == level && player_.field().currentFloor == floor;
}

// The party must not be on the wanted floor already, because an equal floor number would send it
// down the stairs. Going from floor 0 to floor 2 takes two calls, with one flight each.
void Traveller::headFor(std::string_view level, int floor) {
    if (player_.onWorldMap()) {
        player_.look("worldMap-" + std::to_string(player_.chapter()));
        player_.tap(placeOf(level).button);
        onlooker_.settle();
    } else if (player_.field().currentLevelName != level) {
        headOut();
    } else {
        use(floor > player_.field().currentFloor ? "STAIRUP" : "STAIRDOWN");
    }
}

void Traveller::headOut() {
    const GameMapClass& field = player_.field();
    // An exit within reach comes first. Failing that, the party makes for the start floor, and
    // once there takes the stairs: down if the start is floor 0, up otherwise.
    const int start = placeOf(field.currentLevelName).startFloor;
    if (canReach("EXIT")) {
        use("EXIT");
    } else if (field.currentFloor == start) {
        use(start == 0 ? "STAIRDOWN" : "STAIRUP");
    } else {
        headFor(field.currentLevelName, start);
    }
}

bool Traveller::approach(std::string_view thing) {
    player_.look("floor-" + player_.field().floorClip()->className());
    const auto route = routeTo(thing);
    if (!route) throw Stuck("there is no way to " + std::string(thing));
    if (!walk(route->steps)) {
        onlooker_.settle();
        return false;
    }
    // At a locked door the tap goes to the door, and false tells the caller that the thing itself
    // is still to be reached by another call.
    if (route->toDoor) player_.tap("GMI");
    return !route->toDoor;
}

void Traveller::use(std::string_view thing) {
    if (!approach(thing)) return;
    player_.tryTap("GMI");
    onlooker_.settle();
}

std::vector<std::string> Traveller::markers() const {
    std::vector<std::string> names;
    // The first missing number ends the search, while a hidden marker is merely left out: with
    // enemy2 hidden, enemy1 and enemy3 are returned.
    for (int number = 1;; ++number) {
        const ClipPtr marker = player_.field().floorClip()->find("enemy" + std::to_string(number));
        if (!marker) return names;
        if (marker->visible) names.push_back(marker->name);
    }
}

std::optional<Traveller::Route> Traveller::routeTo(std::string_view thing) const {
    const GameMapClass& field = player_.field();
    const Clip& floor = *field.floorClip();
    FloorMap map(floor, *field.walker());
    const auto target = map.things.find(thing);
    if (target == map.things.end()) return std::nullopt;

    std::vector<std::string> bosses;
    for (const char* name : {"BOSS1", "BOSS2", "BOSS3", "BOSS4", "SPECIALBOSS"}) {
        // A boss that has been faded out entirely does not bar the way.
        if (const ClipPtr boss = floor.find(name); boss && boss->alpha > 0) bosses.emplace_back(name);
    }
    std::vector<std::string> everyone = markers();
    everyone.insert(everyone.end(), bosses.begin(), bosses.end());
    if (floor.find("specialEncounter")) everyone.emplace_back("specialEncounter");

    // The push icon offers one thing at a time, so the walker must end up clear of the neighbours.
    std::vector<Rect> neighbours;
    for (const char* name : {"saveBox", "UNDERTAKER", "nurse", "questBox"}) {
        if (name != thing && map.things.contains(name)) neighbours.push_back(map.things.at(name));
    }

    // The floor moves under a walker who stays in place, so the floor's position tells where the
    // walker stands on it.
    const Point here = underWalker(floor.position());
    // A way round monsters and bosses is tried first, however long; only if there is none may the
    // route run into monsters. Bosses are shunned in both.
    for (const auto& shunned : {everyone, bosses}) {
        if (auto steps = map.reach(here, shunned).routeTo(target->second, neighbours)) return Route{std::move(*steps)};
    }
    if (!map.door || !holdsKey(field) || floor.find("lockedDoor")->currentLabel() != "closed") return std::nullopt;
    auto toDoor = map.reach(here, bosses).routeTo(map.things.at("lockedDoor"));
    // The route to the door has to be found before this, while the door still blocks. With it
    // gone, the map shows whether the thing could be reached beyond it, so no key is spent on a
    // door that leads elsewhere.
    map.door.reset();
    if (!toDoor || !map.reach(here, bosses).touching(target->second)) return std::nullopt;
    return Route{std::move(*toDoor), true};
}

bool Traveller::walk(const std::vector<Direction>& steps) {
    // Indexed by the value of a `Direction`; entry 0 has no arrow, so the lookup below starts at
    // 1.
    constexpr std::string_view kArrows[] = {"", "leftArrow", "rightArrow", "upArrow", "downArrow"};
    std::array<Point, std::size(kArrows)> arrows;
    for (std::size_t i = 1; i < arrows.size(); ++i)
        arrows[i] = player_.harness().shown(kArrows[i]).at(0)->stageBounds().centre();

    // One step is one frame of holding an arrow. Leaving the field ends the walk early, and the
    // finger is lifted in either case.
    for (auto step = steps.begin(); step != steps.end() && player_.onField(); ++step) {
        player_.hold(arrows.at(static_cast<std::size_t>(*step)));
        player_.wait();
    }
    player_.lift();
    player_.wait(2);  // the push icon follows a contact late
    return player_.onField();
}

}  // namespace rudi::bot
