#include <gmock/gmock.h>

#include <set>

#include "harness/Harness.h"
#include "stage/ClipDefinition.h"
#include "stage/ClipLibrary.h"

namespace rudi {
namespace {

TEST(WholeLibrary, EveryClipHasAllItsPartsAndItsWordsFit) {
    Harness harness;
    for (const std::string& name : harness.stage.library.classNames()) {
        const ClipPtr clip = harness.stage.create(name);
        harness.stage.root()->addChild(clip);
        std::set<int> castsSeen;
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            if (!castsSeen.insert(clip->definition().frame(frame).cast).second) continue;
            clip->gotoAndStop(frame);
            // Laying the frame out also measures, and so parses, every drawing in it.
            EXPECT_THAT(harness.cutTexts(), testing::IsEmpty()) << name << ", frame " << frame;
        }
        clip->removeFromParent();
    }
    EXPECT_THAT(harness.stage.complaints(), testing::IsEmpty());
}

}  // namespace
}  // namespace rudi
