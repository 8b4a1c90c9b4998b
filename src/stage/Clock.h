#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "stage/Clip.h"
#include "stage/Easing.h"
#include "stage/Handle.h"

namespace rudi {

/// The stage's watchers, tweens and timers. `Stage` tells their contracts.
class Clock {
public:
    /// Without a condition it fires in every tick; with one, once.
    Handle watch(std::function<bool()> condition, Callback callback);
    Handle tween(ClipPtr clip, Property property, Ease ease, double from, double to, double seconds, Callback finished);
    Handle after(double seconds, Callback callback);

    void tick();
    std::uint64_t now() const { return now_; }
    std::size_t pending() const;

private:
    struct Watcher;
    struct Tween;
    struct Timer;

    void runWatchers();
    void runTweens();
    void runTimers();

    std::uint64_t now_ = 0;
    std::vector<std::weak_ptr<Watcher>> watchers_;
    std::vector<std::weak_ptr<Tween>> tweens_;
    std::vector<std::weak_ptr<Timer>> timers_;
};

}  // namespace rudi
