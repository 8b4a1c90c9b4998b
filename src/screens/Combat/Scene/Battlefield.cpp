/*
 * Builds the layered scene of a battle and offers the movements and effects that actions are made
 * of. The constructor fills the layers in a fixed order, as the display needs the figures' clips
 * and the saved stacking order needs the finished figure layer. Waits tied to a clip's label go
 * into `background`, or back to the caller as a handle. Stacking follows the order in which clips
 * are added to a layer.
 */
#include "screens/Combat/Scene/Battlefield.h"

namespace rudi::combat {
namespace {

constexpr double kHeroScale = 0.5;

/// Gives every combatant its clip, and returns the heroes.
const std::vector<Combatant>& placeFigures(Stage& stage, const ClipPtr& layer, BattleState& battle,
                                           const LineUp& lineUp) {
    for (Combatant& foe : battle.foes) {
        foe.clip = place(layer, stage.create(foe.mob->mobAnimSet), foe.home, lineUp.foes[foe.slot].scale);
    }
    // Adding a clip again moves it to the top. Slots 0, 1, 2 become 1, 0, 2: the first escort at
    // the back, then the boss, then the second escort. This needs three foes.
    if (lineUp.bossAmidEscorts) {
        layer->addChild(battle.foes[0].clip);
        layer->addChild(battle.foes[2].clip);
    }
    for (Combatant& member : battle.heroes) {
        const CharacterClass& hero = *member.hero;
        member.clip = place(layer, stage.create(hero.charAnimSet), member.home, kHeroScale);
        member.clip->child("weaponDisplay")->gotoAndStop(hero.charWeapon->equipName);
        member.clip->child("bookDisplay")->gotoAndStop(hero.book->bookName);
    }
    // Handing the heroes back lets the constructor create the clips inside the initializer of
    // `display`, before `BattleDisplay` uses them.
    return battle.heroes;
}

}  // namespace

Layers::Layers(Stage& stage, const ClipPtr& screen) : all(screen, stage.createContainer()) {
    // The list sets the stacking from the bottom up, so moving an entry changes what covers what.
    for (ClipPtr* layer : {&ground, &fallen, &figures, &cards, &effects, &numbers, &pages}) {
        *layer = place(all.clip(), stage.createContainer());
        (*layer)->setClickable(layer == &pages);
    }
}

Battlefield::Battlefield(Stage& stage, const ClipPtr& screen, BattleSounds& sounds, BattleState& battle,
                         const BattleOrders& orders, const LineUp& lineUp)
    : stage(stage),
      sounds(sounds),
      battle(battle),
      quickMode(orders.quickMode),
      layers(stage, screen),
      display(stage, layers.cards, placeFigures(stage, layers.figures, battle, lineUp)) {
    if (!orders.currentCombatMap.empty()) place(layers.ground, stage.create(orders.currentCombatMap));
    summonHolder = place(layers.ground, stage.createContainer());
    for (const Combatant* who : battle.everyone()) setIdles(*who);
    // Taken after `placeFigures`, so it includes the boss's place between its escorts.
    lineUpOrder_ = layers.figures->children();
}

void Battlefield::setIdles(const Combatant& who) const {
    if (quickMode) {
        who.clip->gotoAndStop("idleStart");
    } else {
        who.clip->gotoAndPlay("idleStart");
    }
}

// The clip first lands on top of its new layer. With A, B, C in line and B revived, the layer
// holds A, C, B until the loop adds A, B, C again in the saved order.
void Battlefield::restack(const Combatant& who) const {
    (who.standing ? layers.figures : layers.fallen)->addChild(who.clip);
    // Each layer keeps the order of the line-up, so that those in front stay in front.
    for (const ClipPtr& clip : lineUpOrder_) {
        if (clip->parent() == who.clip->parent()) clip->parent()->addChild(clip);
    }
}

Sequence Battlefield::leap(const Combatant& who, Point to) const {
    who.clip->gotoAndPlay("jumpStart");
    // The vertical tween runs beside the awaited horizontal one for the same time. Its handle
    // stays in the coroutine so that it lasts until the leap ends; `who` is a reference and must
    // live that long too.
    const Handle down = stage.tween(who.clip, Property::y, Ease::regularInOut, who.clip->y, to.y, who.tweenSpd);
    co_await stage.tween(who.clip, Property::x, Ease::regularInOut, who.clip->x, to.x, who.tweenSpd);
}

void Battlefield::recoil(const Combatant& who, std::size_t voice) const {
    who.clip->gotoAndPlay("hitStart");
    sounds.voice(voice).play(who.hitSound);
}

ClipPtr Battlefield::playEffect(std::string_view className, Point at, double scale) {
    ClipPtr effect = place(layers.effects, stage.create(className), at, scale);
    effect->gotoAndPlay("effectStart");
    removeAt(effect, "effectEnd");
    return effect;
}

void Battlefield::removeAt(const ClipPtr& clip, std::string_view label) {
    // The callback holds its own pointer to the clip, so the caller needn't keep one.
    background.add(stage.label(clip, label, [clip] {
        clip->stop();
        clip->removeFromParent();
    }));
}

void Battlefield::restAt(const Combatant& who, std::string_view label) {
    // Keeps a reference to the combatant, which must not move or go away while the wait is
    // pending.
    background.add(stage.label(who.clip, label, [this, &who] { setIdles(who); }));
}

Handle Battlefield::soundAt(const ClipPtr& clip, std::string_view label, std::string_view sound) const {
    // Just a view of the sound's name is captured, so its characters must outlive the handle.
    return stage.label(clip, label, [this, sound] { sounds.action().play(sound); });
}

}  // namespace rudi::combat
