/*
 * Drives one music channel and four effect channels from a master volume held by reference. That
 * volume is read when a channel is set, so a change to it is heard after the next call that sets
 * volumes.
 */
#include "screens/Combat/Scene/BattleSounds.h"

namespace rudi::combat {
namespace {

constexpr double kMusicVolume = 0.1;
constexpr double kEffectVolume = 0.2;
constexpr double kVictoryVolume = 0.05;

}  // namespace

BattleSounds::BattleSounds(Mixer& mixer, const double& masterVolume)
    : masterVolume_(masterVolume),
      music_(mixer),
      effects_{SoundChannel(mixer), SoundChannel(mixer), SoundChannel(mixer), SoundChannel(mixer)} {}

void BattleSounds::startBattle(bool bossFight) {
    // This also drops the effect channels to the music's volume, so the loop below must come after
    // it to raise them again.
    UpdateMusicVolume();
    music_.loop(bossFight ? kCombatMusicBoss : kCombatMusicNormal);
    for (SoundChannel& channel : effects_) channel.setVolume(kEffectVolume * masterVolume_);
}

void BattleSounds::playVictory() {
    stopAll();
    // The quieter level stays on the action channel until `restoreEffectVolume` or another volume
    // call replaces it; the voices keep theirs.
    action().setVolume(kVictoryVolume * masterVolume_);
    action().play(kYouWinSound);
}

void BattleSounds::restoreEffectVolume() {
    action().setVolume(kEffectVolume * masterVolume_);
}

void BattleSounds::playDefeat() {
    stopAll();
    action().play(kYouLoseSound);
}

void BattleSounds::UpdateMusicVolume() {
    music_.setVolume(kMusicVolume * masterVolume_);
    for (SoundChannel& channel : effects_) channel.setVolume(kMusicVolume * masterVolume_);
}

void BattleSounds::stopAll() {
    music_.stop();
    for (SoundChannel& channel : effects_) channel.stop();
}

}  // namespace rudi::combat
