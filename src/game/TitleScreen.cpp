/*
 * Shows the title clip with its looping music and turns taps on its buttons into calls of the
 * `Choices` callbacks. Starting or continuing a game closes the title first, whereas choosing a
 * mode leaves it up. `gameStart_` is set from `show` until `close`, and `shown` relies on that.
 */
#include "game/TitleScreen.h"

#include "stage/Stage.h"

namespace rudi {
namespace {

constexpr double kMusicVolume = 0.1;

}  // namespace

TitleScreen::TitleScreen(Stage& stage, Clip& display, SlotScreens& slotScreens, Choices choices)
    : stage_(stage),
      display_(display),
      slotScreens_(slotScreens),
      choices_(std::move(choices)),
      musicChannel_(stage.mixer, kMusicVolume) {}

void TitleScreen::show(bool canContinue) {
    gameStart_ = stage_.create("GameStart");
    gameStart_->child("continueGameButton")->visible = canContinue;
    display_.addChild(gameStart_);
    musicChannel_.loop("Themes/Qeltheme2v2.mp3");
    titleTaps_ = gameStart_->onClick([this](const PointerEvent& tap) { gameStartScreenHandler(tap); });
}

void TitleScreen::setMasterVolume(unsigned volume) {
    // The master volume scales the title's own level: 0 gives silence and 1 gives 0.1.
    musicChannel_.setVolume(kMusicVolume * volume);
}

void TitleScreen::gameStartScreenHandler(const PointerEvent& tap) {
    if (tap.name == "gameModeButton") {
        QMsetter();
    } else if (tap.name == "continueGameButton") {
        // The title stays up behind the load list and closes only once a slot is picked, so
        // cancelling the list leads back to it.
        slotScreens_.openLoadList([this](std::size_t slot) {
            close();
            choices_.continueGame(slot);
        });
    } else if (tap.name == "newGameButton") {
        close();
        choices_.newGame();
    }
}

void TitleScreen::QMsetter() {
    const ClipPtr dim = stage_.create("BLACK");  // also keeps taps from the title's buttons
    dim->alpha = 0.15;
    const ClipPtr selector = stage_.create("QMSET");
    selector->moveTo(110, 79);
    display_.addChild(dim);
    display_.addChild(selector);

    selectorTaps_ = selector->onClick([this, dim, selector](const PointerEvent& tap) {
        // Taps elsewhere on the selector are ignored, so it stays until one of the two modes is
        // chosen.
        if (tap.name != "normalModeButton" && tap.name != "quickModeButton") return;
        choices_.quickMode(tap.name == "quickModeButton");
        dim->removeFromParent();
        selector->removeFromParent();
        selectorTaps_.cancel();
    });
}

void TitleScreen::close() {
    titleTaps_.cancel();
    musicChannel_.stop();
    gameStart_->removeFromParent();
    // Without the reset `shown` would still report true. The line before needs the clip, so `show`
    // must have run.
    gameStart_.reset();
}

}  // namespace rudi
