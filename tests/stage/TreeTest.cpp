/*
 * Checks the display tree: which element a pointer hits, how events travel from it to its
 * ancestors, how children change places and parents, and how bounds and drawings are measured.
 * Clips are made on the stage from short descriptions, and listeners write who heard what into the
 * shared log. The pointer tests share a page whose parts overlap in known places, so a point
 * stands for the element expected there. The last test looks at a sound channel through the
 * recording mixer.
 */
#include "stage/ClipDefinition.h"
#include "stage/DisplayList.h"
#include "stage/Fixture.h"
#include "stage/SoundChannel.h"

namespace rudi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tree : public StageTest {
protected:
    // The text after the colon is the element the event was aimed at, not the one listening: a
    // listener on the page logs "click:button".
    Handle listen(const ClipPtr& clip, Pointer kind, std::string who) {
        return clip->on(
            kind, [this, who = std::move(who)](const PointerEvent& event) { log.push_back(who + ":" + event.name); });
    }

    /// A page with a button that has a label, over a backdrop.
    ClipPtr makePage() {
        // On the untouched page (55, 55) hits the label, which reaches from 50 to 70, (90, 90) the
        // unnamed box of the button, and (150, 150) the page's own box. The backdrop is made
        // first, so it lies beneath.
        make(R"({"box": [0, 0, 480, 320]})")->name = "backdrop";
        ClipPtr page = make(R"({"children": [{"box": [0, 0, 200, 200]},
            {"name": "button", "at": [50, 50], "children": [{"box": [0, 0, 50, 50]}, {"name": "label", "box": [0, 0, 20, 20]}]}]})");
        page->name = "page";
        return page;
    }
};

TEST_F(Tree, ATapGoesToTheTopmostElementThatCanTakeIt) {
    // At double scale the point (190, 190) is (95, 95) on the page, which is on the button but off
    // its label. The alpha 0 case shows that transparency alone does not stop taps, while
    // invisibility does.
    const struct {
        const char* what;
        std::function<void(Clip&)> change;
        Point point;
        const char* target;
    } cases[] = {
        {"a named part", [](Clip&) {}, {55, 55}, "label"},
        {"unnamed artwork is its owner's", [](Clip&) {}, {90, 90}, "button"},
        {"alpha 0", [](Clip& page) { page.alpha = 0; }, {90, 90}, "button"},
        {"invisible", [](Clip& page) { page.child("button")->visible = false; }, {55, 55}, "page"},
        {"wholly deaf", [](Clip& page) { page.setClickable(false); }, {55, 55}, "backdrop"},
        {"as a whole", [](Clip& page) { page.mouseChildren = false; }, {55, 55}, "page"},
        {"deaf itself", [](Clip& page) { page.mouseEnabled = false; }, {150, 150}, "backdrop"},
        {"deaf itself, on a child", [](Clip& page) { page.mouseEnabled = false; }, {55, 55}, "label"},
        {"scaled", [](Clip& page) { page.setScale(2); }, {190, 190}, "button"},
    };
    for (const auto& test : cases) {
        // Each case puts a new backdrop and page on top, so those changed by earlier cases lie
        // covered and cannot be hit.
        test.change(*makePage());
        EXPECT_EQ(stage.elementAt(test.point)->name, test.target) << test.what;
    }
}

TEST_F(Tree, EventsBubbleAndAClickNeedsPressAndReleaseOnOneElement) {
    const ClipPtr page = makePage();
    // The page cannot be hit itself now, but it must still hear the events that bubble up from its
    // button.
    page->mouseEnabled = false;
    const Handle handles[] = {listen(page, Pointer::over, "over"), listen(page, Pointer::press, "press"),
                              listen(page, Pointer::click, "click"), listen(stage.root(), Pointer::release, "release")};
    tap({90, 90});
    EXPECT_THAT(log, ElementsAre("over:button", "press:button", "release:button", "click:button"));

    log.clear();
    // Moving within the button gives no second over, while moving onto the label does. Released
    // away from everything, the event still reaches the root, with an empty name, and no click
    // follows.
    stage.pointerDown({90, 90});
    stage.pointerMove({91, 91});
    stage.pointerMove({55, 55});
    stage.pointerUp({900, 900});
    EXPECT_THAT(log, ElementsAre("over:button", "press:button", "over:label", "release:"));
}

TEST_F(Tree, ListenersMayComeAndGoDuringAnEvent) {
    const ClipPtr page = makePage();
    Handle added;
    Handle removed;
    // The button hears the click before the page does. So the page's turn is still to come when
    // its listeners change, and yet the one just added must wait for the next tap.
    Handle self = page->child("button")->onClick([&](const PointerEvent&) {
        added = listen(page, Pointer::click, "added");
        removed.cancel();
        self.cancel();
    });
    removed = listen(page, Pointer::click, "removed");
    tap({90, 90});
    EXPECT_THAT(log, IsEmpty());
    tap({90, 90});
    EXPECT_THAT(log, ElementsAre("added:button"));
}

TEST_F(Tree, AddingMovesAChildToTheTopAndRemovingAStrangerDoesNothing) {
    const ClipPtr a = make("{}");
    const ClipPtr b = make("{}");
    const ClipPtr inner = make("{}", a);
    stage.root()->addChild(a);
    // The parent of inner is a, so b must leave it alone.
    b->removeChild(inner);
    EXPECT_THAT(stage.root()->children(), ElementsAre(b, a));
    EXPECT_EQ(inner->parent(), a.get());
    b->addChild(inner);
    EXPECT_THAT(a->children(), IsEmpty());
}

TEST_F(Tree, BoxesTouchOnScreenVisibleOrNotAndSizesComeBackFromZero) {
    const ClipPtr floor =
        make(R"({"children": [{"name": "wall", "box": [0, 0, 10, 40], "at": [100, 0], "visible": false}]})");
    const ClipPtr walker = make(R"({"box": [0, 0, 10, 10]})");
    // This puts the wall's left edge at 10, exactly on the walker's right edge. Sharing an edge is
    // not touching; one unit further is.
    floor->x = -90;
    EXPECT_FALSE(walker->touches(*floor->child("wall")));
    floor->x = -91;
    EXPECT_TRUE(walker->touches(*floor->child("wall")));

    floor->setHeight(0);
    EXPECT_EQ(floor->height(), 0);
    // The scale is zero at this point, so the new height cannot be had by scaling the present one:
    // it must come from the unscaled size.
    floor->setHeight(25);
    EXPECT_EQ(floor->height(), 25);
}

TEST_F(Tree, TheDrawingsLeftToMeasureAreThoseShownThatAreNotMeasured) {
    const ClipPtr clip = make(R"({"children": [
        {"name": "shown", "svg": "<rect width='10' height='10'/>"},
        {"name": "hidden", "svg": "<circle r='5'/>"},
        {"name": "given", "svg": "<rect width='20' height='4'/>", "extent": [0, 0, 20, 4]}]})");
    clip->find("hidden")->visible = false;
    const auto drawingOf = [&](const char* name) { return clip->find(name)->definition().drawing.get(); };
    EXPECT_THAT(unmeasuredDrawings(*stage.root()), testing::ElementsAre(drawingOf("shown")));
    // Asking for the bounds measures the drawing, which is why the list is empty afterwards. The
    // list above therefore has to be checked first.
    EXPECT_EQ(drawingOf("shown")->bounds(), (Rect{0, 0, 10, 10}));
    EXPECT_THAT(unmeasuredDrawings(*stage.root()), testing::IsEmpty());
}

TEST_F(Tree, AChannelChangesAndStopsOnlyTheSoundItHolds) {
    SoundChannel channel(mixer, 0.2);
    channel.play("first");
    channel.play("second");
    channel.setVolume(0.1);
    channel.stop();
    channel.play("third");
    using Sound = RecordingMixer::Sound;
    const auto is = [](double volume, bool stopped) {
        return testing::AllOf(testing::Field(&Sound::volume, volume), testing::Field(&Sound::stopped, stopped));
    };
    // The first sound keeps its volume and plays on, as the channel let go of it when the second
    // began. The new volume outlasts the stop and applies to the third.
    EXPECT_THAT(mixer.sounds, ElementsAre(is(0.2, false), is(0.1, true), is(0.1, false)));
}

}  // namespace
}  // namespace rudi
