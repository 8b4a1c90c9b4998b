#pragma once

#include <array>
#include <cstddef>

#include "stage/SoundChannel.h"

namespace rudi::combat {

inline constexpr const char* kCombatMusicNormal = "Themes/Qeltheme4.mp3";
inline constexpr const char* kCombatMusicBoss = "Themes/Qeltheme5.mp3";
inline constexpr const char* kClickSound = "SFX/ButtonClickRev.mp3";
inline constexpr const char* kYouLoseSound = "SFX/FightLoseRev.mp3";
inline constexpr const char* kYouWinSound = "SFX/VictoryMusic.mp3";
inline constexpr const char* kChargeSound = "SFX/FieryPowerUp.mp3";
inline constexpr const char* kSuperComboGoSound = "SFX/SuperPowerUp.mp3";
inline constexpr const char* kPerfectSwingSound = "SFX/Explosion4.mp3";
inline constexpr const char* kLevelUpSound = "SFX/MagicSpell4.mp3";

/// The battle screen's five channels. Every volume is scaled by the master volume, so a muted game stays silent.
class BattleSounds {
public:
    /// Follows `masterVolume`, which must outlive it.
    BattleSounds(Mixer& mixer, const double& masterVolume);

    /// Taps, tunes, and whatever the acting combatant does.
    SoundChannel& action() { return effects_[0]; }
    /// The cries of those who are struck: one channel for each slot, of which a single target takes the first.
    SoundChannel& voice(std::size_t slot = 0) { return effects_[1 + slot]; }

    void click() { action().play(kClickSound); }

    void startBattle(bool bossFight);
    void playVictory();
    /// After the victory tune, which is played more softly than the effects.
    void restoreEffectVolume();
    void playDefeat();
    /// Gives the effects the music's volume too, until the next battle.
    void UpdateMusicVolume();

private:
    void stopAll();

    const double& masterVolume_;
    SoundChannel music_;
    std::array<SoundChannel, 4> effects_;
};

}  // namespace rudi::combat
