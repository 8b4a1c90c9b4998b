#pragma once

#include <array>
#include <cstddef>
#include <string>

// The closed sets of words that heroes, monsters, spells and skills have in common.

namespace rudi {

enum class Element { none, fire, water, air, earth, light, dark };

/// What an action does besides its damage or healing. Only skills carry those from `randomHits` on.
enum class AddedEffect {
    none,
    burn,        ///< damage over time
    bleed,       ///< damage over time
    poison,      ///< damage over time
    stun,        ///< the target loses its waiting turns
    cleanse,     ///< ends damage over time
    boost,       ///< raises the power level
    focus,       ///< raises the mind level
    randomHits,  ///< after any hit, the rest of the series may be dropped
    turbo,       ///< boost and focus at once
    lifeSteal,   ///< the user regains a share of the damage
    refund,      ///< the user may get a charge point back
    selfBleed,   ///< the user starts bleeding
};

constexpr bool isDamageOverTime(AddedEffect effect) {
    return effect == AddedEffect::burn || effect == AddedEffect::bleed || effect == AddedEffect::poison;
}

/// Positions in a `Materials`.
enum class Material { bone, slime, metal, pelt, essence };
inline constexpr std::size_t kMaterialCount = 5;

/// A stock, a price or a reward: one count for each material, in the order of `Material`.
using Materials = std::array<unsigned, kMaterialCount>;

/// The word as it is spelt above, which is also the frame label that shows it.
std::string nameOf(Element element);
std::string nameOf(AddedEffect effect);
std::string nameOf(Material material);

}  // namespace rudi
