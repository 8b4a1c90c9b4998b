#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "stage/Geometry.h"

namespace rudi {

class Clip;

enum class Key { back, other };

/// Plays sound files, named by their paths under the assets folder.
class Mixer {
public:
    using Voice = std::uint64_t;  ///< one playing of a sound; never 0

    virtual ~Mixer() = default;
    virtual Voice playEffect(std::string_view path, double volume) = 0;
    /// Streams a theme and loops it without end. It takes the place of any theme still playing.
    virtual Voice playTheme(std::string_view path, double volume) = 0;
    /// Both do nothing for a voice that has ended.
    virtual void setVolume(Voice voice, double volume) = 0;
    virtual void stop(Voice voice) = 0;
};

/// Named texts that outlast the run.
class Storage {
public:
    virtual ~Storage() = default;
    /// Nothing if there is no such text; an empty text if there is one that cannot be read.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// Replaces the text in one step and says whether that worked. If not, the old text stays.
    virtual bool replace(const std::string& name, const std::string& text) = 0;
};

/// Makes the pictures of what the game is about to show while it goes on, so that the frame that shows it need not wait
/// for them. It may also do nothing.
class Foresight {
public:
    virtual ~Foresight() = default;
    /// `clip` will soon be shown, placed on the stage as it is now. It is looked at during the call only, but the game
    /// keeps it, or another clip of its class, alive until it is shown, so that the pictures made are of its drawings.
    virtual void foresee(const Clip& clip) = 0;
};

/// Finds how far a piece of SVG reaches.
class DrawingMeasurer {
public:
    virtual ~DrawingMeasurer() = default;
    /// Throws `std::runtime_error` if the elements are not valid SVG.
    virtual Rect measure(const std::string& svgElements) const = 0;
};

}  // namespace rudi
