/*
 * Measures what the game costs per frame while a bot plays it, in wall and processor milliseconds,
 * and sorts the frames by what was on screen. Meter hooks into the harness, so that work the game
 * does passes through its timers; a tick closes the frame, which is then drawn, waited out and
 * filed in the caller's Readings. The free functions at the top are the clocks it uses, and
 * Samples turns the figures into means and quantiles.
 */
#include "bench/Meter.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <thread>
#include <utility>

namespace rudi::bench {

double timed(const Callback& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

namespace {

double cpuNow(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

// Counts the calling thread alone, so work handed to helper threads is left out.
double threadTime(const Callback& work) {
    const double start = cpuNow(CLOCK_THREAD_CPUTIME_ID);
    work();
    return cpuNow(CLOCK_THREAD_CPUTIME_ID) - start;
}

// The processor time is that of the whole process, so with several threads at work it can exceed
// the wall time.
Spent spent(const Callback& work) {
    const double cpuStart = cpuNow(CLOCK_PROCESS_CPUTIME_ID);
    const double wall = timed(work);
    return {wall, cpuNow(CLOCK_PROCESS_CPUTIME_ID) - cpuStart};
}

ProcessorTime ProcessorTime::now() {
    return {cpuNow(CLOCK_PROCESS_CPUTIME_ID), cpuNow(CLOCK_THREAD_CPUTIME_ID)};
}

double Samples::meanCpu() const {
    return std::accumulate(cpu.begin(), cpu.end(), 0.0) / static_cast<double>(cpu.size());
}

// Takes the value at the rounded-down position, without interpolating: for a share of 0.5 among
// four values, 0.5 * 3 = 1.5 gives the second smallest. Needs at least one value and a share from
// 0 to 1.
double Samples::quantile(double share) const {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
}

void Samples::add(const Samples& more) {
    values.insert(values.end(), more.values.begin(), more.values.end());
    cpu.insert(cpu.end(), more.cpu.begin(), more.cpu.end());
}

void Readings::add(const Readings& more) {
    field.add(more.field);
    battle.add(more.battle);
    still.add(more.still);
    screenChanges.add(more.screenChanges);
}

Meter::Meter(bot::Player& player, Canvas& canvas, Readings& readings)
    : player_(player), canvas_(canvas), readings_(readings) {
    player.harness().stage.foresight = &canvas;
    // Work other than a tick adds to the frame that the next tick closes. The hook holds this, so
    // it must be replaced before the meter goes.
    player.harness().perform = [this](Harness::Work kind, const Callback& work) {
        ownCpu_ += threadTime([&] { frame_ += timed(work); });
        if (kind == Harness::Work::tick) endFrame();
    };
}

Meter::~Meter() {
    player_.harness().stage.foresight = nullptr;
    // The harness still needs a hook that runs the work, so a plain one is left behind.
    player_.harness().perform = [](Harness::Work, const Callback& work) { work(); };
}

void Meter::endFrame() {
    bool moved = false;
    // Drawing counts towards the frame like the work before it. A result that is not empty means
    // that something on screen changed.
    ownCpu_ +=
        threadTime([&] { frame_ += timed([&] { moved = !canvas_.draw(*player_.harness().stage.root()).empty(); }); });
    const double time = std::exchange(frame_, 0);
    // As the window waits: a frame that is late is not caught up with.
    constexpr auto kTick =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(kFrame));
    // When the due time has already passed it becomes now, so the sleep returns at once and the
    // next frame is counted from here.
    due_ = std::max(due_ + kTick, Clock::now());
    std::this_thread::sleep_until(due_);
    // What the helpers did meanwhile counts, and what the player's own thread did outside the game does not.
    const ProcessorTime now = ProcessorTime::now();
    // All threads less this one gives the helpers, and the game's own share is added back. With 30
    // ms for the process, 20 for this thread and 12 of those in the game, the frame cost 30 - 20 +
    // 12 = 22.
    const double cpu = now.all - began_.all - (now.thread - began_.thread) + std::exchange(ownCpu_, 0);
    began_ = now;
    const std::string screen = screenShown();
    Samples* samples = nullptr;
    // The exchange returns the former screen, so the first frame on a new one counts as a change
    // and not towards its kind.
    if (std::exchange(screen_, screen) != screen) {
        samples = &readings_.screenChanges;
    } else if (screen == "battle") {
        samples = &readings_.battle;
    } else if (player_.field().visiting()) {
        samples = &readings_.field;
    } else if (!moved) {
        samples = &readings_.still;
    }
    // A frame that fits no kind, such as one that moved on a menu, is left out.
    if (samples != nullptr) {
        samples->values.push_back(time);
        samples->cpu.push_back(cpu);
    }
}

// The order decides when several apply: combat comes before the map, and the map before the status
// menu, whose last page is the topmost.
std::string Meter::screenShown() const {
    const Screens& screens = player_.screens();
    if (screens.combat.battle() != nullptr) return player_.sees("COMBATDISPLAY") ? "battle" : "spoils";
    if (screens.gameMap.visiting()) return screens.gameMap.floorClip()->className();
    if (const auto& pages = screens.statusMenu.view->children(); !pages.empty()) return pages.back()->className();
    return player_.onWorldMap() ? "map" : "";
}

}  // namespace rudi::bench
