#pragma once

#include <string_view>

#include "stage/Clip.h"

namespace rudi {

/// Something that the walker can act on.
struct PushTarget {
    std::string_view child;  ///< of the floor clip; empty for nothing
    std::string_view frame;  ///< of the icon
    bool usable = true;      ///< false: the icon only tells why not
};

/// The bubble over the walker's head that offers what it stands beside. It follows the contacts one frame late.
class PushIcon {
public:
    explicit PushIcon(Stage& stage);

    const ClipPtr clip;

    /// Shows the last frame's contact and notes this frame's.
    void follow(const PushTarget& contact);
    /// Leaves the screen at once, and forgets the contact.
    void park();
    /// The child of the floor that a tap acts on.
    std::string_view currentPushTarget() const { return offered_.child; }

private:
    void offer(const PushTarget& target);

    PushTarget offered_;
    PushTarget contact_;
};

}  // namespace rudi
