/*
 * Shows or parks one clip by whether its target names a child; follow shows the contact kept from
 * the call before.
 */
#include "screens/GameMap/PushIcon.h"

#include "stage/Stage.h"

namespace rudi {

PushIcon::PushIcon(Stage& stage) : clip(stage.create("GMI")) {
    park();
}

void PushIcon::follow(const PushTarget& contact) {
    offer(contact_);
    contact_ = contact;
}

void PushIcon::park() {
    // Otherwise the next follow would bring the old contact back.
    contact_ = {};
    offer({});
}

void PushIcon::offer(const PushTarget& target) {
    offered_ = target;
    const bool wanted = !target.child.empty();
    clip->moveTo(wanted ? Point{240, 65} : Point{-100, -100});
    clip->setClickable(wanted && target.usable);
    if (wanted) clip->gotoAndStop(target.frame);
}

}  // namespace rudi
