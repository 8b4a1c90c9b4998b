/*
 * Turns a monster's type, genus and level into the numbers it fights with. `setMobStats` starts
 * from a blank row, copies the bestiary's row over it, lets the genus change that copy, and then
 * fills the monster from the result. The genus has to be merged first, because the kit, the
 * statistics and the rewards read nothing but the merged row. `mobLevel` must be set before the
 * call, since it picks the level band and scales nearly every formula. As the row is built afresh
 * on each call, repeated calls don't pile up bonuses.
 */
#include "records/Mob/MobClass.h"

#include "records/Mob/Bestiary.h"
#include "stage/Numbers.h"
#include "stage/Random.h"

namespace rudi {
namespace {

/// From its level on, a band makes monsters sturdier and worth more. All but `fromLevel` are per level.
struct LevelBand {
    double fromLevel;
    double hp;
    double guard;
    // When set, the guard bonus is rounded before it is added. The band from level 20 leaves it
    // unrounded, so at level 21 it adds 10.5 and defence and resistance end in a half.
    bool wholeGuard;
    double xp;
    // Multiplied by `bossMod` as well as by the level, so a monster whose `bossMod` is 0 gets
    // nothing from it.
    double bossXP;
    double cash;
};

// clang-format off
constexpr LevelBand kBands[] = {
    // from hp guard  whole  xp   boss  cash
    {  40,  6, 1,     true,  15,  20,   6},
    {  30,  4, 0.75,  true,  10,  15,   4},
    {  20,  2, 0.5,   false, 6,   12.5, 2},
    {   0,  0, 0,     true,  3.9, 10,   0},
};
// clang-format on

const LevelBand& bandOf(double level) {
    // The bands stand from the highest start to the lowest, so the first one that the level
    // reaches is the right one: level 35 passes the band of 40 and stops at 30. The last band
    // starts at 0, which ends the scan for any level and keeps it inside the array.
    const LevelBand* band = kBands;
    while (band->fromLevel > 0 && level < band->fromLevel) ++band;
    return *band;
}

// Either swaps the base amount for the genus's own or adds the two. The sum is worked out at this
// level and stored as a plain number, so the merged row is good for this one level only.
void changeBase(ByLevel& base, const BaseChange& change, double level) {
    base = change.replaces ? change.amount : ByLevel(base.at(level) + change.amount.at(level));
}

void applyGenus(MobRow& row, const GenusTemplate& genus, double level) {
    // Unlike the spells below, the behaviour is replaced without a test, even where the row has
    // one of its own.
    row.behavior = genus.behavior;
    if (!genus.spell1.empty()) row.spell1 = genus.spell1;
    if (!genus.spell2.empty()) row.spell2 = genus.spell2;
    // A value that the genus leaves out keeps the row's, while a given 0 still counts as a value
    // and overrides it.
    row.counter = genus.counter.value_or(row.counter);
    row.guard = {genus.magic.value_or(row.guard.magic), genus.physical.value_or(row.guard.physical)};

    changeBase(row.base.speed, genus.base.speed, level);
    changeBase(row.base.hp, genus.base.hp, level);
    changeBase(row.base.pow, genus.base.pow, level);
    changeBase(row.base.mind, genus.base.mind, level);
    changeBase(row.base.def, genus.base.def, level);
    changeBase(row.base.res, genus.base.res, level);

    const GenusExtras& extras = genus.extras;
    row.elements = extras.elements.value_or(row.elements);
    row.bossMod = extras.bossMod.value_or(row.bossMod);
    row.reward.cash = extras.cash.value_or(row.reward.cash);
    // Quicksilver is added to the row's, whereas cash above and materials below replace it.
    row.reward.quicksilver += extras.extraQuicksilver;
    if (extras.eachMaterial) row.reward.mats.fill(*extras.eachMaterial);
    // Changes just the clip and its size; the first special keeps its multiplier and added effect.
    if (extras.mends) {
        row.special1.MC = "MEmend";
        row.special1.scale = 0.5;
    }
    if (extras.plainSpecials) row.special1.Mod = row.special2.Mod = 1;
}

// Catches the empty name before the lookup, so an unused spell slot becomes null. The monster
// points at the shared spell and doesn't own it.
const SpellClass* spellOrNone(std::string_view name) {
    return name.empty() ? nullptr : &spellNamed(name);
}

void takeKit(MobClass& mob, const MobRow& row) {
    if (row.behavior != MobBehavior::none) mob.mobBehavior = row.behavior;
    mob.mobTweenSpeed = row.tween;
    mob.counterChance = row.counter;
    mob.perfectSwingChance = row.swing.chance;
    mob.perfectSwingDmg = row.swing.damage;
    mob.doubleTurn = row.doubleTurn;
    mob.mobSpell = {spellOrNone(row.spell1), spellOrNone(row.spell2)};
    mob.mobSpecial = {row.special1, row.special2};

    mob.weak = row.elements.weak;
    mob.strong = row.elements.strong;
    mob.immune = row.elements.immune;
    mob.magicResistance = row.guard.magic;
    mob.physicalResistance = row.guard.physical;

    mob.hasCutscene = row.cutscene;
    mob.hasPortrait = row.portrait;
    mob.hasScale = row.scale;
    mob.hasDragon = row.dragon;
}

void takeSounds(MobClass& mob, const MobSounds& sounds) {
    mob.attackSound = sounds.attack;
    mob.hitSound = sounds.hit;
    mob.deathSound = sounds.death;
    mob.specialSound = sounds.special;
}

void deriveStatistics(MobClass& mob, const MobRow& row, double draw) {
    const double level = mob.mobLevel;
    const double boss = row.bossMod;
    const MobBase& base = row.base;
    const LevelBand& band = bandOf(level);
    const double bandGuard = band.wholeGuard ? roundHalfUp(band.guard * level) : band.guard * level;

    // The two parts are rounded separately. At level 30 with no `bossMod` and no base, the first
    // gives 210 + 5 plus the draw times 30, and the band adds 4 * 30 = 120.
    mob.mobHP = roundHalfUp(7 * level + 50 * level * boss + base.hp.at(level) + 100 * boss + draw * level + 5) +
                roundHalfUp(band.hp * level);
    mob.mobPow = roundHalfUp(4.5 * level + level * boss + base.pow.at(level) + 12);
    mob.mobDef = roundHalfUp(2 * level + base.def.at(level) + 5) + bandGuard;
    mob.mobMind = roundHalfUp(3.8 * level + level * boss + base.mind.at(level) + 10);
    mob.mobRes = roundHalfUp(2 * level + base.res.at(level) + 5) + bandGuard;
    mob.mobSpeed = roundHalfUp(0.25 * level + boss + base.speed.at(level) + 10);
    // The time line counts down from 69 less the speed, so the fastest monster still waits 18 ticks.
    if (mob.mobSpeed >= 50) mob.mobSpeed = 51;
}

void deriveRewards(MobClass& mob, const MobRow& row) {
    const double level = mob.mobLevel;
    const double boss = row.bossMod;
    const MobReward& reward = row.reward;
    const LevelBand& band = bandOf(level);

    mob.XPvalue = roundHalfUp(band.xp * level + band.bossXP * level * boss + toUnsigned(reward.xp.at(level)));
    mob.SPvalue = roundHalfUp(1 + 25 * boss + toUnsigned(reward.sp.at(level)));
    mob.cashValue = toUnsigned(toUnsigned(reward.cash.at(level)) + 50 * level * boss) + toUnsigned(band.cash * level);
    mob.quicksilver = reward.quicksilver;
    mob.mobMatsArray = reward.mats;
}

}  // namespace

void MobClass::setMobStats(Random& random) {
    MobRow row;
    if (const MobRow* type = findMobType(mobType)) {
        // A copy, so that the genus can alter it while the table stays as it is.
        row = *type;
        takeSounds(*this, row.sounds);
        // The row's genus wins over one written beforehand, and it must be stored before the
        // lookup below, which reads `mobGenus`.
        if (!row.genus.empty()) mobGenus = row.genus;
    }
    if (const GenusTemplate* genus = findGenus(mobGenus)) applyGenus(row, *genus, mobLevel);

    takeKit(*this, row);
    // One number is drawn on every call, even for a type that isn't found, so the random sequence
    // moves on by the same step each time.
    deriveStatistics(*this, row, random.next());
    deriveRewards(*this, row);
}

}  // namespace rudi
