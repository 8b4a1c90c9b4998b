#pragma once

/// The cast sounds that spells, skills and monsters share.
namespace rudi::sfx {

inline constexpr const char* slashSFX1 = "SFX/SwordEffect3.mp3";
inline constexpr const char* bloodSFX1 = "SFX/BloodSplatter1.mp3";
inline constexpr const char* airSFX1 = "SFX/FireWhoosh2.mp3";
inline constexpr const char* fireSFX1 = "SFX/FireWhoosh1.mp3";
inline constexpr const char* exploderSFX1 = "SFX/Explosion1.mp3";
inline constexpr const char* mendSFX1 = "SFX/MagicSpell1.mp3";
inline constexpr const char* shockSFX1 = "SFX/Explosion4.mp3";
inline constexpr const char* baneSFX1 = "SFX/MagicSpell4.mp3";
inline constexpr const char* shineSFX1 = "SFX/MagicSpellLong3.mp3";
inline constexpr const char* stoneSFX1 = "SFX/MetalThump.mp3";
inline constexpr const char* waterSFX1 = "SFX/FireWhoosh3.mp3";
inline constexpr const char* darknessSFX1 = "SFX/SFXdarknessNewV02.mp3";
// These two are crossed on purpose: "jolt" rumbles and "glacialTomb" crackles.
inline constexpr const char* staticSFX1 = "SFX/SFXshakeV02.mp3";
inline constexpr const char* shakeSFX1 = "SFX/SFXstaticyShockV02.mp3";

}  // namespace rudi::sfx
