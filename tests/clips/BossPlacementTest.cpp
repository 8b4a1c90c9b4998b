#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "clips/BattleClips.h"
#include "harness/Harness.h"
#include "platform/Svg.h"
#include "records/MapLevel/LevelDefinition.h"
#include "records/Mob/MobClass.h"
#include "stage/ClipDefinition.h"

namespace rudi {
namespace {

/// What a clip draws itself, in the coordinates of `matrix`. A drawing that is turned is measured as turned, since the
/// upright box round its turned box reaches well beyond it.
Rect ownSeenBounds(const Clip& clip, const Matrix& matrix) {
    const ClipDefinition& definition = clip.definition();
    if (!definition.drawing || definition.box || (matrix.b == 0 && matrix.c == 0))
        return matrix.apply(clip.ownBounds());
    std::ostringstream turned;
    turned.precision(10);
    turned << "<g transform='matrix(" << matrix.a << ' ' << matrix.b << ' ' << matrix.c << ' ' << matrix.d << ' '
           << matrix.tx << ' ' << matrix.ty << ")'>" << definition.drawing->svg() << "</g>";
    static const SvgMeasurer measurer;
    return measurer.measure(std::move(turned).str());
}

/// How the parts are measured: quickly as the upright boxes round them, which may reach beyond what is drawn, or as
/// drawn.
enum class Measure { boxes, drawn };

/// What is seen of a clip: its parts that are shown, in the coordinates of `matrix`.
Rect seenBounds(const Clip& clip, const Matrix& matrix, Measure measure = Measure::boxes) {
    if (!clip.visible || clip.alpha < 0.05) return {};
    Rect bounds = measure == Measure::drawn ? ownSeenBounds(clip, matrix) : matrix.apply(clip.ownBounds());
    for (const ClipPtr& child : clip.children()) {
        const Rect part = seenBounds(*child, matrix * child->matrix(), measure);
        if (part.empty()) continue;
        bounds = bounds.empty() ? part : bounds.united(part);
    }
    return bounds;
}

/// The glow about a caster, the streak behind a blow and the blood that a blow sheds are not body.
bool isLight(const Clip& figure, std::size_t child) {
    if (figure.children()[child]->name == "blood") return true;
    const std::vector<Placement>& placements = figure.definition().placements;
    if (child >= placements.size()) return false;
    const std::string& follows = placements[child].follows;
    return follows.starts_with("aura") || follows.starts_with("swoosh");
}

/// What is seen of a figure but the flat things on the ground about its feet, such as its soft shadow, which may run
/// out of the picture; and, if asked, but its light.
Rect seenFigure(const Clip& figure, bool withLight = true, Measure measure = Measure::boxes) {
    Rect bounds;
    for (std::size_t i = 0; i < figure.children().size(); ++i) {
        const ClipPtr& child = figure.children()[i];
        if (!withLight && isLight(figure, i)) continue;
        const Rect own = seenBounds(*child, child->matrix());
        if (own.empty() || (own.y > -30 && own.bottom() > -2)) continue;
        const Rect part = seenBounds(*child, figure.matrix() * child->matrix(), measure);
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
    const ClipPtr clip = harness.stage.create(boss.clip);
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

// Nor is any of its body cut as it strikes or casts, though its light may be. It may reach out to the left, where the
// heroes stand.
TEST(BossPlacement, EveryBossStaysInThePictureWhileItStrikesOrCasts) {
    std::set<std::string> tried;
    for (const BossStand& boss : everyBossStand()) {
        const BattleClip* row = findClip(monsterClips(), boss.clip);
        if (!row) continue;
        for (const MotionSpan& span : layOut(row->layout).spans) {
            if (span.motion != "fight" && span.motion != "special" && span.motion != "all" && span.motion != "magic")
                continue;
            Harness harness;
            const ClipPtr clip = placed(harness, boss);
            clip->gotoAndStop(span.beat);
            const Rect seen = seenFigure(*clip, false, Measure::drawn);
            tried.insert(boss.clip);
            report(std::string(span.motion).c_str(), boss, seen);
            EXPECT_LE(seen.right(), 480) << boss.clip << " crosses the right edge in its " << span.motion;
            EXPECT_GE(seen.y, 0) << boss.clip << " crosses the top in its " << span.motion;
        }
    }
    EXPECT_GT(tried.size(), 15U);
}

}  // namespace
}  // namespace rudi
