/*
 * Names the sound effect files that scenes such as encounters pass to Field::sound; being inline,
 * each constant is one object shared by all the source files that include it.
 */
#pragma once

#include <string_view>

namespace rudi::field_sounds {

inline constexpr std::string_view kChest = "SFX/DoorOpen2.mp3";
inline constexpr std::string_view kDoor = "SFX/DoorOpen1.mp3";
inline constexpr std::string_view kFightStart = "SFX/FightStartRev2.mp3";
inline constexpr std::string_view kClick = "SFX/ButtonClickRev.mp3";
inline constexpr std::string_view kMagic = "SFX/MagicSpellLong1.mp3";
inline constexpr std::string_view kCash = "SFX/CashMachine.mp3";
inline constexpr std::string_view kBoss = "SFX/SFXdarknessNewV02.mp3";
inline constexpr std::string_view kGrowl = "SFX/MonsterGrowl1.mp3";

}  // namespace rudi::field_sounds
