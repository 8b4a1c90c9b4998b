/*
 * Brings a page's cost window and its two answers into place and holds them there until the object
 * is destroyed. The constructor moves and disables, the destructor undoes it.
 */
#include "screens/Common/Confirmation.h"

#include "stage/Stage.h"

namespace rudi {
namespace {

constexpr double kWindowY = 30;
constexpr double kSlideSeconds = 0.3;

}  // namespace

Confirmation::Confirmation(const MenuPage& page, Slide yes, Slide no)
    : page_(page),
      window_(page.child("vendorWindow2")),
      yes_(page.child("yes")),
      no_(page.child("no")),
      cards_(page.place(page.stage.createContainer(), {})) {
    cards_->setClickable(false);
    // The starting position was stored when the member was built, so moving the clip here does not
    // lose it.
    window_.clip->y = kWindowY;
    page.enable("cancelButton", false);
    slides_.add(page.stage.tween(yes_.clip, Property::x, Ease::elasticOut, yes.fromX, yes.toX, kSlideSeconds));
    slides_.add(page.stage.tween(no_.clip, Property::x, Ease::elasticOut, no.fromX, no.toX, kSlideSeconds));
}

// The members go after this body in reverse order: the slides first, then the three moved clips
// return home. Keep the slides declared last, so that they are gone before the positions are
// restored.
Confirmation::~Confirmation() {
    cards_->removeFromParent();
    page_.enable("cancelButton", true);
}

void Confirmation::show(const ClipPtr& card, Point position) {
    card->moveTo(position);
    cards_->addChild(card);
}

}  // namespace rudi
