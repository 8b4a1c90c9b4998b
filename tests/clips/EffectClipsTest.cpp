/*
 * Plays effect and summon clips tick by tick and compares what they show with an exact list of
 * cues. Each test creates a clip in a fresh harness, hangs it on the stage root and hands it to
 * show(), which notes the labels passed and the number of sprites on each frame. Effects are
 * gathered from the records by allEffects(), while summons, which have an entrance, a cast and an
 * exit, are tested apart.
 */
#include <gmock/gmock.h>

#include <set>

#include "harness/Harness.h"
#include "records/Mob/Bestiary.h"
#include "records/Skill/SkillClass.h"
#include "stage/DisplayList.h"

namespace rudi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Bounds the loop in show(), so a clip that neither stops nor comes to rest cannot hang the test.
constexpr std::size_t kLongestShowing = 45;  // ticks

struct Showing {
    std::vector<std::string> labels;
    std::vector<std::size_t> sprites;  ///< how many each frame draws
};

/// Plays from `label` until the clip stops or is back at rest.
Showing show(Harness& harness, const ClipPtr& clip, std::string_view label) {
    Showing showing;
    clip->gotoAndPlay(label);
    // The starting frame is recorded before the first tick, so even a clip that stops at once
    // leaves one entry and sprites.back() is valid.
    while (showing.sprites.size() < kLongestShowing) {
        // A label is noted on each tick spent at its frame, so a cue that lasted two ticks would
        // be listed twice and break the exact lists below.
        if (!clip->currentLabel().empty()) showing.labels.push_back(clip->currentLabel());
        // The view spans x -480 to 960 and y -320 to 640, so sprites left of or above the clip's
        // origin count too.
        showing.sprites.push_back(displayList(*clip, {}, {-480, -320, 1440, 960}).size());
        // Tested after recording, so that the last frame's label and sprite count are part of the
        // showing.
        if (!clip->playing() || clip->currentLabel() == "idleStart") break;
        harness.run(1);
    }
    return showing;
}

std::set<std::string> allEffects() {
    std::set<std::string> names = {"Burn", "ESbleed", "Poison", "ESstun", "EPS"};
    for (const SpellClass& spell : allSpells()) names.insert(spell.SpellEffect);
    for (const SkillClass& skill : makeSkills()) {
        // Summon clips have intro, magic and exit labels in place of the effect ones, so they
        // would fail the effect test.
        if (skill.skillType != SkillKind::summon) names.insert(skill.skillMC);
    }
    for (const MobRow& monster : allMobTypes()) {
        names.emplace(monster.special1.MC);
        names.emplace(monster.special2.MC);
    }
    names.erase("");
    return names;
}

TEST(EffectClips, EveryEffectGivesItsCuesEndsBlankAndReplaysAlike) {
    for (const std::string& name : allEffects()) {
        SCOPED_TRACE(name);
        Harness harness;
        const ClipPtr clip = harness.stage.create(name);
        harness.stage.root()->addChild(clip);

        const Showing first = show(harness, clip, "effectStart");
        ASSERT_THAT(first.labels, ElementsAre("effectStart", "effectSound", "effectHit", "effectEnd"));
        EXPECT_FALSE(clip->playing());
        EXPECT_THAT(first.sprites, testing::Contains(testing::Gt(0U)));
        EXPECT_THAT(first.sprites, testing::Each(testing::Le(48U))) << "too much for the software renderer";
        EXPECT_EQ(first.sprites.back(), 0U);

        // The next showing may come before the last is over.
        clip->gotoAndPlay("effectStart");
        harness.run(8);
        // Equal counts frame by frame show that nothing of the interrupted showing carries over
        // into the next.
        EXPECT_EQ(show(harness, clip, "effectStart").sprites, first.sprites);
        EXPECT_THAT(harness.stage.complaints(), IsEmpty());
    }
}

TEST(EffectClips, EverySummonEntersCastsRestsAndLeaves) {
    for (const SkillClass& skill : makeSkills()) {
        if (skill.skillType != SkillKind::summon) continue;
        SCOPED_TRACE(skill.skillMC);
        Harness harness;
        const ClipPtr clip = harness.stage.create(skill.skillMC);
        harness.stage.root()->addChild(clip);

        EXPECT_THAT(show(harness, clip, "introStart").labels, ElementsAre("introStart", "introEnd", "idleStart"));
        EXPECT_THAT(show(harness, clip, "magicStart").labels, ElementsAre("magicStart", "magicHit", "idleStart"));
        // Frames without a label and the return to idleStart are both rest; any other label within
        // 120 ticks means the summon acts unasked.
        const auto restless = [&clip] { return !clip->currentLabel().empty() && clip->currentLabel() != "idleStart"; };
        EXPECT_FALSE(harness.runUntil(restless, 120));

        const Showing exit = show(harness, clip, "exitStart");
        EXPECT_THAT(exit.labels, ElementsAre("exitStart", "exitEnd"));
        EXPECT_EQ(exit.sprites.back(), 0U);
        EXPECT_THAT(harness.stage.complaints(), IsEmpty());
    }
}

}  // namespace
}  // namespace rudi
