#pragma once

#include <memory>

#include "stage/Stage.h"

namespace rudi {

class RudiredazuClass;

/// What the device launches: it shows a black screen until the game is built, then passes the application's focus
/// and the Back key on to it as a mute switch.
class RudiredazuShell {
public:
    explicit RudiredazuShell(Stage& stage);
    ~RudiredazuShell();

    void handleActivate();
    void handleDeactivate();
    /// Back only ever mutes; regaining the focus restores the sound.
    void handleKeys(Key key);

    bool isLoaded() const { return shellMC_ != nullptr; }
    /// Null until loaded.
    const RudiredazuClass* shellMC() const { return shellMC_.get(); }

private:
    void moduleLoaded();

    Stage& stage_;
    ClipPtr loadingScreen_;
    std::unique_ptr<RudiredazuClass> shellMC_;
    Handle loading_;
};

}  // namespace rudi
