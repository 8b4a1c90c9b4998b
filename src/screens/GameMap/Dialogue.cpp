/*
 * Plays a talk in one box whose words and portrait change with each tap, and builds the same
 * arrangement unshown for making ready. Both ways take the box, text and button from talkParts and
 * stand portraits through portraitIn, so they lay things out alike. The box must be placed first,
 * since a portrait takes its height and position from it.
 */
#include "screens/GameMap/Dialogue.h"

#include <set>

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
    // For a box 80 high with its left edge at x 120, a drawing 160 high whose right edge is at 100
    // gets scale 0.5 and goes to x 120 - 4 - 50 = 66.
    const Rect drawn = portrait.localBounds();
    const double scale = drawn.empty() ? 1 : box.height / drawn.height;
    // An empty drawing keeps scale 1, which avoids dividing by a height of zero.
    portrait.setScale(scale);
    portrait.moveTo(box.x - kPortraitGap - drawn.right() * scale, box.centre().y - drawn.centre().y * scale);
}

/// The box, its line and its button, in a container named as the talk, not yet shown.
struct TalkParts {
    ClipPtr dialogue;
    ClipPtr box;
    ClipPtr text;
    ClipPtr nextButton;
};

TalkParts talkParts(Stage& stage, BoxPlace place) {
    const BoxLayout& layout = place == BoxPlace::top ? kTop : kBottom;
    TalkParts parts{stage.createContainer()};
    parts.dialogue->name = kTalkName;
    const auto add = [&parts](ClipPtr part, Point at, double scale) {
        part->moveTo(at);
        part->setScale(scale);
        parts.dialogue->addChild(part);
        return part;
    };
    parts.box = add(stage.create("BdialogueF"), layout.box, 1);
    parts.text = add(stage.createText("", kTalkFormat), layout.text, 1);
    parts.text->name = "line";
    parts.nextButton = add(stage.create("ACCEPTBUTTON"), {345, 265}, 0.8);
    return parts;
}

/// A line's portrait, in the dialogue beside its box.
ClipPtr portraitIn(Stage& stage, const TalkParts& parts, const Line& line) {
    const ClipPtr portrait = stage.create(line.portrait);
    portrait->moveTo({});
    portrait->setScale(1);
    parts.dialogue->addChild(portrait);
    alongside(*portrait, parts.box->boundsUnder(parts.box->matrix()));
    return portrait;
}

}  // namespace

// `stage`, `view` and `talk` are held by reference across the waits for taps, so they must outlive
// the sequence. An empty talk ends without waiting.
Sequence StorySegment(Stage& stage, Clip& view, const Talk& talk, BoxPlace place) {
    const TalkParts parts = talkParts(stage, place);
    view.addChild(parts.dialogue);
    for (const Line& line : talk) {
        parts.text->setText(line.words);
        const ClipPtr portrait = portraitIn(stage, parts, line);
        co_await parts.nextButton->onClick();
        portrait->removeFromParent();
    }
    parts.dialogue->removeFromParent();
}

ClipPtr talkAhead(Stage& stage, const Talk& talk, BoxPlace place) {
    const TalkParts parts = talkParts(stage, place);
    std::set<std::string_view> speakers;
    for (const Line& line : talk) {
        // Speakers A, B, A give two portraits, as insert reports true only for a name new to the
        // set.
        if (speakers.insert(line.portrait).second) portraitIn(stage, parts, line);
    }
    return parts.dialogue;
}

}  // namespace rudi
