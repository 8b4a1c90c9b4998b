/*
 * Runs a battle from its orders to its result as a chain of sequences. CombatGo builds the rules'
 * state, then the battlefield that shows it, and starts play, which waits for the turns to end and
 * then for the pages of a win or a defeat. Those pages take the battlefield down; play drops the
 * state and sets the status.
 */
#include "screens/Combat/CombatClass.h"

#include "screens/Combat/Pages/Banners.h"
#include "screens/Combat/Pages/LevelUpPicker.h"
#include "screens/Combat/Pages/ResultWindow.h"
#include "screens/Combat/Rules/Experience.h"
#include "screens/Combat/Turns/TurnController.h"

namespace rudi {

using namespace combat;

CombatClass::CombatClass(Stage& stage)
    : view(stage.createContainer()),
      stage_(stage),
      sounds_(std::make_unique<BattleSounds>(stage.mixer, masterVolume)) {}

CombatClass::~CombatClass() = default;

void CombatClass::CombatGo() {
    // The old sequence works on the battlefield, so it has to stop first. The battlefield in turn
    // goes before the state that it was built on is replaced below.
    playing_.cancel();
    field_.reset();
    combatClassStatus = CombatStatus::none;
    fightStats = {};

    for (CharacterClass* hero : Character) hero->setCharacterStats();
    const LineUp lineUp = lineUpFor(*this);
    static_cast<BattleRewards&>(*this) = rewardsOf(lineUp);
    state_ = std::make_unique<BattleState>(*this, lineUp);
    field_ = std::make_unique<Battlefield>(stage_, view, *sounds_, *state_, *this, lineUp);
    sounds_->startBattle(bossFight);
    playing_ = play();
}

void CombatClass::UpdateMusicVolume() {
    sounds_->UpdateMusicVolume();
}

Sequence CombatClass::play() {
    co_await turnController(*field_);
    const bool won = state_->won();
    if (won) {
        co_await win();
    } else {
        co_await lose();
    }
    // The statistics must be copied before the state is destroyed, as the outcome was above. The
    // status comes last because the hub takes it as the sign that the rest can be read.
    fightStats = state_->fightStats;
    state_.reset();
    combatClassStatus = won ? CombatStatus::combatEndWin : CombatStatus::combatEndDeath;
}

Sequence CombatClass::win() {
    // A fallen hero's 0 or less is written back as it is; the hub lifts it to 1.
    for (const Combatant& member : state_->heroes) member.hero->currentHP = member.hp;
    co_await laVictoire(*field_);
    field_.reset();

    co_await XPandLootScreen(stage_, view, *sounds_, Character, *this);
    for (CharacterClass* hero : Character) {
        if (earnsLevel(*hero, *this)) co_await levelBonusHandler(stage_, view, *sounds_, *hero);
    }
}

Sequence CombatClass::lose() {
    // A creature that is still leaving goes at once, with its holder.
    field_->summonHolder->removeFromParent();
    sounds_->playDefeat();
    GameOverWipe wipe(stage_, view);
    co_await wipe.close();
    // The wipe covers the screen by now, so the battlefield disappears unseen. The wipe hangs on
    // `view` and stays.
    field_.reset();

    for (CharacterClass* hero : Character) hero->heal();
    co_await wipe.confirm();
}

}  // namespace rudi
