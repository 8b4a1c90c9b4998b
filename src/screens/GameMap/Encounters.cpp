/*
 * Runs the scene between touching a monster and its battle: it holds the walker, writes the start
 * position and the fight into the field's state, plays the lead-in for the monster's kind, then
 * the transition, and leaves the visit. Leaving comes last because it empties the view and sets
 * the status for the hub.
 */
#include "screens/GameMap/Encounters.h"

#include <algorithm>

#include "screens/GameMap/Field.h"
#include "screens/GameMap/FieldSounds.h"

namespace rudi {
namespace {

constexpr int kRandomLineUps = 6;

Sequence ambush(Field& field, const ClipPtr& lurker) {
    lurker->gotoAndPlay("encounterStart");
    field.walker->gotoAndPlay(field.idleEncounterDirectionLeft() ? "surpriseStart" : "surpriseStartRight");
    field.sound(field_sounds::kGrowl);
    co_await field.stage.label(lurker, "encounterEnd");
    lurker->stop();
}

/// Makes `figure` as large as fits `holder`, and stands it in the middle.
void fitInto(Clip& holder, const ClipPtr& figure) {
    const Rect room = holder.localBounds();
    const Rect size = figure->localBounds();
    if (size.empty()) return;
    // The smaller ratio keeps both sides inside: a room of 100 by 80 and a figure of 200 by 100
    // give 0.5, not 0.8.
    const double scale = std::min(room.width / size.width, room.height / size.height);
    figure->setScale(scale);
    figure->moveTo(room.centre().x - scale * size.centre().x, room.centre().y - scale * size.centre().y);
    holder.addChild(figure);
}

Sequence versus(Field& field, const MobClass& boss) {
    field.sound(field_sounds::kBoss);
    const ClipPtr screen = field.show("VSBOSS");
    for (std::size_t slot = 0; slot < kFighterCount; ++slot) {
        const ClipPtr holder = screen->child("char" + std::to_string(slot + 1) + "Portrait");
        holder->addChild(field.stage.create(field.state.charPortrait[slot]));
    }
    screen->child("bossPortrait")->gotoAndStop(boss.mobType);
    fitInto(*screen->child("bossFigure"), field.stage.create(boss.mobAnimSet));
    co_await screen->onClick();
    screen->removeFromParent();
}

}  // namespace

// The monster is taken by value, so the sequence keeps its own copy, clip included, through every
// wait.
Sequence encounter(Field& field, MapMonster monster) {
    using Kind = MapMonster::Kind;
    FieldState& state = field.state;
    field.hold();
    field.noteStartPosition();
    state.gameMapFightID = monster.fightID;

    if (monster.kind == Kind::marker) {
        monster.clip->visible = false;
        // Replaces the marker's own fight number with a random one below 6.
        state.gameMapFightID = static_cast<unsigned>(field.stage.random.below(kRandomLineUps));
    } else if (monster.kind == Kind::specialEncounter) {
        co_await ambush(field, monster.clip);
    } else {
        // Only monsters from the floor's boss posts get here, and those carry a `boss`, so it is
        // read without a check.
        monster.clip->alpha = 0;
        state.currentBossName = monster.boss->mobType;
        state.cutsceneAvailable = monster.boss->hasCutscene;
        if (monster.kind == Kind::boss && monster.boss->hasPortrait) co_await versus(field, *monster.boss);
    }

    field.sound(field_sounds::kFightStart);
    co_await field.transition("TRANSITION2");
    // The lurker stays in sight until the transition has ended, unlike a marker or boss, which
    // vanishes before it.
    if (monster.kind == Kind::specialEncounter) monster.clip->visible = false;
    state.bossFight = monster.boss != nullptr;
    field.leave(GameMapStatus::combatActivate);
}

}  // namespace rudi
