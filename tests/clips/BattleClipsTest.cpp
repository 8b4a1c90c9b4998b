/*
 * Checks that the battle clips offer the labels, cues and endings that the battle relies on. A
 * Request describes one segment, actionsOf picks those a monster's behaviour calls for, and
 * expectKept plays a segment on a Harness and compares what it saw. Further tests look at the
 * timelines themselves: the frames of a layout, the scripts of the finished clips, the layouts
 * that must be refused and the blood that a blow leaves behind.
 */
#include "clips/BattleClips.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "harness/Harness.h"
#include "records/MapLevel/LevelDefinition.h"
#include "records/Mob/MobClass.h"
#include "stage/ClipDefinition.h"
#include "stage/ClipLibrary.h"

namespace rudi {
namespace {

// How a segment must finish: rests is back on idleStart and playing, holds is stopped on some
// other label, holdsOnLastCue is stopped while its last cue shows, and either leaves the finish
// unchecked.
enum class Ending { rests, holds, holdsOnLastCue, either };

/// What the battle may ask of a clip.
struct Request {
    std::string label;
    // Labels that must show up in just this order. Other labels on the way are ignored, so a cue
    // that does not matter can be left out.
    std::vector<std::string> cues;
    Ending ending = Ending::either;
};

const Request kRest{"idleStart", {}, Ending::rests};
const Request kHit{"hitStart", {}, Ending::rests};
const Request kLeap{"jumpStart"};
const Request kFight{"fightStart", {"swingStart", "fightHit", "fightEnd"}};
const Request kMagic{"magicStart", {"magicHit"}, Ending::rests};
const Request kSpecial{"specialAttackStart", {"specialSwingStart", "specialAttackHit"}};
const Request kSpecialOnAll{"specialAttackAllStart",
                            {"specialAllSwingStart", "specialAttackAllHit", "specialAttackAllEnd"}};
const Request kFall{"deadStart", {"deathSound"}, Ending::holds};

const std::vector<Request> kHeroRequests = {
    kRest,
    kHit,
    kLeap,
    kFight,
    kMagic,
    {"chargeStart", {"chargeEnd"}, Ending::rests},
    {"superComboStart", {"superComboStartEnd"}},
    {"superComboMoveOutStart", {"superComboMoveOutEnd"}},
    {"superComboMoveInStart", {"superComboMoveInEnd"}},
    {"skill1Start", {"skill1Activate", "skill1End"}, Ending::holdsOnLastCue},
    {"skill2Start", {"skill2Activate", "skill2End"}, Ending::holdsOnLastCue},
    {"victoryStart"},
    {"deadStart", {}, Ending::holds},
};

// The moves a behaviour needs beyond resting, being hit and falling, which the caller adds for
// each monster.
std::vector<Request> actionsOf(MobBehavior behavior) {
    using enum MobBehavior;
    // clang-format off
    switch (behavior) {
        // Leaves the switch and so reports a failure, like a value that no case names. The test
        // then goes on with an empty list.
        case none: break;
        case melee: case bossSpiderBitch:
            return {kLeap, kFight};
        case caster: case bossCreeper:
            return {kMagic};
        case hybrid: case superHybrid: case bossBillix: case bossIceGigant:
            return {kLeap, kFight, kMagic};
        case stationaryCaster: case bossStoneGuardian: case bossWitch:
            return {kMagic, kSpecialOnAll};
        case bigStationary1:
            return {kSpecial};
        case fullHealer: case hybridHealer:
            return {kLeap, kFight, kSpecial};
        case bossVonderMeat1: case bossVonderMeat3: case bossChimericInsect:
            return {kLeap, kFight, kSpecialOnAll};
        case bossWorm: case bossMamaSlug: case bossTevlaHead:
            return {kSpecial, kSpecialOnAll};
        case bossRiverGuardian:
            return {kMagic, kSpecial};
        case bossExecutioner:
            return {kLeap, kFight, kSpecial, kSpecialOnAll};
        case bossVoodoo: case bossWarden: case bossGeneral: case bossQueen: case bossVile: case bossSpiritPrincess:
            return {kLeap, kFight, kMagic, kSpecialOnAll};
        case bossVargosh:
            return {kLeap, kFight, kMagic, kSpecial, kSpecialOnAll};
        case bossFatSpirit: case bossCuddles: case bossOctowhaleBrain: case bossCroctoWhale: case bossRelic:
        case bossShade: case bossTevla1: case bossTevlaSpore: case bossTevlaBody: case bossBasicDragon:
        case bossCypherDragon: case bossTheBeast:
            return {kMagic, kSpecial, kSpecialOnAll};
    }
    // clang-format on
    ADD_FAILURE() << "a monster has no behaviour";
    return {};
}

/// Plays a segment as the battle would, looking at the clip once a tick.
void expectKept(Harness& harness, Clip& clip, const Request& request) {
    SCOPED_TRACE(clip.className() + " " + request.label);
    // A missing label ends only this request; the caller carries on with the next one.
    ASSERT_TRUE(clip.hasLabel(request.label));
    clip.gotoAndPlay(request.label);

    std::vector<std::string> seen;
    const auto ended = [&] {
        const std::string& label = clip.currentLabel();
        // A cue that shows for several ticks is noted once, but one that comes back after another
        // cue is noted again and spoils the comparison. Noting comes before the test for the end,
        // so a cue on the very frame where the clip stops still counts.
        if (std::ranges::count(request.cues, label) > 0 && (seen.empty() || seen.back() != label))
            seen.push_back(label);
        // A clip that jumps back to deadStart is also taken as ended. If it is still playing then,
        // the check for holds fails, so a fall that loops is caught.
        return !clip.playing() || label == "idleStart" || label == "deadStart";
    };
    // Moves the clip on before the first look, as a request for idleStart or deadStart could
    // otherwise end on the label it starts from.
    harness.run(1);
    ASSERT_TRUE(harness.runUntil(ended, 100));
    EXPECT_EQ(seen, request.cues);

    if (request.ending == Ending::rests) {
        EXPECT_EQ(clip.currentLabel(), "idleStart");
        EXPECT_TRUE(clip.playing());
    } else if (request.ending != Ending::either) {
        EXPECT_FALSE(clip.playing());
        EXPECT_NE(clip.currentLabel(), "idleStart");
    }
    if (request.ending == Ending::holdsOnLastCue) {
        // Needs at least one cue; a request with this ending and an empty list must not be made.
        EXPECT_EQ(clip.currentLabel(), request.cues.back());
    }
}

std::vector<ClipPtr> bloodOn(const Clip& clip) {
    std::vector<ClipPtr> blood;
    for (const ClipPtr& child : clip.children()) {
        if (child->name == "blood") blood.push_back(child);
    }
    return blood;
}

TEST(BattleClips, EveryHeroInEveryJobPlaysAllThatTheBattleAsks) {
    // Pins the size of the table, so that the loop below cannot pass by running over too few rows.
    ASSERT_EQ(heroClips().size(), 70U);
    for (const BattleClip& row : heroClips()) {
        Harness harness;
        const ClipPtr clip = harness.stage.create(row.name);
        // One clip plays all the requests in turn, each starting from wherever the last one left
        // it. The fall comes at the end of the list.
        for (const Request& request : kHeroRequests) expectKept(harness, *clip, request);
        for (const char* part : {"weaponDisplay", "bookDisplay", "charShadow.boostRing", "charShadow.focusRing"}) {
            EXPECT_TRUE(clip->find(part)) << row.name << " lacks " << part;
        }
    }
}

TEST(BattleClips, EveryMonsterOfEveryLevelPlaysAllThatItsBehaviourAsks) {
    std::set<std::pair<std::string_view, std::string>> tried;
    for (const LevelDefinition& level : allLevelDefinitions()) {
        for (const LevelMonster& entry : level.monsters) {
            Harness harness;
            MobClass mob{std::string(entry.type), std::string(entry.genus), static_cast<double>(entry.level)};
            mob.setMobStats(harness.random);
            auto requests = actionsOf(mob.mobBehavior);
            requests.insert(requests.end(), {kRest, kHit, kFall});
            // A monster that can counter must be able to fight even if its behaviour does not ask
            // for it. Where it does, the doubled request is dropped by the set below.
            if (mob.counterChance > 0) requests.push_back(kFight);

            for (const Request& request : requests) {
                // Monsters of several levels may share a clip; each pair of clip and label is
                // played once, on a new clip, so no request depends on the one before.
                if (!tried.emplace(entry.clip, request.label).second) continue;
                expectKept(harness, *harness.stage.create(entry.clip), request);
            }
        }
    }
    // More than 428 pairs must have been played, which guards against loops that found little or
    // nothing to do.
    EXPECT_GT(tried.size(), 107U * 4);
}

TEST(BattleClips, EveryRowHasAClassInTheLibrary) {
    // Covers the rows that no level uses as well, which the test above does not reach.
    for (const BattleClip& row : monsterClips()) EXPECT_TRUE(sharedLibrary().has(row.name)) << row.name;
}

TEST(BattleClips, FixedFramesStayAndTheBlowKeepsItsPace) {
    const BattleTimeline timeline = layOut(findClip(monsterClips(), "Balrog1")->layout);
    std::vector<int> frames;
    for (const auto& script : timeline.scripts) frames.push_back(script.frame);
    EXPECT_THAT(frames, testing::ElementsAre(74, 75, 101, 133, 153, 175, 235, 300));

    const auto fight = std::ranges::find(timeline.spans, "fight", &MotionSpan::motion);
    EXPECT_EQ(fight->beat, 133);
    // Half a second is 15 ticks, so with the beat at 133 the fight may start no earlier than frame
    // 118.
    EXPECT_LE(fight->beat - fight->first, kTicksPerSecond / 2);
}

/// The letters of a clip's frame scripts in timeline order, each with its frame if asked.
std::string scriptsOf(const Clip& clip, bool withFrames) {
    const ClipDefinition& definition = clip.definition();
    std::string shape;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        const auto& script = definition.frame(frame).script;
        if (!script) continue;
        const std::string target = script->jumpTo > 0 ? definition.frame(script->jumpTo).label : "";
        std::string letter = script->add ? (script->add->at.x > 0 ? "B+" : "B-") : *script->play ? "P" : "S";
        if (target == "idleStart") letter = *script->play ? "I" : "IS";
        if (target == "deadStart") letter = "D";
        if (target == "getResetStart") letter = "R";
        if (withFrames) letter += ":" + std::to_string(frame);
        shape += (shape.empty() ? "" : " ") + letter;
    }
    return shape;
}

TEST(BattleClips, EachClassCarriesTheScriptsOfItsShape) {
    const std::pair<const char*, const char*> rows[] = {
        {"Blob1", "I S S B- S I S"},
        {"Blob2", "I S S B- S I S"},
        {"Blob3", "I S S B- S I S"},
        {"IlvaneBasicAnimSet",
         "S:24 P:25 B+:44 S:48 I:91 S:109 I:118 R:160 S:212 I:242 S:322 I:372 S:378 S:385 S:435 S:505 S:570"},
        {"RizeviraBasicAnimSet",
         "P:1 B+:20 S:28 IS:88 S:118 I:188 S:265 I:286 S:311 I:361 S:419 S:425 S:432 S:463 S:515"},
        {"SpiritPrincessExecutioner",
         "I:84 S:85 S:121 B-:152 S:161 I:181 S:269 I:317 I:362 S:413 S:463 S:500 S:507 S:514 S:580"},
        {"CreeperClaw1", "I:89 S:90 B-:130 S:139 I:164 S:183 I:232 P:233 S:281"},
        {"BOSSvonDerMeat", "I:46 S:47 S:78 B-:89 S:101 I:122 D:168 S:196"},
        {"BossCreeper", "I:81 S:82 S:129 I:149 S:196 S:242 I:289 P:290 B+:315 S:336"},
    };
    Harness harness;
    for (const auto& [name, shape] : rows) {
        // A row with a colon pins the frame of each script; the others pin only their order.
        const bool withFrames = std::string_view(shape).find(':') != std::string_view::npos;
        EXPECT_EQ(scriptsOf(*harness.stage.create(name), withFrames), shape) << name;
    }
}

TEST(BattleClips, ALayoutThatDoesNotHoldTogetherIsRefused) {
    // Set against "I S" with "idle dead", each case differs in one thing: a motion is missing, a
    // letter is unknown, a motion is unknown, or only one of the letters has a frame.
    for (const TimelineLayout layout :
         {TimelineLayout{"I S", "idle"}, {"I X", "idle dead"}, {"I S", "idle dance"}, {"I S:20", "idle dead"}}) {
        EXPECT_THROW(layOut(layout), std::invalid_argument) << layout.shape;
    }
}

TEST(BattleClips, EachBlowLeavesOneBloodEffectThatEndsBlank) {
    // The expected x of the effect. Its sign is the side that tells B+ from B- in the scripts
    // above.
    for (const auto& [name, x] : {std::pair{"SageLuluAnimSet", 100}, {"SpiritPrincessSage", -75}, {"Thug1", -75}}) {
        Harness harness;
        const ClipPtr clip = harness.stage.create(name);
        for (int blow = 0; blow < 3; ++blow) {
            clip->gotoAndPlay("fightStart");
            harness.run(40);
        }
        const auto blood = bloodOn(*clip);
        // Three blows must leave three children, so an effect stays on the clip after it has ended
        // and is not used again for the next blow.
        ASSERT_EQ(blood.size(), 3U) << name;
        EXPECT_EQ(blood.back()->position(), (Point{static_cast<double>(x), -50}));
        EXPECT_EQ(blood.back()->scaleX, 5);
        EXPECT_EQ(blood.back()->scaleY, 5);
        // By now the last effect has had the rest of its 40 ticks to play out, and nothing of it
        // may still be showing.
        EXPECT_TRUE(blood.back()->localBounds().empty());
    }
}

}  // namespace
}  // namespace rudi
