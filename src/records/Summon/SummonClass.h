#pragma once

#include <array>
#include <string>

#include "records/Character/CharacterClass.h"
#include "records/Skill/SkillClass.h"

namespace rudi {

/// How often a summoned creature acts before it leaves.
inline constexpr unsigned kSummonActions = 4;

/// The one summoned ally of a battle. The battle screen shows its entrance, actions and exit.
struct SummonClass {
    std::string summonName;
    SummonType summonType = SummonType::none;
    std::string summonMC;                   ///< class name of the creature's clip
    Element summonElement = Element::none;  ///< replaces the element of both spells
    std::array<const SpellClass*, 2> summonSpell{};
    double summonPower = 0;
    unsigned summonCount = 0;  ///< actions left; zero means that no creature is present

    /// Becomes the creature of a summon skill, with all its actions. Its power is taken from the summoner now and does
    /// not follow later changes; a supporting creature uses no power and leaves it as it was.
    void setSummonStats(const SkillClass& skill, const CharacterClass& summoner);
};

}  // namespace rudi
