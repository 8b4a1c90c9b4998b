#include "screens/GameMap/Dialogue.h"

#include "stage/Stage.h"

namespace rudi {
namespace {

struct BoxLayout {
    Point box;
    Point text;
};

constexpr BoxLayout kTop{{120, 10}, {140, 15}};
constexpr BoxLayout kBottom{{120, 180}, {140, 185}};
constexpr double kPortraitGap = 4;

/// Stands the portrait just left of the box, as tall as the box and level with it.
void alongside(Clip& portrait, const Rect& box) {
    const Rect drawn = portrait.localBounds();
    const double scale = drawn.empty() ? 1 : box.height / drawn.height;
    portrait.setScale(scale);
    portrait.moveTo(box.x - kPortraitGap - drawn.right() * scale, box.centre().y - drawn.centre().y * scale);
}

}  // namespace

Sequence StorySegment(Stage& stage, Clip& view, const Talk& talk, BoxPlace place) {
    const BoxLayout& layout = place == BoxPlace::top ? kTop : kBottom;
    const ClipPtr dialogue = stage.createContainer();
    dialogue->name = kTalkName;
    const auto add = [&dialogue](ClipPtr part, Point at, double scale) {
        part->moveTo(at);
        part->setScale(scale);
        dialogue->addChild(part);
        return part;
    };
    const ClipPtr box = add(stage.create("BdialogueF"), layout.box, 1);
    const ClipPtr text = add(stage.createText("", kTalkFormat), layout.text, 1);
    text->name = "line";
    const ClipPtr nextButton = add(stage.create("ACCEPTBUTTON"), {345, 265}, 0.8);
    view.addChild(dialogue);

    for (const Line& line : talk) {
        text->setText(line.words);
        const ClipPtr portrait = add(stage.create(line.portrait), {}, 1);
        alongside(*portrait, box->boundsUnder(box->matrix()));
        co_await nextButton->onClick();
        portrait->removeFromParent();
    }
    dialogue->removeFromParent();
}

}  // namespace rudi
