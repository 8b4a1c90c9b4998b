#pragma once

#include <cstddef>
#include <string_view>

#include "records/Character/CharacterClass.h"
#include "records/Mob/MobClass.h"
#include "stage/Clip.h"

namespace rudi::combat {

struct Stats {
    double pow = 0;
    double mind = 0;
    double def = 0;
    double res = 0;  ///< clarity
};

/// What blunts or sharpens the damage that a combatant takes. A hero has none of it.
struct Wards {
    double physicalResist = 0;
    double magicResist = 0;
    Element weakness = Element::none;
    Element strength = Element::none;
    Element immunity = Element::none;
};

/// A boost or a focus. Its timer counts the turns of all combatants together.
struct Buff {
    double level = 0;
    int timer = 0;
};

/// A burn, bleed or poison, which ticks before every turn, whoever takes it. Without ticks left it has no type.
struct DamageOverTime {
    AddedEffect type = AddedEffect::none;
    double damage = 0;
    unsigned timer = 0;
};

/// The added effect that a hit carries, once any roll for it is made.
struct Infliction {
    AddedEffect effect = AddedEffect::none;
    unsigned duration = 0;
    double power = 0;

    bool operator==(const Infliction&) const = default;
};

/// A hero or a foe, for the length of one battle.
struct Combatant {
    CharacterClass* hero = nullptr;  ///< exactly one of the two records is set
    MobClass* mob = nullptr;
    std::size_t slot = 0;  ///< its place on its own side
    Point home;
    ClipPtr clip;  ///< set once the battle is shown; the rules never touch it

    Stats stats;  ///< without buffs
    Wards wards;
    double startinghp = 0;  ///< the most that it can have
    int turnLength = 0;     ///< ticks of the time line from one of its turns to the next
    double tweenSpd = 0;    ///< seconds of a leap
    double perfectSwingChance = 0;
    double perfectSwingDmg = 0;
    std::string_view attackSound;
    std::string_view hitSound;

    bool standing = true;
    double hp = 0;  ///< may fall below 0; a fallen foe that is healed stays fallen
    int turnCounter = 0;
    bool ready = false;  ///< its counter has run out and its turn has not been served yet
    Buff boost;
    Buff focus;
    DamageOverTime dot;
    double aggro = 0;  ///< the foes aim at the hero who has most
    bool counterStance = false;

    /// Raises the hit points, at most to `startinghp`.
    void heal(double amount);
};

Combatant makeHero(CharacterClass& record, std::size_t slot, Point home);
Combatant makeFoe(MobClass& record, std::size_t slot, Point home);

/// What a combatant acts with for one turn. Buffs gained during the turn count from the next.
struct Turn {
    Combatant& actor;
    Stats stats;
    unsigned chargeBonusCount = 0;  ///< what the job's bonus gives if its event comes up in this turn
};

}  // namespace rudi::combat
