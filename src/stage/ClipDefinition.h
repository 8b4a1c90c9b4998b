#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stage/Clip.h"
#include "stage/Drawing.h"
#include "stage/Easing.h"

namespace rudi {

/// How one property of a child changes over its parent's frames.
struct Track {
    struct Key {
        double frame = 1;
        double value = 0;
        Ease ease = Ease::linear;  ///< the way into this key
    };

    Property property = Property::x;
    std::vector<Key> keys;  ///< in order, and never none
    bool constant = false;  ///< all keys have one value; many tracks only hold a part still

    /// `hint` is where the last look-up of this track, for the same clip, found the frame; timelines mostly move on by
    /// a frame at a time, so it saves a search.
    double valueAt(double frame, std::size_t& hint) const;
    double valueAt(double frame) const {
        std::size_t hint = 0;
        return valueAt(frame, hint);
    }
};

/// A child as a timeline places it.
struct Placement {
    static constexpr int kForEver = std::numeric_limits<int>::max() / 2;

    std::string name;
    std::shared_ptr<const ClipDefinition> definition;
    Point at;
    Point scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    bool deaf = false;
    Point pivot;
    std::optional<Matrix> copy;  ///< where this one of several copies stands
    std::string follows;

    int first = 1;
    int last = kForEver;
    int delay = 0;  ///< of the tracks
    std::vector<Track> tracks;

    int startFrame = 0;  ///< 0: it starts as any new clip does
    bool startsPlaying = false;
    std::vector<std::pair<std::string, std::string>> show;
    std::vector<std::string> hide;

    bool existsOn(int frame) const { return frame >= first && frame <= last; }
};

struct FrameScript {
    std::optional<bool> play;  ///< play on, or stop
    int jumpTo = 0;
    std::optional<Placement> add;
};

/// What all clips of one description share.
struct ClipDefinition {
    struct Frame {
        std::string label;
        std::shared_ptr<const FrameScript> script;
        int cast = 0;  ///< frames with the same number have the same children
    };

    std::string className;
    std::vector<Frame> frames = std::vector<Frame>(1);
    std::map<std::string, int, std::less<>> labels;
    std::vector<Placement> placements;

    std::shared_ptr<const Drawing> drawing;
    std::shared_ptr<const Scenery> scenery;
    std::optional<Text> text;
    std::optional<Rect> box;
    std::optional<Color> fill;
    std::optional<Rect> crop;
    bool whole = false;

    const Frame& frame(int number) const { return frames[static_cast<std::size_t>(number - 1)]; }
};

}  // namespace rudi
