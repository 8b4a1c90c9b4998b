/*
 * Puts a transparent backdrop, a guide page and an OK button into `view`, pops the page up, and
 * clears `view` once OK is tapped.
 */
#include "screens/Tutorial/TutorialClass.h"

#include "stage/Stage.h"

namespace rudi {

TutorialClass::TutorialClass(Stage& stage) : view(stage.createContainer()), stage_(stage) {}

void TutorialClass::tutorialPageGo() {
    if (tutorialPageNumber < 1 || tutorialPageNumber > kPageCount) return;
    // Clears what an interrupted page left behind, and comes before `showPage` so as not to remove
    // the new one.
    view->removeChildren();
    page_ = showPage();
}

Sequence TutorialClass::showPage() {
    const ClipPtr deepBG = stage_.create("TALKBG");
    deepBG->alpha = 0;
    const ClipPtr tutorialMC = stage_.create("GB" + std::to_string(tutorialPageNumber));
    const ClipPtr okButton = stage_.create("ACCEPTBUTTON");
    okButton->child("label")->setText("OK");
    okButton->moveTo(345, 265);
    okButton->setClickable(false);
    for (const ClipPtr& part : {deepBG, tutorialMC, okButton}) view->addChild(part);

    const auto pop = [&](Property property, double from, double to) {
        return stage_.tween(tutorialMC, property, Ease::bounceOut, from, to, 0.5);
    };
    const Handle x = pop(Property::x, 240, 32);
    const Handle y = pop(Property::y, 160, 23);
    const Handle height = pop(Property::scaleY, 0.1, 1);
    // All four tweens take 0.5 seconds, so waiting for the last one waits for the whole pop; OK
    // takes no taps until then.
    co_await pop(Property::scaleX, 0.1, 1);

    okButton->setClickable(true);
    co_await okButton->onClick();
    view->removeChildren();
}

}  // namespace rudi
