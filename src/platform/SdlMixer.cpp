#include "platform/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "platform/Owned.h"
#include "stage/Debug.h"

namespace rudi {
namespace {

constexpr int kSampleRate = 44100;  // that of the files, which keeps the themes' loops exact
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

int mixVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlMixer::Device {
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects;
    std::array<Voice, kChannels> voices{};
    Owned<Mix_Music, Mix_FreeMusic> theme;
    Voice themeVoice = 0;
    std::set<std::string, std::less<>> failed;

    std::optional<int> channelOf(Voice voice) const {
        const auto* const found = std::find(voices.begin(), voices.end(), voice);
        return voice == 0 || found == voices.end() ? std::nullopt
                                                   : std::optional(static_cast<int>(found - voices.begin()));
    }
    bool isTheme(Voice voice) const { return theme && voice == themeVoice; }
    void fail(std::string_view path) {
        if (failed.emplace(path).second) debugLine("cannot play " + std::string(path) + ": " + Mix_GetError());
    }
};

SdlMixer::SdlMixer(std::filesystem::path assets) : assets_(std::move(assets)), audio_(SDL_INIT_AUDIO) {
    if (!audio_.started() || Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) != 0) {
        debugLine(std::string("no sound device: ") + SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    device_ = std::make_unique<Device>();
}

SdlMixer::~SdlMixer() {
    if (!device_) return;
    device_.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

Mixer::Voice SdlMixer::playEffect(std::string_view path, double volume) {
    const Voice voice = ++lastVoice_;
    if (!device_) return voice;
    auto effect = device_->effects.find(path);
    if (effect == device_->effects.end()) {
        effect = device_->effects.emplace(path, Mix_LoadWAV((assets_ / path).c_str())).first;
        if (!effect->second) device_->fail(path);
    }
    const int channel = Mix_GroupAvailable(-1);
    if (!effect->second || channel < 0) return voice;
    Mix_Volume(channel, mixVolume(volume));
    Mix_PlayChannel(channel, effect->second.get(), 0);
    device_->voices.at(static_cast<std::size_t>(channel)) = voice;
    return voice;
}

Mixer::Voice SdlMixer::playTheme(std::string_view path, double volume) {
    const Voice voice = ++lastVoice_;
    if (!device_) return voice;
    device_->theme.reset(Mix_LoadMUS((assets_ / path).c_str()));
    device_->themeVoice = voice;
    Mix_VolumeMusic(mixVolume(volume));
    if (!device_->theme || Mix_PlayMusic(device_->theme.get(), -1) != 0) device_->fail(path);
    return voice;
}

void SdlMixer::setVolume(Voice voice, double volume) {
    if (!device_) return;
    if (device_->isTheme(voice)) Mix_VolumeMusic(mixVolume(volume));
    if (const auto channel = device_->channelOf(voice)) Mix_Volume(*channel, mixVolume(volume));
}

void SdlMixer::stop(Voice voice) {
    if (!device_) return;
    if (device_->isTheme(voice)) device_->theme.reset();
    if (const auto channel = device_->channelOf(voice)) Mix_HaltChannel(*channel);
}

bool SdlMixer::playing(Voice voice) const {
    if (!device_) return false;
    if (device_->isTheme(voice)) return Mix_PlayingMusic() != 0;
    const auto channel = device_->channelOf(voice);
    return channel && Mix_Playing(*channel) != 0;
}

}  // namespace rudi
