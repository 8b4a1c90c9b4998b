/*
 * Chooses the taps for a hero's turn by pricing plain attacks, spells and sets of skills on one
 * scale and comparing their worth per turn spent. `bestMove` hands the battle to a `Judge`, which
 * lists the moves with their taps; the winner's taps are returned, or a tap on the charge button
 * if the hero cannot pay for it yet. No plan is carried over, so each choice is made afresh from
 * the state given. `Patience` alone keeps counts between calls.
 */
#include "bot/Tactics.h"

#include <algorithm>

#include "records/Book/BookClass.h"
#include "records/Skill/SkillClass.h"
#include "screens/Combat/Rules/Formulas.h"

namespace rudi::bot {
namespace {

using namespace combat;

/// A move and its worth, in which a foe's whole health counts 1 and so does a hero's life.
struct Move {
    double worth = 0;
    unsigned cost = 0;  ///< charge points
    std::vector<std::string> taps;
};

// Slots count from 0 and target names from 1, so slot 0 is "target1".
std::string targetOf(const Combatant& who) {
    return "target" + std::to_string(who.slot + 1);
}

/// A flurry goes on after each hit about two times in three.
double expectedHits(const SkillClass& skill) {
    const double goesOn = skill.skillAddedEffect == AddedEffect::randomHits ? 0.65 : 1;
    double hits = 0;
    // Works back from the last hit: each pass puts one hit in front of what is expected after it.
    // Three hits at 0.65 give 1, then 1.65, then 2.0725; at 1 the result is the plain count.
    for (unsigned hit = 0; hit < skill.skillHitCount; ++hit) hits = 1 + goesOn * hits;
    return hits;
}

// Holds references and pointers into the battle, so it must not outlive it. `acting` has to be
// set, since the constructor reads through it.
class Judge {
public:
    // `me_` is declared before `stats_`, so it is bound by the time `buffedStats` reads it.
    explicit Judge(const BattleState& battle) : battle_(battle), me_(*battle.acting), stats_(buffedStats(me_)) {
        for (const Combatant& foe : battle.foes) {
            if (foe.standing) foes_.push_back(&foe);
        }
        for (const Combatant& hero : battle.heroes) (hero.standing ? heroes_ : fallen_).push_back(&hero);
    }

    // The order settles ties, since `bestMove` takes the first of equals: attacks, then spells,
    // then combos.
    std::vector<Move> moves() const {
        std::vector<Move> all;
        for (const Combatant* foe : foes_) {
            const double blow = blowDamage(stats_, {}, buffedStats(*foe), foe->wards);
            // The average over plain and perfect swings: a 0.2 chance of double damage makes it
            // 1.2 times the blow.
            const double expected = blow * (1 + me_.perfectSwingChance * (me_.perfectSwingDmg - 1));
            all.push_back({harm(*foe, expected), 0, {"GUIfightButton", targetOf(*foe)}});
        }
        const BookClass& book = *me_.hero->book;
        for (std::size_t i = 0; battle_.magicActive && i < book.bookLevel; ++i) addSpell(*book.Spell.at(i), all);
        // Each bit of `slots` stands for a skill slot, so counting from 1 goes through each set of
        // slots but the empty one; 5 is slots 0 and 2.
        for (unsigned slots = 1; battle_.skillsActive && slots < 1U << kSkillSlotCount; ++slots) addCombo(slots, all);
        return all;
    }

private:
    /// Damage is worth more the nearer it brings a foe to its end.
    static double harm(const Combatant& foe, double damage) {
        // A felling blow gets 1.2 however far it overshoots, so it beats one that leaves the foe
        // barely alive. Anything less is a share of the health left: 30 against 120 is 0.25.
        return damage >= foe.hp ? 1.2 : std::max(0.0, damage) / foe.hp;
    }

    /// Healing is worth next to nothing until a hero is in danger.
    static double help(const Combatant& hero, double amount) {
        // A hero with 50 of 200 health is at 0.25, where the urgency is 4, so healing 60 is worth
        // 4 * 0.3 = 1.2. Healing beyond the health that is missing adds nothing.
        const double health = hero.hp / hero.startinghp;
        const double urgency = health < 0.3 ? 4 : health < 0.55 ? 2 : health < 0.75 ? 0.15 : 0;
        return urgency * std::min(amount / hero.startinghp, 1 - health);
    }

    template <class Worth>
    static double sum(const std::vector<const Combatant*>& side, Worth worth) {
        double total = 0;
        for (const Combatant* who : side) total += worth(*who);
        return total;
    }

    void addSpell(const SpellClass& spell, std::vector<Move>& all) const {
        const bool heals = spell.SpellType == SpellKind::healOne || spell.SpellType == SpellKind::healAll;
        const auto worth = [&](const Combatant& who) {
            if (heals) return help(who, spellHealing(stats_, spell.SpellPower));
            return harm(who, spellDamage(stats_, spell.SpellPower, spell.SpellElement, buffedStats(who), who.wards));
        };
        const auto& side = heals ? heroes_ : foes_;
        // A spell on a whole side takes no target tap and is one move, worth the sum over that
        // side. Others become one move for each target.
        if (spell.SpellType == SpellKind::hitAll || spell.SpellType == SpellKind::healAll) {
            all.push_back({sum(side, worth), 0, {"GUImagicButton", spell.SpellButton}});
            return;
        }
        for (const Combatant* who : side)
            all.push_back({worth(*who), 0, {"GUImagicButton", spell.SpellButton, targetOf(*who)}});
    }

    /// The skills of the slots whose bits are set, with any that doubles the rest going first.
    void addCombo(unsigned slots, std::vector<Move>& all) const {
        std::vector<const SkillClass*> skills;
        Move move{.taps = {"GUIsuperComboButton"}};
        for (std::size_t slot = 0; slot < kSkillSlotCount; ++slot) {
            const SkillClass* skill = me_.hero->charSkill[slot];
            if ((slots >> slot & 1U) == 0) continue;
            // An empty slot drops the whole set, because the same set without that slot comes up
            // by itself.
            if (skill->isEmpty()) return;
            // A bonus goes to the front because `comboWorth` applies it only to the skills after
            // it, and the taps keep the same order.
            skills.insert(skill->skillType == SkillKind::comboBonus ? skills.begin() : skills.end(), skill);
            move.cost += skill->skillChargeCost;
        }
        const auto has = [&skills](SkillKind kind) {
            return std::any_of(skills.begin(), skills.end(),
                               [kind](const SkillClass* s) { return s->skillType == kind; });
        };
        const bool strikes = has(SkillKind::strikeOne);
        const bool revives = has(SkillKind::reviveOne);
        // A combo has one target, so it strikes a foe or lifts a friend, not both.
        if (move.cost > kMaxChargeLevel || (revives && (strikes || fallen_.empty()))) return;

        for (const SkillClass* skill : skills) move.taps.push_back(skill->skillMenuButton);
        move.taps.emplace_back("GOBUTTON");
        // One move for each foe, even if the combo needs no aim; those come out equal and the
        // first is taken. A revival is aimed at the first of the fallen, whichever foe the loop is
        // at.
        for (const Combatant* foe : foes_) {
            Move& aimed = all.emplace_back(move);
            aimed.worth = comboWorth(skills, *foe);
            if (strikes || revives) aimed.taps.push_back(targetOf(revives ? *fallen_.front() : *foe));
        }
    }

    double comboWorth(const std::vector<const SkillClass*>& skills, const Combatant& target) const {
        unsigned bonus = 1;
        double worth = 0;
        // Strikes on the target are added up before they are judged: two of 80 against 100 health
        // are one felling worth 1.2, not twice 0.8.
        double onTarget = 0;
        for (const SkillClass* skill : skills) {
            const auto sweep = [&](const Combatant& foe) {
                return harm(foe, comboSweepDamage(*skill, stats_, bonus, buffedStats(foe), foe.wards));
            };
            const auto heal = [&](const Combatant& hero) { return help(hero, comboHealing(*skill, stats_, bonus)); };
            switch (skill->skillType) {
                case SkillKind::comboBonus:
                    bonus = static_cast<unsigned>(skill->skillDamageMod);
                    break;
                case SkillKind::strikeOne:
                    onTarget += expectedHits(*skill) * comboStrikeDamage(*skill, stats_, me_.hp / me_.startinghp, bonus,
                                                                         buffedStats(target), target.wards);
                    break;
                case SkillKind::strikeAll:
                    worth += sum(foes_, sweep);
                    break;
                case SkillKind::healSelf:
                    worth += heal(me_);
                    break;
                case SkillKind::healAll:
                    worth += sum(heroes_, heal);
                    break;
                case SkillKind::reviveOne:
                    // Lifting a fallen hero outweighs felling one foe.
                    worth += 2;
                    break;
                case SkillKind::reviveAll:
                    worth += 2 * static_cast<double>(fallen_.size());
                    break;
                default:
                    break;
            }
        }
        return worth + harm(target, onTarget);
    }

    const BattleState& battle_;
    const Combatant& me_;
    Stats stats_;
    std::vector<const Combatant*> foes_;
    std::vector<const Combatant*> heroes_;
    std::vector<const Combatant*> fallen_;
};

}  // namespace

std::vector<std::string> bestMove(const BattleState& battle) {
    const unsigned held = battle.acting->hero->chargeLevel;
    // A point in hand has cost a turn already, so spending it counts half of one; a point still wanted, a whole one.
    const auto worthATurn = [&](const Move& move) {
        // With 2 points held, a combo that costs 3 and is worth 1.5 wants 1 more: 1.5 / (1 + 0.5 *
        // 2 + 1) = 0.5 a turn, which beats a free attack worth 0.4.
        const unsigned wanted = move.cost > held ? move.cost - held : 0;
        // Without charging, the points cannot be had, and -1 ranks the move below one that is
        // worth nothing.
        if (wanted > 0 && !battle.chargeActive) return -1.0;
        return move.worth / (1 + 0.5 * (move.cost - wanted) + wanted);
    };
    const std::vector<Move> moves = Judge(battle).moves();
    // There must be a move to point at; one standing foe is enough to give one.
    const Move& best = *std::max_element(moves.begin(), moves.end(),
                                         [&](const Move& a, const Move& b) { return worthATurn(a) < worthATurn(b); });
    return best.cost > held ? std::vector<std::string>{"GUIchargeButton"} : best.taps;
}

// Some foe must be standing, as the result of the search is read straight away.
std::string firstFoe(const BattleState& battle) {
    return targetOf(*std::ranges::find_if(battle.foes, &Combatant::standing));
}

std::vector<std::string> blow(const BattleState& battle) {
    return {"GUIfightButton", firstFoe(battle)};
}

bool Patience::lasts(const BattleState& battle) {
    double health = 0;
    for (const Combatant& foe : battle.foes) health += foe.standing ? foe.hp : 0;
    // The first call sets the mark and counts as fruitless itself, so foes that never drop below
    // it end the patience at call 120.
    if (!lowest_) lowest_ = health;
    // Compares with the old mark, so it must come before the next line lowers it. Foes healed from
    // 400 to 500 and then hurt down to 450 are still not below 400, and the count goes on.
    fruitless_ = health < *lowest_ ? 0 : fruitless_ + 1;
    lowest_ = std::min(*lowest_, health);
    patient_ = patient_ && fruitless_ < kPatientTurns && ++turns_ < kMostPatientTurns;
    return patient_;
}

}  // namespace rudi::bot
