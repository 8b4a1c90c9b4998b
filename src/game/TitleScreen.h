#pragma once

#include <functional>

#include "game/Save/SlotScreens.h"
#include "stage/Clip.h"
#include "stage/SoundChannel.h"

namespace rudi {

/// The title with its music, the mode selector and the way to the load list.
class TitleScreen {
public:
    /// The title has closed by the time either of the first two is called.
    struct Choices {
        Callback newGame;
        std::function<void(std::size_t slot)> continueGame;
        std::function<void(bool on)> quickMode;
    };

    TitleScreen(Stage& stage, Clip& display, SlotScreens& slotScreens, Choices choices);

    void show(bool canContinue);
    bool shown() const { return gameStart_ != nullptr; }
    /// 0 or 1. It holds for music that has yet to start.
    void setMasterVolume(unsigned volume);

private:
    void gameStartScreenHandler(const PointerEvent& tap);
    void QMsetter();
    void close();

    Stage& stage_;
    Clip& display_;
    SlotScreens& slotScreens_;
    const Choices choices_;
    SoundChannel musicChannel_;
    ClipPtr gameStart_;
    Handle titleTaps_;
    Handle selectorTaps_;
};

}  // namespace rudi
