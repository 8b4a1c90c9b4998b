/*
 * Counts time in whole ticks and on each tick runs the watchers, then the tweens, then the timers.
 * The lists hold weak pointers, while the Handle that enlist returns takes the shared one, so an
 * entry lasts only as long as something outside the lists holds it. Entries that are gone,
 * cancelled or finished are swept out when their list is next run.
 */
#include "stage/Clock.h"

#include <algorithm>
#include <cmath>

#include "stage/Stage.h"

namespace rudi {
namespace {

/// Whole ticks, rounded up, and at least one.
std::uint64_t ticksIn(double seconds) {
    constexpr double kSlack = 1e-9;  // 0.1 s is three ticks, though 0.1 * 30 is a hair above 3
    return static_cast<std::uint64_t>(std::max(1.0, std::ceil(seconds * kTicksPerSecond - kSlack)));
}

template <class T>
std::shared_ptr<T> running(const std::weak_ptr<T>& kept) {
    // The caller gets a shared pointer, so the entry outlives its visit even if its own callback
    // drops the handle.
    auto entry = kept.lock();
    return entry && entry->live && !entry->finished ? entry : nullptr;
}

/// Visits the entries that are there now and still run when their turn comes. The visit may add more.
template <class T, class Visit>
void forEachRunning(std::vector<std::weak_ptr<T>>& entries, Visit visit) {
    std::erase_if(entries, [](const auto& kept) { return !running(kept); });
    // Goes by index and a count taken beforehand: a visit that adds an entry may move the vector's
    // storage, and the new entry waits for the next pass.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (const auto entry = running(entries[i])) visit(*entry);
    }
}

template <class T>
Handle enlist(std::vector<std::weak_ptr<T>>& entries, std::shared_ptr<T> entry, Callback&& callback) {
    entry->callback = std::move(callback);
    entries.push_back(entry);
    return Handle(std::move(entry));
}

}  // namespace

struct Clock::Watcher : Subscription {
    std::function<bool()> condition;
};

struct Clock::Tween : Subscription {
    ClipPtr clip;
    Property property = Property::x;
    Ease ease = Ease::linear;
    double from = 0;
    double to = 0;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
};

struct Clock::Timer : Subscription {
    std::uint64_t due = 0;
};

Handle Clock::watch(std::function<bool()> condition, Callback callback) {
    auto watcher = std::make_shared<Watcher>();
    watcher->condition = std::move(condition);
    return enlist(watchers_, std::move(watcher), std::move(callback));
}

Handle Clock::tween(ClipPtr clip, Property property, Ease ease, double from, double to, double seconds,
                    Callback finished) {
    // Two tweens of one property would overwrite each other in every tick, so the older one is
    // cancelled, without its callback being called.
    for (const auto& kept : tweens_) {
        const auto other = running(kept);
        if (other && other->clip == clip && other->property == property) other->live = false;
    }
    // Shows the starting value at once rather than a tick later. It must come before the clip is
    // moved into the tween.
    clip->set(property, from);
    auto tween =
        std::make_shared<Tween>(Tween{{}, std::move(clip), property, ease, from, to, now_, now_ + ticksIn(seconds)});
    return enlist(tweens_, std::move(tween), std::move(finished));
}

Handle Clock::after(double seconds, Callback callback) {
    return enlist(timers_, std::make_shared<Timer>(Timer{{}, now_ + ticksIn(seconds)}), std::move(callback));
}

void Clock::tick() {
    // Time moves on first: a timer of three ticks set at tick 10 is due at 13 and fires during
    // that tick. One set by a callback within a tick is due in the next at the earliest.
    ++now_;
    runWatchers();
    runTweens();
    runTimers();
}

std::size_t Clock::pending() const {
    const auto count = [](const auto& entries) {
        return std::count_if(entries.begin(), entries.end(), [](const auto& kept) { return running(kept) != nullptr; });
    };
    return static_cast<std::size_t>(count(watchers_) + count(tweens_) + count(timers_));
}

void Clock::runWatchers() {
    forEachRunning(watchers_, [](Watcher& watcher) {
        if (!watcher.condition) {
            watcher.fire();
        } else if (watcher.condition()) {
            watcher.finish();
        }
    });
}

void Clock::runTweens() {
    forEachRunning(tweens_, [this](Tween& tween) {
        // Never divides by zero, since ticksIn gives at least one tick.
        const double time = static_cast<double>(now_ - tween.start) / static_cast<double>(tween.end - tween.start);
        tween.clip->set(tween.property,
                        time >= 1 ? tween.to : tween.from + (tween.to - tween.from) * eased(tween.ease, time));
    });
    // A second pass, so that callbacks find all tweens already moved to this tick's values.
    forEachRunning(tweens_, [this](Tween& tween) {
        if (now_ >= tween.end) tween.finish();
    });
}

void Clock::runTimers() {
    forEachRunning(timers_, [this](Timer& timer) {
        if (now_ >= timer.due) timer.finish();
    });
}

}  // namespace rudi
