/*
 * Carries out the skills of one combo, each picked by its kind in perform(). Strikes and heals are
 * coroutines that wait for labels in the animation before they change hit points, whereas
 * revivals, buffs, cleansing and threat take effect within the call and leave only a flourish to
 * play. The skills share the factor comboBonus_, so their order matters: a skill that sets it
 * strengthens only those performed after it. The object, the skill record and the target have to
 * outlive the returned sequence, which refers to them.
 */
#include "screens/Combat/Actions/ComboSkills.h"

#include "screens/Combat/Actions/Charge.h"
#include "screens/Combat/Actions/Harm.h"
#include "screens/Combat/Actions/SummonedAlly.h"
#include "screens/Combat/Scene/DamageBoxes.h"
#include "stage/Numbers.h"

namespace rudi::combat {
namespace {

constexpr double kNextRandomHitChance = 0.65;
constexpr double kSelfBleedShare = 0.1;

/// A skill's added effect is never rolled for, whatever chance its record names.
Infliction inflictionOf(const SkillClass& skill) {
    return {skill.skillAddedEffect, skill.skillAddedEffectDuration, skill.skillAddedEffectPower};
}

Buff buffOf(const SkillClass& skill, unsigned lengthFactor) {
    // The factor stretches the time and leaves the power alone: a duration of 3 with a factor of 2
    // gives a timer of 6.
    return {skill.skillAddedEffectPower, static_cast<int>(skill.skillAddedEffectDuration * lengthFactor)};
}

}  // namespace

// stats_ is a copy taken when the object is built, so boosts granted by the combo's own skills do
// not alter the figures behind its later strikes and heals.
ComboSkills::ComboSkills(Battlefield& field, const Turn& turn, Combatant* target)
    : field_(field), hero_(turn.actor), stats_(turn.stats), target_(target) {}

Sequence ComboSkills::perform(const SkillClass& skill) {
    switch (skill.skillType) {
        case SkillKind::strikeOne:
            return strikeOne(skill);
        case SkillKind::strikeAll:
            return strikeAll(skill);
        case SkillKind::healSelf:
            return healSelf(skill);
        case SkillKind::healAll:
            return healAll(skill);
        case SkillKind::summon:
            return summonStart(field_, hero_, skill);
        case SkillKind::cleanseParty:
            for (Combatant& member : field_.battle.heroes) cleanse(field_, member);
            return flourish(skill);
        case SkillKind::buffParty:
            buffParty(skill);
            return flourish(skill);
        case SkillKind::threat:
            // With def 20, res 10 and a factor of 2 this adds 600.
            hero_.aggro += (hero_.stats.def + hero_.stats.res) * 10 * comboBonus_;
            return flourish(skill);
        case SkillKind::comboBonus:
            // Replaces the factor instead of multiplying it, so a 2 followed by a 3 leaves 3, not
            // 6.
            comboBonus_ = toUnsigned(skill.skillDamageMod);
            return flourish(skill);
        case SkillKind::reviveOne:
            revive(field_, *target_, 0.75 * comboBonus_);
            return flourish(skill, target_->home);
        case SkillKind::reviveAll:
            for (Combatant& member : field_.battle.heroes) {
                // revive() sets hit points outright, so without this test a hero at 90 percent
                // would drop to 65.
                if (!member.standing) revive(field_, member, 0.65);
            }
            return flourish(skill);
        case SkillKind::counterStance:
            hero_.counterStance = true;
            return flourish(skill);
        case SkillKind::passive:
            break;
    }
    return {};
}

Sequence ComboSkills::strikeOne(const SkillClass& skill) {
    const bool mayStop = skill.skillAddedEffect == AddedEffect::randomHits;
    for (unsigned hit = 0; hit < skill.skillHitCount && target_->standing; ++hit) {
        // The first hit is not rolled for. If the draws are even between 0 and 1, a third hit
        // comes with a chance of 0.65 * 0.65, about 0.42, provided the target still stands.
        if (hit > 0 && mayStop && field_.stage.random.next() >= kNextRandomHitChance) break;
        co_await landHit(skill);
        co_await field_.stage.label(hero_.clip, skill.skillAnimEnd);
        field_.sounds.action().stop();
    }
}

Sequence ComboSkills::landHit(const SkillClass& skill) {
    Combatant& foe = *target_;
    const ClipPtr effect = playEffect(skill, foe.home);
    co_await field_.stage.label(effect, "effectHit");

    // Taken afresh for each hit, since life stolen by the one before may have changed it.
    const double health = fractionOf(hero_.hp, hero_.startinghp);
    const double damage = comboStrikeDamage(skill, stats_, health, comboBonus_, foe.stats, foe.wards);
    field_.recoil(foe);
    wound(field_, foe, damage, &FightStats::comboKills, inflictionOf(skill));
    affectStriker(skill, damage);
    const Indicators indicators = unlessResisted(damage, {.hit = true});
    co_await showDamage(field_, damage, indicators, foe.home, kRiseAbove);
}

/// These come with every hit, even one that is resisted.
void ComboSkills::affectStriker(const SkillClass& skill, double damage) {
    switch (skill.skillAddedEffect) {
        case AddedEffect::selfBleed:
            // The record's own power is passed over for a fixed share, and the effect becomes a
            // plain bleed, because effectOf() in StatusTick.cpp shows any kind but burn and bleed
            // as poison.
            afflict(field_, hero_,
                    damageOverTime({AddedEffect::bleed, skill.skillAddedEffectDuration, kSelfBleedShare}, damage));
            break;
        case AddedEffect::cleanse:
            cleanse(field_, hero_);
            break;
        case AddedEffect::boost:
            hero_.boost = buffOf(skill, 1);
            break;
        case AddedEffect::refund:
            if (field_.stage.random.next() >= 0.5) gainCharge(field_, hero_);
            break;
        case AddedEffect::lifeSteal: {
            const double stolen = stolenLife(skill, damage, comboBonus_);
            hero_.heal(stolen);
            field_.background.add(showHealing(field_, stolen, hero_.clip->position(), kRiseAbove));
            break;
        }
        default:
            break;
    }
}

/// The burn or bleed that some of these skills name is not inflicted.
Sequence ComboSkills::strikeAll(const SkillClass& skill) {
    const ClipPtr effect = playEffect(skill, kScreenCorner);
    co_await field_.stage.label(effect, "effectHit");
    for (Combatant& foe : field_.battle.foes) {
        if (!foe.standing) continue;
        const double damage = comboSweepDamage(skill, stats_, comboBonus_, foe.stats, foe.wards);
        field_.recoil(foe, foe.slot);
        wound(field_, foe, damage, &FightStats::comboKills);
        Indicators indicators = indicatorsOf(affinityTo(skill.skillElement, foe.wards));
        indicators.hit = true;
        // Not awaited, so the numbers of several foes can show together.
        field_.background.add(showDamage(field_, damage, indicators, foe.home, kRiseBeside));
    }
    co_await field_.stage.label(effect, "effectEnd");
}

Sequence ComboSkills::healSelf(const SkillClass& skill) {
    const ClipPtr effect = playEffect(skill, {275, 300});
    co_await field_.stage.label(effect, "effectHit");
    const double before = hero_.hp;
    hero_.heal(roundHalfUp(hero_.startinghp * 0.35 * comboBonus_));
    const Rise rise = {.from = 25, .to = 65, .seconds = 0.5};
    // Shows the real change in hit points rather than the amount asked for: if a heal of 350 took
    // the hero only from 900 to 1000, the number would be 100.
    field_.background.add(showHealing(field_, hero_.hp - before, hero_.clip->position(), rise));
    co_await field_.stage.label(effect, "effectEnd");
}

/// The combo goes on while the effect still plays.
Sequence ComboSkills::healAll(const SkillClass& skill) {
    const ClipPtr effect = playEffect(skill, kScreenCorner);
    co_await field_.stage.label(effect, "effectHit");
    const double amount = comboHealing(skill, stats_, comboBonus_);
    for (Combatant& member : field_.battle.heroes) {
        if (!member.standing) continue;
        member.heal(amount);
        field_.background.add(showHealing(field_, amount, member.clip->position(), kRiseAbove));
    }
}

void ComboSkills::buffParty(const SkillClass& skill) {
    const AddedEffect effect = skill.skillAddedEffect;
    for (Combatant& member : field_.battle.heroes) {
        if (!member.standing) continue;
        // turbo matches both lines and so grants boost and focus together. Each replaces a running
        // buff instead of adding to it.
        if (effect == AddedEffect::boost || effect == AddedEffect::turbo) member.boost = buffOf(skill, comboBonus_);
        if (effect == AddedEffect::focus || effect == AddedEffect::turbo) member.focus = buffOf(skill, comboBonus_);
    }
}

ClipPtr ComboSkills::playEffect(const SkillClass& skill, Point at) {
    return field_.playEffect(skill.skillMC, at, skill.skillMCScale);
}

Sequence ComboSkills::flourish(const SkillClass& skill, Point at) {
    const ClipPtr effect = playEffect(skill, at);
    co_await field_.stage.label(effect, "effectEnd");
}

}  // namespace rudi::combat
