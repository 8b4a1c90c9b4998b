#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "bot/Player.h"
#include "platform/Canvas.h"

namespace rudi::bench {

using Clock = std::chrono::steady_clock;

/// Milliseconds from one tick of the game to the next.
constexpr double kFrame = 1000.0 / kTicksPerSecond;

/// The wall-clock milliseconds that something takes.
double timed(const Callback& work);

/// The milliseconds of processor time that this thread spends on something.
double threadTime(const Callback& work);

/// The milliseconds of processor time that the whole program spends, on any thread, while something is done: a
/// frame's helpers count, also where they save the frame time on the wall.
struct Spent {
    double wall = 0;
    double cpu = 0;
};
Spent spent(const Callback& work);

/// Milliseconds of processor time spent so far: by the whole program, and by this thread.
struct ProcessorTime {
    double all = 0;
    double thread = 0;

    static ProcessorTime now();
};

/// Milliseconds, one for each frame: as the clock on the wall runs while the frame is worked out and drawn, and as the
/// processor spent them on all the game's threads over the whole frame, until the next is due.
struct Samples {
    std::vector<double> values;
    std::vector<double> cpu;

    double quantile(double share) const;
    double meanCpu() const;
    void add(const Samples& more);
};

struct Readings {
    Samples field;
    Samples battle;
    Samples still;
    Samples screenChanges;

    void add(const Readings& more);
};

/// Draws a game after each of its ticks and waits for the next tick to be due, as the first window does, and sorts the
/// frames' times by what they show. Paced so, the helpers that make rasters ahead have the time between frames that
/// they have in play: a game run as fast as it goes would outrun them, and make at the frame what they had begun.
class Meter {
public:
    Meter(bot::Player& player, Canvas& canvas, Readings& readings);
    ~Meter();

private:
    void endFrame();
    std::string screenShown() const;

    bot::Player& player_;
    Canvas& canvas_;
    Readings& readings_;
    double frame_ = 0;   ///< wall-clock milliseconds of the frame's work so far
    double ownCpu_ = 0;  ///< of this thread's processor time in the frame, what the game spent
    Clock::time_point due_ = Clock::now();
    ProcessorTime began_ = ProcessorTime::now();  ///< when the frame began
    std::string screen_;
};

}  // namespace rudi::bench
