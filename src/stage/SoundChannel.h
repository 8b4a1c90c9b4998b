#pragma once

#include <string_view>

#include "stage/Devices.h"

namespace rudi {

/// A volume and the sound last started at it. Starting a sound does not cut off earlier ones; a new volume changes
/// the sound held and all later ones; stopping stops only the sound held.
class SoundChannel {
public:
    explicit SoundChannel(Mixer& mixer, double volume = 1) : mixer_(mixer), volume_(volume) {}

    /// An empty path is no sound.
    void play(std::string_view path) {
        if (!path.empty()) voice_ = mixer_.playEffect(path, volume_);
    }
    void loop(std::string_view path) { voice_ = mixer_.playTheme(path, volume_); }
    void stop() { mixer_.stop(voice_); }
    void setVolume(double volume) {
        volume_ = volume;
        mixer_.setVolume(voice_, volume);
    }
    double volume() const { return volume_; }

private:
    Mixer& mixer_;
    double volume_;
    Mixer::Voice voice_ = 0;
};

}  // namespace rudi
