#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "clips/BattleClips.h"
#include "clips/SeenFigure.h"
#include "harness/Harness.h"
#include "platform/Svg.h"
#include "records/MapLevel/LevelDefinition.h"
#include "records/Mob/MobClass.h"
#include "stage/ClipDefinition.h"

namespace rudi {
namespace {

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

/// Every boss that leads a fight, once for each place it stands at, with the level that shows it first.
struct BossStand {
    std::string clip;
    std::string level;
    Stand stand;
};

std::vector<BossStand> everyBossStand() {
    std::vector<BossStand> bosses;
    std::set<std::string> tried;
    for (const LevelDefinition& level : allLevelDefinitions()) {
        for (const LevelMonster& entry : level.monsters) {
            Harness harness;
            MobClass mob{std::string(entry.type), std::string(entry.genus), static_cast<double>(entry.level)};
            mob.setMobStats(harness.random);
            const std::optional<Stand> stand = standOf(entry, mob);
            if (!stand || !tried.emplace(std::string(entry.clip) + std::to_string(stand->spot.x)).second) continue;
            bosses.push_back({std::string(entry.clip), std::string(level.levelName), *stand});
        }
    }
    return bosses;
}

ClipPtr placed(Harness& harness, const BossStand& boss) {
    ClipPtr clip = harness.stage.create(boss.clip);
    clip->moveTo(boss.stand.spot);
    clip->setScale(boss.stand.scale);
    return clip;
}

void report(const char* what, const BossStand& boss, const Rect& seen) {
    if (seen.right() <= 480 && seen.y >= 0) return;
    std::printf("%-8s %-22s x %3.0f..%3.0f y %3.0f..%3.0f (%3.0f x %3.0f)\n", what, boss.clip.c_str(), seen.x,
                seen.right(), seen.y, seen.bottom(), seen.width, seen.height);
}

// A boss fills the right half of the battle picture, and all of it is seen while it stands there: no wing, horn or
// tail is cut by the right edge or the top.
TEST(BossPlacement, EveryBossAtRestFillsTheRightHalfAndStaysInThePicture) {
    const std::vector<BossStand> bosses = everyBossStand();
    for (const BossStand& boss : bosses) {
        Harness harness;
        const ClipPtr clip = placed(harness, boss);
        clip->gotoAndPlay("idleStart");
        Rect seen;
        for (int tick = 0; tick < 60; ++tick) {
            harness.run(1);
            const Rect now = seenFigure(*clip);
            seen = seen.empty() ? now : seen.united(now);
        }
        report("rest", boss, seen);
        EXPECT_LE(seen.right(), 480) << boss.clip << " crosses the right edge in " << boss.level;
        EXPECT_GE(seen.y, 0) << boss.clip << " crosses the top in " << boss.level;
    }
    EXPECT_GT(bosses.size(), 40U);
}

// Nor is any of its body cut as it winds up, strikes or casts, though its light may be. It may reach out to the left,
// where the heroes stand. Every frame is measured quickly as boxes, and only a frame whose boxes cross an edge is
// measured again as drawn; a boss is reported at its first frame that is cut.
TEST(BossPlacement, EveryBossStaysInThePictureWhileItStrikesOrCasts) {
    std::set<std::string> tried;
    for (const BossStand& boss : everyBossStand()) {
        const BattleClip* row = findClip(monsterClips(), boss.clip);
        if (!row) continue;
        Harness harness;
        const ClipPtr clip = placed(harness, boss);
        tried.insert(boss.clip);
        const auto crosses = [](const Rect& seen) { return seen.right() > 480 || seen.y < 0; };
        bool cut = false;
        for (const MotionSpan& span : layOut(row->layout).spans) {
            if (span.motion != "fight" && span.motion != "special" && span.motion != "all" && span.motion != "magic")
                continue;
            for (int frame = span.first; frame <= span.last && !cut; ++frame) {
                clip->gotoAndStop(frame);
                if (!crosses(seenFigure(*clip, false))) continue;
                const Rect seen = seenFigure(*clip, false, Measure::drawn);
                if (!crosses(seen)) continue;
                cut = true;
                ADD_FAILURE() << boss.clip << " at " << boss.stand.spot.x << " (scale " << boss.stand.scale
                              << ") in its " << span.motion << ", frame " << frame - span.first << " of "
                              << span.last - span.first << " (blow at " << span.beat - span.first
                              << "): " << std::max(0.0, seen.right() - 480) << " over the right edge, "
                              << std::max(0.0, -seen.y) << " over the top";
            }
            if (cut) break;
        }
    }
    EXPECT_GT(tried.size(), 15U);
}

}  // namespace
}  // namespace rudi
