/*
 * Sets up the platform services, the stage, the game shell and the window, then runs the window's
 * loop until it returns. `main` catches nothing itself: an uncaught exception reaches `giveUp`
 * through the terminate handler.
 */
#include <cstdlib>
#include <exception>
#include <random>

#include "clips/Forms.h"
#include "game/RudiredazuShell.h"
#include "platform/FileStorage.h"
#include "platform/Folders.h"
#include "platform/SdlMixer.h"
#include "platform/Svg.h"
#include "platform/Window.h"
#include "stage/ClipLibrary.h"

namespace rudi {
namespace {

constexpr const char* kTitle = "Rudiredazu";

/// Every failure that ends the game comes here, also one from inside a sequence, where nothing can catch it.
[[noreturn]] void giveUp() {
    try {
        // Rethrowing is how the message is reached. If terminate was called with no exception
        // active, control falls through to `abort`.
        if (const auto failure = std::current_exception()) std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        reportFailure(kTitle, error.what());
        std::_Exit(EXIT_FAILURE);
    }
    std::abort();
}

void play() {
    // Locals are destroyed in reverse order, so what the stage is built from outlives it, and the
    // shell outlives the window whose callbacks refer to it.
    const SvgMeasurer measurer;
    ClipLibrary library(assetsFolder(), measurer);
    addForms(library);
    SeededRandom random(std::random_device{}());
    SdlMixer mixer(assetsFolder());
    FileStorage storage(savesFolder());
    Stage stage(library, random, mixer, storage);

    RudiredazuShell shell(stage);
    Window window(kTitle, stage,
                  {.focusGained = [&shell] { shell.handleActivate(); },
                   .focusLost = [&shell] { shell.handleDeactivate(); },
                   .keyDown = [&shell](Key key) { shell.handleKeys(key); }});
    window.setIcon(*stage.create("WindowIcon"));
    window.run();
}

}  // namespace
}  // namespace rudi

int main() {
    // Set before `play`, so that failures during setup are reported too.
    std::set_terminate(rudi::giveUp);
    rudi::play();
}
