#pragma once

#include <functional>

#include "game/Save/SaveSlots.h"
#include "stage/Clip.h"

namespace rudi {

/// The slot list in its two uses, loading and saving. It lies over a screen that keeps running, and takes every tap
/// until it closes itself. Opening it while it is open shows it afresh.
class SlotScreens {
public:
    SlotScreens(Stage& stage, Clip& display, SaveSlots& slots);

    /// Closes and calls `picked` with a slot that holds a sound game, unless the player cancels.
    void openLoadList(std::function<void(std::size_t slot)> picked);
    /// Saves the state as it is when the player confirms.
    void loadTheSaveScreen(const GameState& state, const SavedPlace& place);

private:
    enum class Use { load, save };

    void open(Use use, std::function<void(std::size_t slot)> picked);
    void preview(Clip& card, std::size_t slot, Use use) const;
    void confirm(std::size_t slot, std::function<SaveOutcome()> save);
    void showNotice(SaveOutcome outcome);
    ClipPtr show(std::string_view className);
    void close();

    Stage& stage_;
    Clip& display_;
    SaveSlots& slots_;
    const ClipPtr layer_;  ///< holds the list and its boxes, each of which covers the whole screen
    Handle listTaps_;
    Handle boxTaps_;  ///< of the confirmation or the notice
};

}  // namespace rudi
