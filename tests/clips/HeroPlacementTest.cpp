#include <gtest/gtest.h>

#include <cstdio>

#include "clips/BattleClips.h"
#include "clips/BattleTimeline.h"
#include "clips/SeenFigure.h"
#include "harness/Harness.h"

namespace rudi {
namespace {

// Where the battle stands the three heroes, and the size it shows them at.
constexpr Point kTopSpot{140, 145};
constexpr Point kLeftSpot{70, 275};
constexpr double kHeroScale = 0.5;

// In every motion a hero plays, from its rest to its fall, all of the body stays in the picture from the two spots
// nearest its edges, in every frame: the top one for a blow or a cheer raised overhead, the leftmost for a step back,
// a recoil or a fall. A lunge to the right stays far from the right edge. Only the first frame that leaves the
// picture is told for each motion, so that a fault reads as one line.
TEST(HeroPlacement, EveryJobMovesWithinThePicture) {
    for (const BattleClip& row : heroClips()) {
        Harness harness;
        const ClipPtr clip = harness.stage.create(row.name);
        clip->setScale(kHeroScale);
        for (const MotionSpan& span : layOut(row.layout).spans) {
            for (int frame = span.first; frame <= span.last; ++frame) {
                clip->gotoAndStop(frame);
                clip->moveTo(kTopSpot);
                const Rect high = seenFigure(*clip, false);
                clip->moveTo(kLeftSpot);
                const Rect low = seenFigure(*clip, false);
                const char* edge = high.y < 0          ? "top"
                                   : low.x < 0         ? "left edge"
                                   : low.right() > 480 ? "right edge"
                                                       : nullptr;
                if (!edge) continue;
                const double by = high.y < 0 ? -high.y : low.x < 0 ? -low.x : low.right() - 480;
                ADD_FAILURE() << row.name << " crosses the " << edge << " by " << by << " in its " << span.motion
                              << " on frame " << frame;
                break;
            }
        }
    }
}

}  // namespace
}  // namespace rudi
