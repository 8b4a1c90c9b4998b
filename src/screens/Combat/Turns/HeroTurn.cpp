/*
 * Runs a hero's turn from the command menu to the end of the action. The spotlight doubles as the
 * turn's state: while it exists the menu keeps coming back, and commit puts it out once a choice
 * is final. A command that is cancelled returns without commit, so the loop offers the menu again.
 * After the action, a creature that the hero already owned when the turn began gets its act.
 */
#include "screens/Combat/Turns/HeroTurn.h"

#include "records/GeneralClasses/Span.h"
#include "screens/Combat/Actions/Charge.h"
#include "screens/Combat/Actions/PhysicalAttack.h"
#include "screens/Combat/Actions/Spells.h"
#include "screens/Combat/Actions/SummonedAlly.h"
#include "screens/Combat/Pages/ComboPage.h"
#include "screens/Combat/Pages/CommandMenu.h"
#include "screens/Combat/Pages/MagicPage.h"
#include "screens/Combat/Pages/TargetPicker.h"
#include "stage/Numbers.h"

namespace rudi::combat {

// Stats and the charge bonus roll are taken once for the whole turn, so cancelling a command and
// choosing again does not roll the bonus anew. The combatant must have a hero record, since it is
// dereferenced here.
HeroTurn::HeroTurn(Battlefield& field, Combatant& hero)
    : field_(field), hero_(hero), turn_{hero, buffedStats(hero), rollChargeBonus(*hero.hero, field.stage.random)} {}

Sequence HeroTurn::charTurn() {
    const BattleState& battle = field_.battle;
    // A hero's first creature waits for the next turn, but one that replaces the hero's own acts at once.
    const bool summonIsGo = battle.summonOwner == &hero_;
    field_.display.showReadyGlow(hero_, true);
    spotlight_.emplace(field_.layers.ground, field_.stage.create("TurnSpotlight"), hero_.home);

    // The condition is looked at again only when the awaited command has ended, so putting out the
    // spotlight does not cut the action short.
    while (spotlight_) {
        Command command{};
        co_await chooseCommand(field_, hero_, command);
        switch (command) {
            case Command::fight:
                co_await fight();
                break;
            case Command::magic:
                co_await magic();
                break;
            case Command::charge:
                co_await charge();
                break;
            case Command::superCombo:
                co_await superCombo();
                break;
        }
    }
    // The action may have changed the battle, so both conditions are read after it: a fallen
    // hero's creature does not act, nor does one whose battle is won.
    if (summonIsGo && hero_.standing && !battle.won()) co_await SummonChecker(field_, turn_);
}

Sequence HeroTurn::fight() {
    Combatant* foe = nullptr;
    co_await chooseTarget(field_, Targets::standingFoes, foe);
    if (!foe) co_return;
    commit(turn_.stats.pow);
    // Rolled after the target is settled, so a cancelled attack draws no random number for it.
    const std::optional<Swing> counter = counterHandler(*foe, field_.stage.random);
    co_await targetFightHandler(field_, turn_, *foe, counter);
}

Sequence HeroTurn::magic() {
    BookClass& book = *hero_.hero->book;
    const SpellClass* spell = nullptr;
    co_await chooseYourSpell(field_, book, spell);
    if (!spell) co_return;
    // The book keeps its point even if the target is then cancelled.
    kCounts.add(book.bookUsePoints, 1);
    // The infliction is rolled once per cast, before any target is picked, and one result serves
    // the whole spell. Power is not set here, so the aggro sums below use its default.
    const Cast cast = {.turn = turn_,
                       .figure = hero_.clip,
                       .spell = *spell,
                       .inflicts = rollInfliction(*spell, spell->SpellAddedEffectChance, field_.stage.random)};

    Combatant* target = nullptr;
    switch (spell->SpellType) {
        case SpellKind::hitOne:
            co_await chooseTarget(field_, Targets::standingFoes, target);
            if (!target) break;
            commit(turn_.stats.mind * cast.power);
            co_await targetMagicHandler(field_, cast, *target);
            break;
        case SpellKind::hitAll:
            // The spell itself adds a fifth as much again as it leaves the hand.
            commit(turn_.stats.mind * cast.power);
            co_await targetMagicAllHandler(field_, cast);
            break;
        case SpellKind::healOne:
            co_await chooseTarget(field_, Targets::standingHeroes, target);
            if (!target) break;
            // Healing draws three quarters of what the same figure would draw as damage: res 40 at
            // power 1 adds 30 aggro.
            commit(turn_.stats.res * cast.power * 0.75);
            co_await healThemUp(field_, cast, *target);
            break;
        case SpellKind::healAll:
            commit(0);
            co_await mendAllGo(field_, cast);
            break;
    }
}

// Not a coroutine: commit runs during the call, and the sequence of the charge itself is passed
// back for the loop to await.
Sequence HeroTurn::charge() {
    commit(0);
    return chargeGo(field_, hero_);
}

Sequence HeroTurn::superCombo() {
    Combo combo;
    {
        // The inner scope takes the page down before a target picker opens or the action starts.
        ComboPage page(field_, hero_);
        co_await page.build(combo);
    }
    if (combo.superComboArray.empty()) co_return;

    // Cancelling the target gives the charge back, but the foes have already taken notice.
    hero_.hero->chargeLevel -= combo.cost();
    // Attention grows with the cost: pow 30 and mind 20 average 25, so a combo that costs 3 adds
    // 75.
    hero_.aggro += roundHalfUp((turn_.stats.pow + turn_.stats.mind) / 2 * combo.cost());
    const bool strikes = combo.holds(SkillKind::strikeOne);
    // One target serves the whole combo. If both kinds are held, the strike decides and the picker
    // offers foes.
    if (strikes || combo.holds(SkillKind::reviveOne)) {
        co_await chooseTarget(field_, strikes ? Targets::standingFoes : Targets::fallenHeroes, combo.target);
        if (!combo.target) {
            hero_.hero->chargeLevel += combo.cost();
            co_return;
        }
    }
    // Zero, because the aggro was added above.
    commit(0);
    co_await superComboGo(field_, turn_, combo);
}

void HeroTurn::commit(double aggro) {
    hero_.aggro += aggro;
    field_.display.showReadyGlow(hero_, false);
    spotlight_.reset();
}

}  // namespace rudi::combat
