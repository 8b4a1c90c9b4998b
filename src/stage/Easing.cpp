/*
 * Turns the elapsed fraction of time into progress; eased answers both ends itself and leaves only
 * what lies between to the curves.
 */
#include "stage/Easing.h"

#include <cmath>
#include <numbers>

namespace rudi {
namespace {

/// A fall and three ever smaller hops, each a parabola of the same steepness.
double bounce(double time) {
    // Stretches time so that the fall and hops reach 1 at t = 1, 2, 2.5 and 2.75; the first hop
    // dips to 3/4 at t = 1.5.
    const double t = time * 2.75;
    const auto hop = [t](double top, double depth) { return 1 - depth + (t - top) * (t - top); };
    if (t < 1) return hop(0, 1);
    if (t < 2) return hop(1.5, 1.0 / 4);
    if (t < 2.5) return hop(2.25, 1.0 / 16);
    return hop(2.625, 1.0 / 64);
}

// Overshoots 1 and would end near 1.0005, so the exact 1 comes from eased.
double spring(double time) {
    constexpr double kPeriod = 0.3;
    return 1 - std::exp2(-10 * time) * std::cos(time * 2 * std::numbers::pi / kPeriod);
}

}  // namespace

double eased(Ease ease, double time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    const double left = 1 - time;
    switch (ease) {
        case Ease::linear:
            return time;
        case Ease::regularIn:
            return time * time;
        case Ease::regularOut:
            return 1 - left * left;
        case Ease::regularInOut:
            return time < 0.5 ? 2 * time * time : 1 - 2 * left * left;
        case Ease::elasticOut:
            return spring(time);
        case Ease::bounceOut:
            return bounce(time);
        case Ease::hold:
            return 0;
    }
    return time;
}

}  // namespace rudi
