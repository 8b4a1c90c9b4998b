/*
 * Greys buttons, and turns a tap on a page into the index of the button that was hit.
 */
#include "screens/Combat/Pages/Buttons.h"

#include <algorithm>

namespace rudi::combat {

void enable(Clip& button, bool enabled) {
    button.setClickable(enabled);
    button.alpha = enabled ? 1 : 0.5;
}

Sequence tapOnOneOf(ClipPtr page, const std::vector<ClipPtr>& buttons, std::size_t& tapped) {
    // The list's size means that nothing is hit yet. The search climbs from the tapped clip
    // through its parents, so a tap on a button's inner part counts; one beside the buttons leaves
    // the value as it is, and the loop waits again.
    tapped = buttons.size();
    const Handle taps = page->onClick([&](const PointerEvent& event) {
        for (const Clip* clip = event.target.get(); clip && tapped == buttons.size(); clip = clip->parent()) {
            tapped = static_cast<std::size_t>(std::ranges::find(buttons, clip, &ClipPtr::get) - buttons.begin());
        }
    });
    while (tapped == buttons.size()) co_await taps;
}

}  // namespace rudi::combat
