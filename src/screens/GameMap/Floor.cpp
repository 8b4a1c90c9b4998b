#include "screens/GameMap/Floor.h"

#include <algorithm>

#include "records/GeneralClasses/Lookup.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

using Kind = MapMonster::Kind;

constexpr unsigned kSpecialEncounterFight = 1001;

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

}  // namespace

Floor::Floor(Stage& stage, const LevelFloor& floorPlan, const FieldState& state)
    : plan(floorPlan), clip(stage.create(plan.clip)) {
    clip->moveTo(state.mapStartingX, state.mapStartingY);
    for (int n = 1; n <= plan.hitBoxes; ++n) {
        currentHBArray_.push_back(boundsWithin(*clip, *clip->child("HB" + std::to_string(n))));
    }
    placeMonsters(state);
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

void Floor::step(Direction direction, const Sensors& sensors) {
    // An open door has put its hit box out of the way.
    std::optional<Rect> bar;
    if (const ClipPtr& door = part("lockedDoor")) {
        if (const ClipPtr hitBox = door->find("doorHitBox")) bar = boundsWithin(*clip, *hitBox);
    }
    clip->moveTo(underWalker(walkStep(underWalker(clip->position()), direction, sensors, currentHBArray_, bar)));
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

}  // namespace rudi
