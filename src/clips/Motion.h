#pragma once

#include <map>
#include <string>
#include <vector>

#include "stage/Json.h"

namespace rudi {

/// How one part stands, against the way it is drawn.
struct Stance {
    double rotate = 0;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;

    /// Lays `amount` times `other` over this one.
    void add(const Stance& other, double amount = 1);

    bool operator==(const Stance&) const = default;
};

/// A whole figure at one moment. Parts that it does not name stand as they are drawn.
struct Pose {
    std::map<std::string, Stance> stances;
    std::map<std::string, double> alphas;
    std::string mood;            ///< parts that have a drawing for it show that one
    std::string ease = "inOut";  ///< the way into it

    Stance stanceOf(const std::string& part) const;
};

/// Key poses by their time, from 0 to 100. Both ends are always there.
using Motion = std::map<double, Pose>;

/// The motion of that name in a figure's description; one that it lacks stands still.
Motion readMotion(const Json& figure, const std::string& name);

}  // namespace rudi
