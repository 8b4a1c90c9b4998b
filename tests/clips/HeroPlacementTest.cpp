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

/// A hero's plain blow and its spell, which every job moves in its own way.
bool actsAlone(std::string_view motion) {
    return motion == "fight" || motion == "magic";
}

// A hero's blow and spell keep all of the body in the picture from the two spots nearest its edges, in
// every frame: the top one for a blow raised overhead, the leftmost for a step back. A lunge to the right stays far
// from the right edge.
TEST(HeroPlacement, EveryJobActsWithinThePicture) {
    for (const BattleClip& row : heroClips()) {
        Harness harness;
        const ClipPtr clip = harness.stage.create(row.name);
        clip->setScale(kHeroScale);
        for (const MotionSpan& span : layOut(row.layout).spans) {
            if (!actsAlone(span.motion)) continue;
            for (int frame = span.first; frame <= span.last; ++frame) {
                clip->gotoAndStop(frame);
                clip->moveTo(kTopSpot);
                const Rect high = seenFigure(*clip, false);
                clip->moveTo(kLeftSpot);
                const Rect low = seenFigure(*clip, false);
                EXPECT_GE(high.y, 0) << row.name << " crosses the top in its " << span.motion << " on frame " << frame;
                EXPECT_GE(low.x, 0) << row.name << " crosses the left edge in its " << span.motion << " on frame "
                                    << frame;
                EXPECT_LE(low.right(), 480) << row.name << " crosses the right edge in its " << span.motion;
                if (high.y < 0 || low.x < 0) break;
            }
        }
    }
}

}  // namespace
}  // namespace rudi
