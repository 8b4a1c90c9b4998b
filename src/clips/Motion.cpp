/*
 * Reads a named motion from a figure's description into key poses sorted by time. Each key goes
 * through addPose, which follows names and lists down to written poses and gathers them in one
 * Pose. Stances add up on the way, while for a mood, an ease or an alpha the last one written
 * wins.
 */
#include "clips/Motion.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace rudi {
namespace {

// Lists count as levels as well as names, so this also limits honest nesting.
constexpr int kDeepestPose = 8;

/// A number is a turn; a list is [rotate, x, y, scaleX, scaleY], cut short at will.
Stance readStance(const Json& written) {
    if (written.is_number()) return {.rotate = written.get<double>()};
    const auto numbers = written.get<std::vector<double>>();
    const auto at = [&](std::size_t i, double otherwise) { return i < numbers.size() ? numbers[i] : otherwise; };
    // A lone scaleX serves for both directions: [0, 0, 0, 2] doubles the height too.
    return {at(0, 0), at(1, 0), at(2, 0), at(3, 1), at(4, at(3, 1))};
}

/// A pose is written out, or named, or a list of poses that add up.
void addPose(Pose& pose, const Json& written, const Json& figure, int depth) {
    if (depth > kDeepestPose) throw std::invalid_argument("a pose is made of itself");
    if (written.is_string()) {
        const auto& name = written.get_ref<const std::string&>();
        const Json& poses = figure.at("poses");
        if (!poses.contains(name)) throw std::invalid_argument("no pose is called " + name);
        addPose(pose, poses[name], figure, depth + 1);
    } else if (written.is_array()) {
        for (const Json& layer : written) addPose(pose, layer, figure, depth + 1);
    } else {
        for (const auto& [key, value] : written.items()) {
            if (key == "mood") {
                pose.mood = value.get<std::string>();
            } else if (key == "ease") {
                pose.ease = value.get<std::string>();
            } else if (key == "alpha") {
                for (const auto& [part, alpha] : value.items()) pose.alphas[part] = alpha.get<double>();
            } else {
                pose.stances[key].add(readStance(value));
            }
        }
    }
}

}  // namespace

void Stance::add(const Stance& other, double amount) {
    rotate += other.rotate * amount;
    x += other.x * amount;
    y += other.y * amount;
    // Scales multiply, and `amount` weighs their distance from 1: a scale of 1.5 at half strength
    // multiplies by 1.25.
    scaleX *= 1 + (other.scaleX - 1) * amount;
    scaleY *= 1 + (other.scaleY - 1) * amount;
}

Stance Pose::stanceOf(const std::string& part) const {
    const auto found = stances.find(part);
    return found == stances.end() ? Stance{} : found->second;
}

Motion readMotion(const Json& figure, const std::string& name) {
    Motion motion;
    if (const Json& motions = figure.at("motions"); motions.contains(name)) {
        for (const auto& [time, pose] : motions[name].items()) {
            // "frames" sits among the times but is not one, and std::stod would throw on it.
            if (time != "frames") addPose(motion[std::stod(time)], pose, figure, 0);
        }
    }
    // Creates a plain pose if none is written for 0. An end that is missing repeats the opening,
    // so the motion returns to where it began.
    const Pose opening = motion[0];
    motion.try_emplace(100, opening);
    return motion;
}

}  // namespace rudi
