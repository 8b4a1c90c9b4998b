/*
 * Builds the number boxes that appear over the figures and moves them. The public functions turn a
 * damage, healing or damage-over-time figure into a box with its text and signs, then hand it to
 * one shared coroutine that puts it on the numbers layer, corrects its height, tweens it and takes
 * it away at the end. The two indicator helpers work out which signs a caller passes in.
 */
#include "screens/Combat/Scene/DamageBoxes.h"

#include <algorithm>

#include "stage/Numbers.h"

namespace rudi::combat {
namespace {

constexpr double kBoxScale = 2;
constexpr const char* kMissed = "RESIST!";
/// How far the elastic ease goes at its highest, for a rise of length 1: it springs past its end before it settles.
constexpr double kSpringReach = 1.38;
constexpr double kClearance = 2;

// Box, point and rise are taken by value, so they live in the coroutine's frame until the tween
// ends. The battlefield is a reference and must outlive the sequence.
Sequence spring(Battlefield& field, ClipPtr box, Point at, Rise rise) {
    // The box has to be on its layer and scaled before its stage bounds are measured below.
    // Leaving the coroutine removes it.
    const Shown shown(field.layers.numbers, box, shifted(at, rise.across, 0), kBoxScale);
    double start = at.y - rise.from;
    double end = at.y - rise.to;
    // A number over a figure near the top would spring into the heroes' cards or off the screen: it rises lower.
    box->y = start + (end - start) * kSpringReach;
    const Rect highest = box->stageBounds();
    double lower = -highest.y;
    if (highest.overlaps(field.display.bounds())) lower = std::max(lower, field.display.bounds().bottom() - highest.y);
    // Both ends move by the same amount, so the rise keeps its length. With at.y 100 and a rise
    // from 75 to 100, start is 25, end 0 and the peak 25 - 25 * 1.38 = -9.5.
    if (lower > 0) {
        start += lower + kClearance;
        end += lower + kClearance;
    }
    box->y = start;
    co_await field.stage.tween(box, Property::y, Ease::elasticOut, start, end, rise.seconds);
}

ClipPtr damageBox(Stage& stage, const std::string& text, Indicators indicators) {
    ClipPtr box = stage.create("DMGBOX1");
    box->child("dmgText")->setText(text);
    box->child("hit")->visible = indicators.hit;
    box->child("crit")->visible = indicators.crit;
    box->child("resist")->visible = indicators.resist;
    box->child("immune")->visible = indicators.immune;
    box->child("heal")->visible = indicators.heal;
    return box;
}

}  // namespace

Sequence showDamage(Battlefield& field, double damage, Indicators indicators, Point at, Rise rise) {
    return spring(field, damageBox(field.stage, damage > 0 ? numberText(damage) : kMissed, indicators), at, rise);
}

Sequence showHealing(Battlefield& field, double amount, Point at, Rise rise) {
    return spring(field, damageBox(field.stage, numberText(amount), {.heal = true}), at, rise);
}

Sequence showDamageOverTime(Battlefield& field, const Combatant& who) {
    const ClipPtr box = field.stage.create("DMGBOX2");
    box->child("dmgText")->setText(numberText(who.dot.damage));
    // All three signs are set, so the one that matches shows and the others are hidden.
    for (const AddedEffect type : {AddedEffect::burn, AddedEffect::bleed, AddedEffect::poison}) {
        box->child(nameOf(type))->visible = who.dot.type == type;
    }
    return spring(field, box, who.clip->position(), {.across = who.hero ? 25.0 : -25.0});
}

Indicators indicatorsOf(Affinity affinity) {
    // A weak affinity lights both the hit and the crit sign; the other affinities named here light
    // one.
    return {.hit = affinity == Affinity::neutral || affinity == Affinity::weak,
            .crit = affinity == Affinity::weak,
            .resist = affinity == Affinity::strong,
            .immune = affinity == Affinity::immune};
}

Indicators unlessResisted(double damage, Indicators indicators) {
    return damage > 0 ? indicators : Indicators{.immune = true};
}

}  // namespace rudi::combat
