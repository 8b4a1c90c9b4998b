#pragma once

#include <string>
#include <vector>

#include "bot/Player.h"
#include "platform/Canvas.h"

namespace rudi::bench {

/// Milliseconds, one for each frame: as the clock on the wall runs, and as the processor spent them on all threads.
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

/// Draws a game after each of its ticks, as the first window does, and sorts the frames' times by what they show.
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
    double frame_ = 0;
    double frameCpu_ = 0;
    std::string screen_;
};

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

}  // namespace rudi::bench
