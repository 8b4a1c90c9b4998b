/*
 * Gives menu pages their shared plumbing: the page adds its clip to the parent, records each tap
 * on it, and reaches its parts by path to write, enable or place things.
 */
#include "screens/Common/MenuPage.h"

#include "stage/Numbers.h"
#include "stage/Stage.h"

namespace rudi {

// The listener holds `this`, which is why a page cannot be copied. `taps_` is declared after
// `clip` and `tap_`, so both exist before it is made.
MenuPage::MenuPage(Stage& stage, const ClipPtr& parent, std::string_view className)
    : stage(stage),
      clip(stage.create(className)),
      taps_(clip->onClick([this](const PointerEvent& event) { tap_ = event; })) {
    parent->addChild(clip);
}

void MenuPage::enable(std::string_view path, bool enabled) const {
    const ClipPtr button = child(path);
    button->mouseEnabled = enabled;
    button->alpha = enabled ? 1 : 0.4;
}

void MenuPage::write(std::string_view path, std::string words) const {
    child(path)->setText(std::move(words));
}

void MenuPage::write(std::string_view path, double number) const {
    write(path, numberText(number));
}

void MenuPage::write(std::string_view path, const Materials& counts) const {
    const ClipPtr fields = child(path);
    for (std::size_t material = 0; material < kMaterialCount; ++material) {
        fields->child(nameOf(static_cast<Material>(material)) + "Count")->setText(numberText(counts[material]));
    }
}

// `position` is in the page's own coordinates, since the card becomes a child of its clip.
ClipPtr MenuPage::place(ClipPtr card, Point position) const {
    card->moveTo(position);
    clip->addChild(card);
    return card;
}

}  // namespace rudi
