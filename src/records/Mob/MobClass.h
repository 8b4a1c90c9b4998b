#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/GeneralClasses/Vocabulary.h"
#include "records/Mob/MobBehavior.h"
#include "records/Spell/SpellClass.h"

namespace rudi {

class Random;

/// One of a monster's two special actions.
struct MobSpecial {
    std::string_view MC;  ///< The name of its effect clip; empty when it shows none.
    double scale = 1;     ///< Of that clip.
    double Mod = 1;       ///< Multiplies its damage or healing.
    AddedEffect addedEffect = AddedEffect::none;
    unsigned addedEffectDuration = 0;  ///< In turns.
    double addedEffectPower = 0;
};

/// A monster as the battle fights it. Write the four keys, then call `setMobStats`.
struct MobClass {
    std::string mobType;   ///< Its row of the bestiary, and a boss's name in the defeated list. Empty: no monster.
    std::string mobGenus;  ///< Its fighting style. Most bosses have none.
    double mobLevel = 0;
    std::string mobAnimSet;  ///< The name of its battle clip.

    double mobHP = 0;
    double mobPow = 0;
    double mobDef = 0;
    double mobMind = 0;
    double mobRes = 0;
    double mobSpeed = 0;

    Element weak = Element::none;
    Element strong = Element::none;
    Element immune = Element::none;
    double magicResistance = 0;     ///< The fraction taken off spell damage; a negative one adds damage.
    double physicalResistance = 0;  ///< The same for blows.

    MobBehavior mobBehavior = MobBehavior::none;
    double mobTweenSpeed = 0;  ///< Seconds that its run to a target takes.
    double counterChance = 0;
    double perfectSwingChance = 0;
    double perfectSwingDmg = 0;
    bool doubleTurn = false;  ///< Some bosses switch this in battle; that lasts until the next `setMobStats`.
    std::array<const SpellClass*, 2> mobSpell{};  ///< Null where it has none.
    std::array<MobSpecial, 2> mobSpecial;

    // Paths of sounds.
    std::string_view attackSound;
    std::string_view hitSound;
    std::string_view deathSound;
    std::string_view specialSound;

    double XPvalue = 0;
    double SPvalue = 0;
    std::uint32_t cashValue = 0;
    std::uint32_t quicksilver = 0;
    Materials mobMatsArray{};

    bool hasCutscene = false;  ///< Beating it as a boss plays the floor's cutscene.
    bool hasPortrait = false;  ///< The versus screen announces it as a story boss.
    bool hasScale = false;     ///< As a boss it is shown at full size.
    bool hasDragon = false;    ///< Its escorts stand as a dragon's claws do.

    /// Derives everything else from the type, then the genus, then the level, with one draw for the hit points.
    /// A type or genus that the bestiary lacks adds nothing; behaviour and sounds that nothing gives stay as they were.
    void setMobStats(Random& random);
};

}  // namespace rudi
