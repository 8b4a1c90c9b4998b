#pragma once

#include <string_view>
#include <vector>

namespace rudi {

/// The frame scripts of battle clips, with the letters that stand for them in a shape.
enum class ClipScript {
    play,         ///< P
    stop,         ///< S
    rest,         ///< I: plays from "idleStart"
    restAndStop,  ///< IS: stops at "idleStart"
    fall,         ///< D: plays from "deadStart"
    reset,        ///< R: plays from "getResetStart"
    bloodRight,   ///< B+
    bloodLeft,    ///< B-
};

/// The order of things on a battle clip's timeline.
struct TimelineLayout {
    /// The scripts' letters, in order. "I:46" fixes a script's frame; the others follow from the segments' lengths.
    std::string_view shape;
    /// One word for each script that stops or jumps: the segment that it ends. "-" is a stretch that nothing plays,
    /// and in "hit+idle" the first segment runs on into the second.
    std::string_view segments;
};

/// The frames over which a motion is stretched.
struct MotionSpan {
    std::string_view motion;
    int first = 0;
    int beat = 0;  ///< where the blow lands
    int last = 0;

    /// A motion's time runs from 0 to 100, and 50 is its beat.
    int frameAt(double time) const;
};

struct BattleTimeline {
    struct Label {
        std::string_view name;
        int frame = 0;
    };
    struct Script {
        ClipScript kind = ClipScript::stop;
        int frame = 0;
    };

    int frames = 0;
    std::vector<Label> labels;
    std::vector<Script> scripts;
    std::vector<MotionSpan> spans;
};

/// Gives every script, label and cue its frame. Throws `std::invalid_argument` if the layout does not hold together.
BattleTimeline layOut(const TimelineLayout& layout);

/// The span of a battle motion at its usual pace, from frame `first`. Its `motion` is empty for any other name.
MotionSpan usualSpan(std::string_view motion, int first);

}  // namespace rudi
