#pragma once

#include "screens/GameMap/Walking.h"
#include "stage/Clip.h"
#include "stage/Sequence.h"

namespace rudi {

/// The four arrows. A finger may slide from one to another, and may lift anywhere on the screen.
class ArrowPad {
public:
    explicit ArrowPad(Stage& stage);
    ArrowPad(const ArrowPad&) = delete;

    const ClipPtr clip;

    Direction held() const { return moveActive_ ? pointedAt_ : Direction::none; }
    /// Either way the pad forgets a finger that is down, which has to press again.
    void setEnabled(bool enabled);

private:
    void pointAt(std::string_view part);
    void setPressed(bool pressed);
    void lightArrows();

    bool moveActive_ = false;
    Direction pointedAt_ = Direction::none;
    Scope listeners_;
};

}  // namespace rudi
