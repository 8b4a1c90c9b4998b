/*
 * Checks the stage's clock: clip frames and their scripts, watchers, tweens, timers and coroutine
 * sequences, and at the end the number helpers. Time passes only through run, which takes a count
 * of ticks, so the results are exact and do not depend on the machine. Most tests hand note
 * callbacks to the stage and compare the log they fill, which shows both what ran and in which
 * order.
 */
#include "stage/Fixture.h"
#include "stage/Numbers.h"

namespace rudi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Time = StageTest;

constexpr double kOneTick = 1.0 / kTicksPerSecond;

// The timer and the tween are made before the watchers, so the expected order cannot come from the
// order of creation. The script on frame 2 jumps to far within the same tick, and the label
// watcher must already see it.
TEST_F(Time, ATickRunsFramesThenScriptsThenWatchersThenTweensThenTimers) {
    const ClipPtr clip = make(R"({"frames": 5, "labels": {"far": 4}, "scripts": {"2": {"stop": "far"}}})");
    const Handle timer = stage.after(kOneTick, note("timer"));
    const Handle tween = stage.tween(clip, Property::x, Ease::linear, 0, 1, kOneTick, note("tween"));
    const Handle first = stage.label(clip, "far", note("first"));
    const Handle second = stage.everyFrame(note("second"));
    run(1);
    EXPECT_THAT(log, ElementsAre("first", "second", "tween", "timer"));
}

TEST_F(Time, ALabelIsCurrentOnlyOnItsOwnFrameAndAClipWraps) {
    const ClipPtr clip = make(R"({"frames": 3, "labels": {"fightStart": 1, "swingStart": 3}})");
    // Each label is noted before the tick, so the four notes are of frames 1, 2, 3 and 1 again.
    for (int i = 0; i < 4; ++i, run(1)) log.push_back(clip->currentLabel());
    EXPECT_THAT(log, ElementsAre("fightStart", "", "swingStart", "fightStart"));

    clip->gotoAndStop("swingStart");
    run(5);
    EXPECT_EQ(clip->currentLabel(), "swingStart");

    // An unknown label leaves the clip on frame 3 and adds one complaint instead of throwing.
    clip->gotoAndPlay("nowhere");
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(stage.complaints().size(), 1U);
}

TEST_F(Time, AJumpRunsTheScriptOfTheFrameItLandsOn) {
    const ClipPtr clip =
        make(R"({"frames": 9, "scripts": {"2": "play", "5": {"add": {"name": "blood"}}, "7": "stop"}})");
    // The script on frame 2 undoes the stop. Frame 5 is then reached twice, once by the jump and
    // once by playing on from 4, so two children are added before frame 7 stops the clip.
    clip->gotoAndStop(2);
    EXPECT_TRUE(clip->playing());
    clip->gotoAndStop(5);
    clip->gotoAndPlay(4);
    run(10);
    EXPECT_EQ(clip->children().size(), 2U);
    EXPECT_EQ(clip->currentFrame(), 7);
}

TEST_F(Time, AWatcherAddedInATickWaitsForTheNextAndOneRemovedDoesNotRun) {
    Handle added;
    Handle removed;
    const Handle first = stage.when([] { return true; },
                                    [&] {
                                        added = stage.everyFrame(note("added"));
                                        removed.cancel();
                                    });
    // Registered after the first watcher, so its turn in the tick is still to come when it is
    // cancelled.
    removed = stage.everyFrame(note("removed"));
    run(1);
    EXPECT_THAT(log, IsEmpty());
    run(1);
    EXPECT_THAT(log, ElementsAre("added"));
}

TEST_F(Time, TweensEndExactlyOnTargetAndAllMoveBeforeAnyReportsOnce) {
    for (const Ease ease : {Ease::linear, Ease::regularInOut, Ease::elasticOut, Ease::bounceOut}) {
        const ClipPtr clip = stage.createContainer();
        std::vector<Point> reports;
        const Handle x =
            stage.tween(clip, Property::x, ease, 0.1, 0.3, 0.3, [&] { reports.push_back(clip->position()); });
        const Handle y = stage.tween(clip, Property::y, ease, 5, -7, 0.3);
        // The start values apply as soon as the tweens are made, before any tick.
        EXPECT_EQ(clip->position(), (Point{0.1, 5}));
        run(8);
        EXPECT_THAT(reports, IsEmpty());
        EXPECT_NEAR(clip->y, -7, 1.5);
        run(20);
        // The comparison is exact, so a rounding error left by the easing would fail. The report
        // belongs to x, the tween made first, yet it must already see y at -7.
        EXPECT_THAT(reports, ElementsAre(Point{0.3, -7}));
    }
}

TEST_F(Time, ANewTweenStopsTheOneOnItsPropertyWhichNeverReports) {
    const ClipPtr clip = stage.createContainer();
    const Handle old = stage.tween(clip, Property::x, Ease::linear, 0, 100, 1, note("old"));
    run(3);
    // Even a tween of no length reports in a tick and not from within this call, so the log is
    // still empty on the next line.
    const Handle instant = stage.tween(clip, Property::x, Ease::linear, 0, -5, 0, note("new"));
    EXPECT_THAT(log, IsEmpty());
    run(60);
    EXPECT_THAT(log, ElementsAre("new"));
    EXPECT_EQ(clip->x, -5);
}

TEST_F(Time, ATimerCanBeRestartedFromItsOwnCompletion) {
    Handle timer;
    std::vector<std::uint64_t> rings;
    std::function<void()> ring = [&] {
        rings.push_back(stage.ticks());
        if (rings.size() < 3) timer = stage.after(0.25, ring);
    };
    timer = stage.after(0.1, ring);
    run(60);
    // The quarter-second restarts are counted from the tick in which the timer rang, which puts
    // the rings eight ticks apart.
    EXPECT_THAT(rings, ElementsAre(3, 11, 19));
}

// Waits on both sides of the callback, so a step takes two ticks. The callback is taken by value
// because it must outlive the waits; the stage is a reference and has to outlive the sequence.
Sequence step(Stage& stage, Callback then) {
    co_await stage.after(kOneTick);
    then();
    co_await stage.after(kOneTick);
}

Sequence twoSteps(Stage& stage, Callback first, Callback second) {
    co_await step(stage, first);
    co_await step(stage, second);
}

TEST_F(Time, ASequenceRunsItsStepsInOrderAndLeavesNothingWhenDropped) {
    Sequence whole = twoSteps(stage, note("a"), note("b"));
    Sequence dropped = twoSteps(stage, note("c"), note("never"));
    run(2);
    // Two ticks complete the first step of both. The second callback would run in tick 3, so
    // cancelling here is just in time to prevent it.
    dropped.cancel();
    run(2);
    EXPECT_THAT(log, ElementsAre("a", "c", "b"));
    EXPECT_FALSE(whole.active());
    EXPECT_EQ(stage.pending(), 0U);
}

TEST_F(Time, ASequenceMayClearItsOwnScope) {
    Scope scope;
    // The callback clears the scope that holds the sequence now running it, so the sequence is
    // dropped from the inside and its second step must not start.
    scope.add(twoSteps(
        stage, [&scope] { scope.clear(); }, note("never")));
    run(1);
    EXPECT_EQ(stage.pending(), 0U);
    run(5);
    EXPECT_THAT(log, IsEmpty());
}

TEST(Numbers, RoundHalvesUpAndPrintPlainly) {
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // The largest double below one half: adding 0.5 to it gives exactly 1, so rounding by floor(x
    // + 0.5) would return 1 here.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
    // The value goes to -1 and then wraps modulo 2^32.
    EXPECT_EQ(toUnsigned(-1.5), 4294967295U);
    const std::pair<double, const char*> cases[] = {{-0.0, "0"}, {12.0, "12"}, {1e7, "10000000"}, {-0.25, "-0.25"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(numberText(value), text);
}

}  // namespace
}  // namespace rudi
