/*
 * Keeps the heroes' cards in step with their combatants. The constructor looks up the named parts
 * of the display once and stores the moving ones in `cards_`; a callback then redraws bars and
 * charge points from the live heroes in every frame. Icons and glows change just when the matching
 * method is called, so whoever alters a buff or an affliction has to ask for it.
 */
#include "screens/Combat/Scene/BattleDisplay.h"

#include "screens/Combat/Rules/Formulas.h"
#include "screens/Combat/Scene/Shown.h"

namespace rudi::combat {

// Heroes need their figure clips already, because `showBuffs` reaches into them. `updating_` is
// declared last and so is destroyed first, before the cards that its callback reads.
BattleDisplay::BattleDisplay(Stage& stage, const ClipPtr& parent, const std::vector<Combatant>& heroes)
    : charHUD_(place(parent, stage.create("COMBATDISPLAY"))), updating_(stage.everyFrame([this] { updateBars(); })) {
    for (const Combatant& hero : heroes) {
        place(part("char", hero, "Portrait"), stage.create(hero.hero->charPortrait));
        Card card{hero, part("char", hero, "TimerBar"), part("char", hero, "LifeBar")};
        for (std::size_t point = 0; point < kMaxChargeLevel; ++point) {
            card.chargePoints[point] = part("char", hero, "ChargePoint" + std::to_string(point + 1));
        }
        cards_.push_back(card);
        showReadyGlow(hero, false);
        showAffliction(hero);
        showBuffs(hero);
    }
    updateBars();
}

void BattleDisplay::showReadyGlow(const Combatant& hero, bool lit) {
    part("char", hero, "ReadyGlow")->visible = lit;
}

void BattleDisplay::showAffliction(const Combatant& who) {
    if (!who.hero) return;
    for (const AddedEffect type : {AddedEffect::burn, AddedEffect::bleed, AddedEffect::poison}) {
        // Setting all three icons on each call also clears the one of an earlier affliction.
        part("C", who, nameOf(type) + "Icon")->visible = who.dot.type == type;
    }
}

void BattleDisplay::showBuffs(const Combatant& who) {
    if (!who.hero) return;
    part("C", who, "boostIcon")->visible = who.clip->child("charShadow.boostRing")->visible = who.boost.level > 0;
    part("C", who, "focusIcon")->visible = who.clip->child("charShadow.focusRing")->visible = who.focus.level > 0;
}

void BattleDisplay::updateBars() const {
    for (const auto& [hero, timerBar, lifeBar, chargePoints] : cards_) {
        // The bar fills as the counter runs down: a length of 80 with 20 left shows 0.75. A
        // counter below 0 is held at a full bar by `fractionOf`.
        timerBar->scaleY = fractionOf(hero.turnLength - hero.turnCounter, hero.turnLength);
        lifeBar->scaleY = fractionOf(hero.hp, hero.startinghp);
        for (std::size_t point = 0; point < chargePoints.size(); ++point) {
            chargePoints[point]->alpha = point < hero.hero->chargeLevel ? 1 : 0;
        }
    }
}

ClipPtr BattleDisplay::part(const char* prefix, const Combatant& hero, const std::string& name) const {
    // Slots count from 0 and the clip names from 1, so slot 0 with "LifeBar" finds "char1LifeBar".
    return charHUD_->child(prefix + std::to_string(hero.slot + 1) + name);
}

}  // namespace rudi::combat
