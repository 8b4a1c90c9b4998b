/*
 * Plays sound effects on SDL_mixer's channels and one looping theme on its music stream. Each play
 * call hands out a new voice number, even when nothing sounds, and later calls look that number up
 * among the channels and the theme, ignoring one they do not find. Decoded effects stay cached as
 * long as the device is open, while a new theme replaces the one before. Without a device
 * `device_` stays null and the calls return early.
 */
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
constexpr std::string_view kEffectsFolder = "SFX";
constexpr std::uintmax_t kLongEffectBytes = 64'000;  // decoding more than this takes most of a frame

int mixVolume(double volume) {
    // Volumes outside the range are clamped first: 0.5 gives 64 of SDL_mixer's 128, and 1.5 gives
    // 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlMixer::Device {
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects;
    // The voice last started on each channel, 0 for none. An entry outlasts its sound until the
    // channel is used again.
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
    /// Decoded when first asked for; null if the file is missing or damaged.
    Mix_Chunk* effect(const std::filesystem::path& assets, std::string_view path) {
        auto found = effects.find(path);
        if (found == effects.end()) {
            // Closed here, because SDL_mixer leaves a damaged file open.
            const Owned<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile((assets / path).c_str(), "rb"));
            // A failed load is stored as null too, so the file is not tried again.
            found = effects.emplace(path, file ? Mix_LoadWAV_RW(file.get(), 0) : nullptr).first;
            if (!found->second) fail(path);
        }
        return found->second.get();
    }
    void decodeLongEffects(const std::filesystem::path& assets) {
        std::error_code error;
        for (const auto& file : std::filesystem::directory_iterator(assets / kEffectsFolder, error)) {
            // The key, folder included, has to match the path an effect is asked for by, or the
            // file would be decoded a second time.
            if (file.file_size(error) > kLongEffectBytes && !error)
                effect(assets, (kEffectsFolder / file.path().filename()).generic_string());
        }
    }
};

SdlMixer::SdlMixer(std::filesystem::path assets) : assets_(std::move(assets)), audio_(SDL_INIT_AUDIO) {
    if (!audio_.started() || Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) != 0) {
        debugLine(std::string("no sound device: ") + SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    device_ = std::make_unique<Device>();
    device_->decodeLongEffects(assets_);
}

SdlMixer::~SdlMixer() {
    if (!device_) return;
    // Chunks and music must be freed while the mixer is still open. `audio_` is destroyed only
    // after this body has run.
    device_.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

Mixer::Voice SdlMixer::playEffect(std::string_view path, double volume) {
    const Voice voice = ++lastVoice_;
    if (!device_) return voice;
    Mix_Chunk* const effect = device_->effect(assets_, path);
    // With all 32 channels busy this gives -1, and the new effect is dropped rather than cutting
    // another off.
    const int channel = Mix_GroupAvailable(-1);
    if (!effect || channel < 0) return voice;
    Mix_Volume(channel, mixVolume(volume));
    Mix_PlayChannel(channel, effect, 0);
    device_->voices.at(static_cast<std::size_t>(channel)) = voice;
    return voice;
}

Mixer::Voice SdlMixer::playTheme(std::string_view path, double volume) {
    const Voice voice = ++lastVoice_;
    if (!device_) return voice;
    // A failed load leaves the theme null, so `isTheme` is false for this voice and later calls
    // pass it over.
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
