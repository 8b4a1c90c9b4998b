/*
 * Turns the lasting records of heroes and foes into the fighters of one battle. The figures are
 * copied, so damage and changed statistics stay in the battle until someone writes them back.
 */
#include "screens/Combat/Rules/Combatant.h"

#include <algorithm>

namespace rudi::combat {
namespace {

constexpr double kSpeedBaseCombat = 69;

/// A member's speed lies between 1 and 50 and a foe's is the bestiary's, so the length is far within an `int`.
int turnLengthAt(double speed) {
    // A faster fighter waits less: speed 50 gives 19 ticks and speed 1 gives 68. Fractions are cut
    // off, so speed 20.5 gives 48.
    return static_cast<int>(kSpeedBaseCombat - speed);
}

}  // namespace

void Combatant::heal(double amount) {
    // Healing starts from the true value even below 0: at -5, a heal of 20 leaves 15.
    hp = std::min(hp + amount, startinghp);
}

// A hero enters with the hit points left from before, while the record's `hp` is the ceiling. The
// counter starts at a full turn length, so nobody begins ready. The starting aggro leaves out
// clarity and counts current hit points, so a wounded hero draws less.
Combatant makeHero(CharacterClass& record, std::size_t slot, Point home) {
    return {.hero = &record,
            .slot = slot,
            .home = home,
            .stats = {record.pow, record.mind, record.def, record.res},
            .startinghp = record.hp,
            .turnLength = turnLengthAt(record.speed),
            .tweenSpd = record.tweenSpeed,
            .perfectSwingChance = record.perfectSwingChance,
            .perfectSwingDmg = record.perfectSwingDmg,
            .attackSound = record.attackSound,
            .hitSound = record.hitSound,
            .hp = record.currentHP,
            .turnCounter = turnLengthAt(record.speed),
            .aggro = record.pow + record.mind + record.def + record.currentHP};
}

// A foe starts at full hit points, brings wards, and keeps the default aggro of 0. The
// initialisers must stay in the order in which `Combatant` declares its fields, or the code does
// not compile.
Combatant makeFoe(MobClass& record, std::size_t slot, Point home) {
    return {.mob = &record,
            .slot = slot,
            .home = home,
            .stats = {record.mobPow, record.mobMind, record.mobDef, record.mobRes},
            .wards = {record.physicalResistance, record.magicResistance, record.weak, record.strong, record.immune},
            .startinghp = record.mobHP,
            .turnLength = turnLengthAt(record.mobSpeed),
            .tweenSpd = record.mobTweenSpeed,
            .perfectSwingChance = record.perfectSwingChance,
            .perfectSwingDmg = record.perfectSwingDmg,
            .attackSound = record.attackSound,
            .hitSound = record.hitSound,
            .hp = record.mobHP,
            .turnCounter = turnLengthAt(record.mobSpeed)};
}

}  // namespace rudi::combat
