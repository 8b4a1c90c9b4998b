#pragma once

namespace rudi {

enum class Ease { linear, regularIn, regularOut, regularInOut, elasticOut, bounceOut, hold };

/// How far along its way a value is when the fraction `time` of its time has passed. Exactly 0 at 0 and 1 at 1.
double eased(Ease ease, double time);

}  // namespace rudi
