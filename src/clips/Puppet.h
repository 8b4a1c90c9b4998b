#pragma once

#include <span>
#include <string>
#include <vector>

#include "clips/BattleTimeline.h"
#include "clips/Figure.h"
#include "clips/Motion.h"

namespace rudi {

/// A figure's parts, moving through its motions over the spans of a timeline.
class Puppet {
public:
    Puppet(const Json& figure, std::span<const MotionSpan> spans, DrawingSheets& sheets);

    const std::vector<Part>& parts() const { return parts_; }

    /// The children of a plain description. They all follow `ground`, a node that places, sizes and turns the figure.
    Json nodes(Json ground) const;

private:
    struct Key {
        int frame = 0;
        Pose pose;
    };
    struct Passage {
        bool alive = true;
        std::vector<Key> keys;
    };

    template <typename Test>
    bool anyPose(Test test) const;
    template <typename Values>
    Json keysOf(Values values, bool stepwise) const;
    Json jointNode(const Part& part) const;
    Json swayNode(const Part& part) const;
    Json skinNode(const Part& part, const Part::Skin& skin) const;

    const Part* partNamed(const std::string& name) const;
    Stance stanceOf(const Part& part, const Pose& pose) const;
    std::string moodOf(const Part& part, const Pose& pose) const;
    double alphaOf(const Part& part, const Pose& pose) const;

    double stride_;     ///< of this figure's steps to those that the rigs are written for
    std::string mood_;  ///< for parts that have no drawing for a pose's mood
    std::vector<Passage> passages_;
    std::vector<Part> parts_;
};

}  // namespace rudi
