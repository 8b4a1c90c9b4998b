#pragma once

#include "stage/Clip.h"
#include "stage/Sequence.h"

namespace rudi {

/// Pops one page of the guide book up over the field and keeps all taps to itself until the player has read it.
class TutorialClass {
public:
    static constexpr unsigned kPageCount = 8;

    explicit TutorialClass(Stage& stage);

    const ClipPtr view;
    unsigned tutorialPageNumber = 0;

    /// Shows page `tutorialPageNumber`, in place of any that is up. A number without a page shows nothing.
    void tutorialPageGo();
    bool showing() const { return page_.active(); }

private:
    Sequence showPage();

    Stage& stage_;
    Sequence page_;
};

}  // namespace rudi
