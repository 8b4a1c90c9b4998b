/*
 * Gives the bestiary tables a short notation in which amounts read like formulas of the monster's
 * level. The expressions do not compute a statistic; they build ByLevel values, and the level is
 * put in later by ByLevel::at.
 */
#pragma once

#include <span>
#include <string_view>

#include "records/Mob/Bestiary.h"

/// The bestiary's tables and the shorthand they are written in.
namespace rudi::bestiary_tables {

std::span<const MobRow> regularMonsters();
std::span<const MobRow> storyBosses();
std::span<const MobRow> lateBosses();

using enum MobBehavior;
using AddedEffect::bleed, AddedEffect::burn, AddedEffect::poison;
using Element::air, Element::dark, Element::earth, Element::fire, Element::light, Element::water;

// Set field by field because the constructor of ByLevel takes only the fixed part, which stays 0
// here.
constexpr ByLevel timesLevel(double factor) {
    ByLevel amount;
    amount.perLevel = factor;
    return amount;
}

/// The monster's level, as in `75 * L` and `rounded(L / 3)`.
inline constexpr struct Level {
    constexpr operator ByLevel() const { return timesLevel(1); }
    friend constexpr ByLevel operator*(double factor, Level) { return timesLevel(factor); }
    // Stores the reciprocal as the factor, so the divisor must not be 0.
    friend constexpr ByLevel operator/(Level, double divisor) { return timesLevel(1 / divisor); }
} L;

// Only marks the amount. Rounding waits for the level: rounded(L / 3) at level 10 is 3.33, then 3.
constexpr ByLevel rounded(ByLevel amount) {
    amount.whole = true;
    return amount;
}

// Works on a copy, so one special can serve as the base for several variants.
constexpr MobSpecial inflicting(MobSpecial special, AddedEffect effect, unsigned turns, double power) {
    special.addedEffect = effect;
    special.addedEffectDuration = turns;
    special.addedEffectPower = power;
    return special;
}

inline constexpr std::string_view kBlade = "SFX/SwordEffect3.mp3";
inline constexpr std::string_view kDarkness = "SFX/SFXdarknessNewV02.mp3";
inline constexpr std::string_view kExplosion = "SFX/Explosion1.mp3";
inline constexpr std::string_view kGrowl = "SFX/MonsterGrowl1.mp3";
inline constexpr std::string_view kHiss = "SFX/MonsterHiss1.mp3";
inline constexpr std::string_view kPunch = "SFX/Punch1.mp3";
inline constexpr std::string_view kSpell = "SFX/MagicSpell1.mp3";
inline constexpr std::string_view kSplatter = "SFX/BloodSplatter1.mp3";

// The order is attack, hit, death, special; the constants are named after the first and last.
inline constexpr MobSounds kPunchSword = {kPunch, kSplatter, kSplatter, kBlade};
inline constexpr MobSounds kPunchSpell = {kPunch, kSplatter, kSplatter, kSpell};
inline constexpr MobSounds kBladeSword = {kBlade, kSplatter, kSplatter, kBlade};
inline constexpr MobSounds kBladeSpell = {kBlade, kSplatter, kSplatter, kSpell};
inline constexpr MobSounds kBladeGrowl = {kBlade, kSplatter, kSplatter, kGrowl};
inline constexpr MobSounds kBladeHiss = {kBlade, kSplatter, kSplatter, kHiss};

}  // namespace rudi::bestiary_tables
