/*
 * Builds the spell table on first use and hands it out either whole, as a read-only span, or one
 * row at a time, found by name. `spellNamed` searches through `allSpells`, so both paths lead to
 * the same objects, and a pointer taken through one compares equal to a pointer to that spell
 * taken through the other. Nothing here casts a spell: a row holds only the numbers, the sound
 * path and the clip names that other code reads.
 */
#include "records/Spell/SpellClass.h"

#include "records/GeneralClasses/Lookup.h"
#include "records/Spell/SpellSounds.h"

namespace rudi {

// The table is a function-local static, so it is built once, on the first call, even if that call
// comes from another static initializer. The span only views it, and rows never move, so pointers
// to them stay good until the program shuts down. Rows are filled by position, in the order of the
// fields in `SpellClass`. The compiler won't notice if chance and share, or two of the three
// closing strings, change places. For example, "natura" reads 6, 1, 0.15: six turns, chance 1,
// effect power 0.15.
std::span<const SpellClass> allSpells() {
    using enum SpellKind;
    using namespace sfx;
    using enum Element;
    using AddedEffect::bleed, AddedEffect::burn, AddedEffect::cleanse, AddedEffect::poison, AddedEffect::stun;
    // `Element` and `AddedEffect` both have a `none`. The enumerators of `Element` are brought in
    // wholesale, so those of `AddedEffect` are named one by one, and its `none` gets this alias.
    // Importing it as well would put two meanings of `none` in one scope. A new kind of added
    // effect must join the using-declaration above before a row can name it unqualified.
    constexpr auto noEffect = AddedEffect::none;

    // clang-format off
    static const SpellClass kSpells[] = {
      // name            kind     power element effect    turns chance share sound         button                     effect clip
        {"scorch",       hitOne,  1,    fire,   burn,     5,    0.5,   0.5,  fireSFX1,     "ScorchSpellButton",       "MEscorch"},
        {"ignite",       hitOne,  0.75, fire,   burn,     10,   1,     0.75, fireSFX1,     "IgniteSpellButton",       "MEignite"},
        {"fireBlast",    hitOne,  1.25, fire,   burn,     3,    1,     0.15, fireSFX1,     "FireblastSpellButton",    "MEfireBlast"},
        {"fireBall",     hitAll,  1.15, fire,   burn,     5,    0.5,   0.25, fireSFX1,     "FireBallSpellButton",     "MEfireball"},
        {"gale",         hitOne,  1.15, air,    noEffect, 0,    0,     0,    airSFX1,      "GaleSpellButton",         "MEgale"},
        {"windTorch",    hitOne,  1.25, air,    burn,     5,    0.5,   0.5,  fireSFX1,     "WindTorchSpellButton",    "MEwindTorch"},
        {"stone",        hitOne,  1.15, earth,  noEffect, 0,    0,     0,    stoneSFX1,    "StoneSpellButton",        "MEstone"},
        {"ironFist",     hitAll,  1.05, earth,  noEffect, 0,    0,     0,    stoneSFX1,    "IronFistSpellButton",     "MEironFist"},
        {"fracture",     hitAll,  1.22, earth,  noEffect, 0,    0,     0,    stoneSFX1,    "FractureSpellButton",     "MEfracture"},
        {"colossus",     hitAll,  1.35, earth,  noEffect, 0,    0,     0,    stoneSFX1,    "ColossusSpellButton",     "MEcolossus"},
        {"bloom",        healOne, 1.75, earth,  noEffect, 0,    0,     0,    mendSFX1,     "RegenerateSpellButton",   "MEbloom"},
        {"blossom",      healOne, 2.1,  earth,  noEffect, 0,    0,     0,    mendSFX1,     "BlossomSpellButton",      "MEblossom"},
        {"natura",       hitOne,  1.35, earth,  poison,   6,    1,     0.15, shineSFX1,    "NaturaSpellButton",       "MEnatura"},
        {"shock",        hitOne,  1,    air,    stun,     0,    0.3,   0,    shockSFX1,    "ShockSpellButton",        "MEshock"},
        {"jolt",         hitOne,  1.3,  air,    stun,     0,    0.2,   0,    staticSFX1,   "JoltSpellButton",         "MEjolt"},
        {"static",       hitAll,  1,    air,    noEffect, 0,    0,     0,    shockSFX1,    "StaticSpellButton",       "MEstatic"},
        {"exploder",     hitAll,  1,    fire,   noEffect, 0,    0,     0,    exploderSFX1, "ExploderSpellButton",     "MEexploder"},
        {"hail",         hitOne,  1.3,  water,  bleed,    8,    0.5,   0.2,  fireSFX1,     "HaleSpellButton",         "MEhale"},
        {"water",        hitOne,  1.2,  water,  noEffect, 0,    0,     0,    waterSFX1,    "WaterSpellButton",        "MEwater"},
        {"glacialTomb",  hitOne,  1.4,  water,  stun,     0,    0.25,  0,    shakeSFX1,    "GlacialTombSpellButton",  "MEglacialTomb"},
        {"torrent",      hitAll,  1.2,  water,  noEffect, 0,    0,     0,    waterSFX1,    "TorrentSpellButton",      "MEtorrent"},
        {"bane",         hitOne,  1,    dark,   poison,   10,   0.5,   0.2,  baneSFX1,     "BaneSpellButton",         "MEbane"},
        {"umbricKiss",   healAll, 1.05, dark,   noEffect, 0,    0,     0,    baneSFX1,     "UmbricKissSpellButton",   "MEumbricKiss"},
        {"blackScythe",  hitOne,  1.25, dark,   bleed,    3,    0.5,   0.5,  slashSFX1,    "BlackScytheSpellButton",  "MEblackScythe"},
        {"oblivion",     hitOne,  1.45, dark,   bleed,    5,    0.5,   0.35, darknessSFX1, "OblivionSpellButton",     "MEoblivion"},
        {"darkness",     hitAll,  1,    dark,   noEffect, 0,    0,     0,    darknessSFX1, "DarknessSpellButton",     "MEdarkness"},
        {"deathGate",    hitAll,  1.2,  dark,   poison,   6,    0.2,   0.2,  baneSFX1,     "DeathGateSpellButton",    "MEdeathGate"},
        {"mend",         healOne, 1.65, water,  noEffect, 0,    0,     0,    mendSFX1,     "MendSpellButton",         "MEmend"},
        {"mendify",      healAll, 1.16, water,  noEffect, 0,    0,     0,    mendSFX1,     "MendifySpellButton",      "MEmendify"},
        {"shine",        hitOne,  1.1,  light,  stun,     0,    0.25,  0,    shineSFX1,    "ShineSpellButton",        "MEshine"},
        {"glow",         hitAll,  1,    light,  noEffect, 0,    0,     0,    shineSFX1,    "GlowSpellButton",         "MEglow"},
        {"eclipse",      hitAll,  1.2,  light,  stun,     0,    0.15,  0,    shineSFX1,    "EclipseSpellButton",      "MEeclipse"},
        {"penance",      hitOne,  1.2,  light,  burn,     5,    1,     0.25, shineSFX1,    "PenanceSpellButton",      "MEpenance"},
        {"sanctuary",    healOne, 1.5,  light,  cleanse,  0,    1,     0,    shineSFX1,    "SanctuarySpellButton",    "MEsanctuary"},
        {"lumin",        hitOne,  1.45, light,  burn,     5,    0.5,   0.35, shineSFX1,    "LuminSpellButton",        "MElumin"},
        {"frostBurn",    hitOne,  1.5,  water,  burn,     8,    0.5,   0.25, shineSFX1,    "FrostBurnSpellButton",    "MEfrostBurn"},
        {"lightningRod", hitAll,  1.3,  air,    stun,     5,    0.35,  0.35, shineSFX1,    "LightningRodSpellButton", "MElightningRod"},
    };
    // clang-format on
    return kSpells;
}

// The name is the sole key, so it must stay unique: of two rows with the same name, a lookup could
// only ever return one. Card and clip names are no substitute, because they don't always follow
// the spell's name; "bloom", for instance, has the card "RegenerateSpellButton".
const SpellClass& spellNamed(std::string_view spellName) {
    const auto spells = allSpells();
    // `spells` is a local, but it is only a view. The returned reference leads into the static
    // table and outlives this call, so callers may keep its address.
    return required(findRow(spells, &SpellClass::spellName, spellName), spellName);
}

}  // namespace rudi
