#include "game/RudiredazuShell.h"

#include "game/RudiredazuClass.h"
#include "stage/Debug.h"

namespace rudi {

RudiredazuShell::RudiredazuShell(Stage& stage) : stage_(stage), loadingScreen_(stage.create("BLACKLOAD")) {
    stage.root()->addChild(loadingScreen_);
    // The game is built in the first tick, so that the window has something to show at once.
    loading_ = stage.everyFrame([this] { moduleLoaded(); });
}

RudiredazuShell::~RudiredazuShell() = default;

void RudiredazuShell::handleActivate() {
    if (isLoaded()) shellMC_->audioMasterControl(1);
}

void RudiredazuShell::handleDeactivate() {
    if (isLoaded()) shellMC_->audioMasterControl(0);
}

void RudiredazuShell::handleKeys(Key key) {
    if (key == Key::back && isLoaded()) shellMC_->audioMasterControl(0);
}

void RudiredazuShell::moduleLoaded() {
    loading_.cancel();
    shellMC_ = std::make_unique<RudiredazuClass>(stage_);
    stage_.root()->addChild(shellMC_->view);
    debugLine("loading complete");
    loadingScreen_->removeFromParent();
    debugLine("black screen removed");
}

}  // namespace rudi
