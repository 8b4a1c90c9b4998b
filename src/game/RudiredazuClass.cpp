#include "game/RudiredazuClass.h"

#include "game/NewGame.h"

namespace rudi {

RudiredazuClass::RudiredazuClass(Stage& stage)
    : view(stage.createContainer()),
      stage_(stage),
      screens_(stage),
      slots_(stage.storage),
      slotScreens_(stage, *view, slots_),
      title_(stage, *view, slotScreens_,
             {.newGame = [this] { newGame(); },
              .continueGame = [this](std::size_t slot) { loadSave(slot); },
              .quickMode = [this](bool on) { screens_.setQuickMode(on); }}),
      hub_(stage, *view, state_, screens_, slotScreens_) {
    stage.perspective = {.fieldOfView = 46.546828, .projectionCenter = {240, 160}};
    audioMasterControl(1);
    view->addChild(stage.create("BLACK"));
    logo_ = startUp();
}

void RudiredazuClass::audioMasterControl(unsigned volume) {
    title_.setMasterVolume(volume);
    screens_.setMasterVolume(volume);
}

Sequence RudiredazuClass::startUp() {
    co_await playMovie(stage_, *view, screens_.newMovie, "VarnibelQellogoExpV01", MovieType::movie);
    everythingStartGo();
    hubLoop_ = stage_.everyFrame([this] { hub_.hubMasterController(); });
}

void RudiredazuClass::everythingStartGo() {
    title_.show(!slots_.empty(0) || !slots_.empty(1));
}

void RudiredazuClass::newGame() {
    setUpNewGame(state_);
    screens_.attachTo(*view);
    hub_.playOpening();
}

void RudiredazuClass::loadSave(std::size_t slot) {
    // The list offers only sound slots, but the file may have been spoilt since it was drawn. A refused load leaves the
    // state blank, for the new game that the player may start next.
    const std::optional<SavedPlace> place = slots_.load(slot, state_);
    if (!place) return everythingStartGo();
    screens_.attachTo(*view);
    hub_.continueAt(*place);
}

}  // namespace rudi
