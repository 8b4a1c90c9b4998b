/*
 * Lets the player line up skills against a hero's charge points. The constructor lays out the
 * page, and `build` then loops: it greys what the remaining points cannot pay for, waits for a
 * tap, and either queues a skill or ends. The charge level itself is only read here; the points on
 * the hero's card are hidden while the page borrows them.
 */
#include "screens/Combat/Pages/ComboPage.h"

#include "screens/Combat/Pages/Buttons.h"
#include "screens/Common/Icons.h"

namespace rudi::combat {
namespace {

constexpr std::array<Point, kMaxChargeLevel> kPointSpots = {{{181.1, 144.5}, {238, 144.5}, {294.5, 144.5}}};
constexpr std::array<Point, kSkillSlotCount> kIconSpots = {{{110.5, 160.5}, {210.1, 160.5}, {310.7, 160.5}}};
constexpr std::array<Point, kSkillSlotCount> kQueueSpots = {{{126, 247}, {206, 247}, {286, 247}}};

}  // namespace

ComboPage::ComboPage(Battlefield& field, const Combatant& hero)
    : field_(field), hero_(hero), page_(field.layers.pages, field.stage.createContainer()) {
    place(page_.clip(), field.stage.create("COMBOBG"), {100, 130})
        ->gotoAndStop(hero.hero->chargeLevel > 0 ? "charged" : "spent");
    cancel_ = place(page_.clip(), field.stage.create("CANCELB"), {52, 275}, 0.5);
    go_ = place(page_.clip(), field.stage.create("GOBUTTON"), {395, 260});
    // GO stays shut until `queue` has put a first skill in the combo, so it cannot end the page
    // with an empty one.
    enable(*go_, false);
    borrowChargePoints();
    offerSkills();
}

ComboPage::~ComboPage() {
    // Gives back what `borrowChargePoints` hid, however the page was left.
    for (const ClipPtr& point : field_.display.chargePoints(hero_)) point->visible = true;
}

Sequence ComboPage::build(Combo& combo) {
    std::vector<ClipPtr> buttons;
    // The skills come first, so an index below the number of offers is also an index into
    // `offers_`. Cancel and GO follow and both end the loop.
    for (const Offer& offer : offers_) buttons.push_back(offer.icon);
    buttons.push_back(cancel_);
    buttons.push_back(go_);

    for (;;) {
        greyOutTheUnaffordable(combo);
        std::size_t tapped = 0;
        co_await tapOnOneOf(page_.clip(), buttons, tapped);
        field_.sounds.click();
        if (buttons[tapped] == cancel_) combo.superComboArray.clear();
        if (tapped >= offers_.size()) co_return;
        queue(offers_[tapped], combo);
    }
}

/// The points seem to fly down from the hero's card, which lies below the page.
void ComboPage::borrowChargePoints() {
    Stage& stage = field_.stage;
    for (std::size_t index = 0; index < hero_.hero->chargeLevel; ++index) {
        Clip& onCard = *field_.display.chargePoints(hero_)[index];
        onCard.visible = false;
        // The origin of the card's point in stage coordinates is where its copy on the page starts
        // to fly.
        const Point from = onCard.stageMatrix().apply(Point{});
        const ClipPtr point = place(page_.clip(), stage.create("ChargePoint"));
        tweens_.add(stage.tween(point, Property::x, Ease::linear, from.x, kPointSpots[index].x, 0.5));
        tweens_.add(stage.tween(point, Property::y, Ease::linear, from.y, kPointSpots[index].y, 0.5));
        chargePoints_.push_back(point);
    }
}

void ComboPage::offerSkills() {
    for (std::size_t slot = 0; slot < kSkillSlotCount; ++slot) {
        const SkillClass* skill = hero_.hero->charSkill[slot];
        // Empty slots get no offer, so an offer's index can differ from its slot: with the first
        // slot empty, the second slot's skill is offer 0.
        if (skill->isEmpty()) continue;
        place(page_.clip(), field_.stage.create("SkillCost"), kIconSpots[slot])
            ->gotoAndStop(static_cast<int>(skill->skillChargeCost));
        offers_.push_back({skill, place(page_.clip(), skillIcon(field_.stage, *skill), kIconSpots[slot])});
    }
}

void ComboPage::queue(Offer& offer, Combo& combo) {
    // The cost is taken before the skill joins, so that only the newly used points shine. If 1
    // point was spent and the skill costs 2, the points with index 1 and 2 light up.
    const unsigned spent = combo.cost();
    offer.queued = true;
    offer.icon->setClickable(false);
    // The size before the push is the skill's place in the queue: the first goes to x 126, the
    // second to x 206.
    offer.icon->moveTo(kQueueSpots[combo.superComboArray.size()]);
    combo.superComboArray.push_back(offer.skill);
    for (unsigned point = spent; point < combo.cost(); ++point) {
        place(chargePoints_[point], field_.stage.create("EchargeShine"), {}, 3);
    }
    enable(*go_, true);
}

void ComboPage::greyOutTheUnaffordable(const Combo& combo) {
    for (const Offer& offer : offers_) {
        // Queued icons are skipped, because `enable` would make them clickable again and a skill
        // could be queued twice. With 3 points and 2 of them used, a skill that costs 1 stays open
        // and one that costs 2 is greyed.
        if (!offer.queued) enable(*offer.icon, combo.cost() + offer.skill->skillChargeCost <= hero_.hero->chargeLevel);
    }
}

}  // namespace rudi::combat
