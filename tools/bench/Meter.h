#pragma once

#include <string>
#include <vector>

#include "bot/Player.h"
#include "platform/Canvas.h"

namespace rudi::bench {

/// Milliseconds, one for each frame.
struct Samples {
    std::vector<double> values;

    double mean() const;
    double quantile(double share) const;
};

struct Readings {
    Samples field;
    Samples battle;
    Samples still;
    Samples screenChanges;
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
    std::string screen_;
};

/// The wall-clock milliseconds that something takes.
double timed(const Callback& work);

}  // namespace rudi::bench
