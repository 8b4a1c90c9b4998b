#pragma once

#include <span>
#include <string>
#include <string_view>

#include "records/GeneralClasses/Vocabulary.h"

namespace rudi {

/// Whom a hero's cast reaches. Monsters and summons aim by their own rules.
enum class SpellKind { healOne, hitOne, hitAll, healAll };

/// A spell. Spells never change, so books, summons and monsters all point into the one table of `allSpells`.
struct SpellClass {
    std::string spellName;
    SpellKind SpellType = SpellKind::healOne;
    double SpellPower = 0;  ///< multiplies the caster's mind for a hit, the caster's clarity for a heal
    Element SpellElement = Element::none;
    AddedEffect SpellAddedEffect = AddedEffect::none;
    unsigned SpellAddedEffectDuration = 0;  ///< turns
    double SpellAddedEffectChance = 0;      ///< the effect comes when a draw from [0, 1) is at most this
    double SpellAddedEffectPower = 0;
    std::string SpellSound;   ///< path of the cast sound
    std::string SpellButton;  ///< instance name of its card in the menus
    std::string SpellEffect;  ///< class name of the effect clip
};

/// The 37 spells.
std::span<const SpellClass> allSpells();

/// The spell with that `spellName`. Throws `std::out_of_range` if there is none.
const SpellClass& spellNamed(std::string_view spellName);

}  // namespace rudi
