#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "harness/Harness.h"
#include "records/MapLevel/LevelDefinition.h"
#include "records/Mob/MobClass.h"

namespace rudi {
namespace {

/// What is seen of a clip: its parts that are shown, in the coordinates of `matrix`.
Rect seenBounds(const Clip& clip, const Matrix& matrix) {
    if (!clip.visible || clip.alpha < 0.05) return {};
    Rect bounds = matrix.apply(clip.ownBounds());
    for (const ClipPtr& child : clip.children()) {
        const Rect part = seenBounds(*child, matrix * child->matrix());
        if (part.empty()) continue;
        bounds = bounds.empty() ? part : bounds.united(part);
    }
    return bounds;
}

/// What is seen of a figure but the flat things on the ground about its feet, such as its soft shadow, which may run
/// out of the picture.
Rect seenFigure(const Clip& figure) {
    Rect bounds;
    for (const ClipPtr& child : figure.children()) {
        const Rect own = seenBounds(*child, child->matrix());
        if (own.empty() || (own.y > -30 && own.bottom() > -2)) continue;
        const Rect part = seenBounds(*child, figure.matrix() * child->matrix());
        bounds = bounds.empty() ? part : bounds.united(part);
    }
    return bounds;
}

struct Stand {
    Point spot;
    double scale = 1;
};

/// Where the battle puts the monster of a boss slot when it leads a fight.
std::optional<Stand> standOf(const LevelMonster& entry, const MobClass& mob) {
    using enum MobSlot;
    if (entry.slot == levelSpecialMob1) return Stand{{390, 225}, 1};
    if (entry.slot < levelBoss1) return std::nullopt;
    const double x = entry.slot == levelBoss2 && mob.hasDragon ? 420 : 390;
    return Stand{{x, 225}, mob.hasScale ? 1 : 0.7};
}

// A boss fills the right half of the battle picture, and all of it is seen while it stands there: no wing, horn or
// tail is cut by the right edge or the top.
TEST(BossPlacement, EveryBossAtRestFillsTheRightHalfAndStaysInThePicture) {
    std::set<std::string> tried;
    for (const LevelDefinition& level : allLevelDefinitions()) {
        for (const LevelMonster& entry : level.monsters) {
            Harness harness;
            MobClass mob{std::string(entry.type), std::string(entry.genus), static_cast<double>(entry.level)};
            mob.setMobStats(harness.random);
            const std::optional<Stand> stand = standOf(entry, mob);
            if (!stand || !tried.emplace(std::string(entry.clip) + std::to_string(stand->spot.x)).second) continue;

            const ClipPtr clip = harness.stage.create(entry.clip);
            clip->moveTo(stand->spot);
            clip->setScale(stand->scale);
            clip->gotoAndPlay("idleStart");
            Rect seen;
            for (int tick = 0; tick < 60; ++tick) {
                harness.run(1);
                const Rect now = seenFigure(*clip);
                seen = seen.empty() ? now : seen.united(now);
            }
            if (seen.right() > 480 || seen.y < 0)
                std::printf("%-22s %-18s x %3.0f..%3.0f y %3.0f..%3.0f (%3.0f x %3.0f)\n",
                            std::string(entry.clip).c_str(), std::string(entry.type).c_str(), seen.x, seen.right(),
                            seen.y, seen.bottom(), seen.width, seen.height);
            EXPECT_LE(seen.right(), 480) << entry.clip << " crosses the right edge in " << level.levelName;
            EXPECT_GE(seen.y, 0) << entry.clip << " crosses the top in " << level.levelName;
        }
    }
    EXPECT_GT(tried.size(), 40U);
}

}  // namespace
}  // namespace rudi
