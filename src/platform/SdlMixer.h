#pragma once

#include <filesystem>
#include <memory>

#include "platform/SdlSubsystem.h"
#include "stage/Devices.h"

namespace rudi {

/// Plays through the sound device. Without one, or for a file that is missing or damaged, it writes one debug line
/// and stays silent.
class SdlMixer final : public Mixer {
public:
    explicit SdlMixer(std::filesystem::path assets);
    ~SdlMixer() override;

    Voice playEffect(std::string_view path, double volume) override;
    Voice playTheme(std::string_view path, double volume) override;
    void setVolume(Voice voice, double volume) override;
    void stop(Voice voice) override;

    /// Whether the voice can still be heard, or would be but for its volume.
    bool playing(Voice voice) const;

private:
    struct Device;

    std::filesystem::path assets_;
    SdlSubsystem audio_;
    std::unique_ptr<Device> device_;  ///< null without a sound device
    Voice lastVoice_ = 0;
};

}  // namespace rudi
