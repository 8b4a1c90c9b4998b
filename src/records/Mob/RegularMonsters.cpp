/*
 * Holds the fixed data of the ordinary monsters, the mini-bosses and some early bosses, and hands
 * it out as a read-only view. Many rows give little more than sounds, elements and materials, and
 * rely on a genus to supply behaviour, spells and base amounts. Others set their own behaviour,
 * and three name a genus that takes the place of any the monster already had. Whatever a row holds
 * is only a starting point: `setMobStats` copies it, lets the genus override or add to it, and
 * then applies the level formulas. Fields must keep the declaration order of `MobRow`, as
 * designated initializers demand.
 */
#include "records/Mob/BestiaryTables.h"

namespace rudi::bestiary_tables {
namespace {

// clang-format off
constexpr MobRow kRows[] = {
    // Most of these leave their fighting style to the genus that a level pairs them with.

    {.type = "voodoo1", .sounds = kPunchSword, .bossMod = 0.85,
     .base = {.speed = 3, .hp = 75 * L, .pow = L, .mind = L},
     .guard = {.magic = 0.1, .physical = 0.1},
     .special1 = {.MC = "EMslimeSplat"}, .special2 = {.MC = "MEdarkness"},
     .reward = {.xp = 40 * L, .sp = 75, .cash = 40 * L, .quicksilver = 3, .mats = {0, 0, 0, 0, 15}}},

    {.type = "voodoo2", .sounds = kPunchSword, .bossMod = 1,
     .base = {.speed = 4, .hp = 75 * L, .pow = 0.25 * L, .mind = 0.25 * L},
     .guard = {.magic = 0.1, .physical = 0.1},
     .special1 = {.MC = "EMslimeSplat"}, .special2 = {.MC = "MEdarkness", .Mod = 0.8},
     .reward = {.xp = 90 * L, .sp = 50, .cash = 100 * L, .quicksilver = 3, .mats = {0, 0, 0, 0, 25}}},

    {.type = "voodoo3", .sounds = kPunchSword, .bossMod = 1.2,
     .base = {.speed = 7, .hp = 50 * L, .pow = L, .mind = L},
     .guard = {.magic = 0.1, .physical = 0.1},
     .special1 = {.MC = "EMslimeSplat"}, .special2 = {.MC = "MEdarkness"},
     .reward = {.xp = 50 * L, .sp = L, .cash = 35 * L, .quicksilver = 3, .mats = {0, 0, 0, 0, 15}}},

    {.type = "portal", .behavior = stationaryCaster, .sounds = {kPunch, kSplatter, kHiss, kBlade}, .bossMod = 0.3,
     .base = {.speed = 6, .hp = 1200, .mind = L, .res = L},
     .elements = {.weak = light, .immune = dark},
     .spell1 = "fireBlast", .spell2 = "scorch", .special1 = {.MC = "MEdarkness"},
     .special2 = {.MC = "MEmend", .scale = 0.5},
     .reward = {.xp = 900, .sp = 10, .mats = {0, 0, 0, 0, 15}}},

    {.type = "undead", .sounds = kPunchSpell, .elements = {.weak = fire, .immune = dark},
     .reward = {.cash = 2 * L, .mats = {1, 0, 0, 0, 0}}},

    {.type = "megaMutant", .sounds = kPunchSword, .bossMod = 0.3,
     .base = {.speed = 5, .hp = 1000, .pow = 0.5 * L, .def = 0.5 * L, .res = L},
     .guard = {.magic = 0.25, .physical = 0.15}, .elements = {.weak = water, .strong = fire, .immune = dark},
     .spell1 = "bane", .special1 = {.MC = "MEdarkness", .Mod = 0.8}, .special2 = {.MC = "MEmend", .scale = 0.5},
     .counter = 0.2,
     .reward = {.xp = 2000, .sp = 75, .quicksilver = 1}},

    {.type = "undeadBoss", .behavior = bossWarden, .sounds = kPunchSword, .bossMod = 0.8,
     .base = {.speed = 8, .hp = 3200, .pow = 20},
     .guard = {.magic = 0.25, .physical = 0.1}, .elements = {.weak = water, .strong = fire, .immune = dark},
     .spell1 = "scorch", .special1 = {.MC = "MEdarkness", .Mod = 0.8}, .special2 = {.MC = "MEmend", .scale = 0.5},
     .counter = 0.35,
     .reward = {.xp = 2500, .sp = 75, .quicksilver = 2}},

    {.type = "construct", .sounds = kPunchSpell, .base = {.hp = L},
     .elements = {.weak = air, .strong = water, .immune = earth}, .reward = {.cash = 4 * L, .mats = {0, 0, 1, 0, 1}}},

    {.type = "slime", .sounds = kPunchSpell, .elements = {.weak = air, .strong = earth, .immune = water},
     .reward = {.mats = {0, 1, 0, 0, 0}}},

    {.type = "greenSlime", .sounds = kPunchSpell, .elements = {.weak = air, .strong = water, .immune = earth},
     .reward = {.mats = {0, 1, 0, 0, 0}}},

    {.type = "redSlime", .sounds = kPunchSpell, .elements = {.weak = water, .strong = air, .immune = fire},
     .reward = {.mats = {0, 1, 0, 0, 0}}},

    {.type = "simpleSlime", .sounds = kPunchSpell, .reward = {.mats = {0, 1, 0, 0, 0}}},

    {.type = "megaSlime1", .sounds = kPunchSpell, .bossMod = 0.3,
     .guard = {.magic = 0.5, .physical = 0.1}, .elements = {.weak = earth, .strong = water},
     .reward = {.xp = 15 * L, .sp = 7, .cash = 5 * L, .mats = {0, 15, 0, 0, 0}}},

    {.type = "ghost", .sounds = kPunchSpell, .elements = {.weak = earth, .immune = water},
     .reward = {.mats = {0, 0, 0, 0, 1}}},

    {.type = "ghostRed", .sounds = kPunchSpell, .elements = {.weak = water, .immune = fire},
     .reward = {.mats = {0, 0, 0, 0, 1}}},

    {.type = "ghostBlack", .sounds = kPunchSpell, .elements = {.weak = light, .strong = fire, .immune = dark},
     .reward = {.mats = {0, 0, 0, 0, 1}}},

    {.type = "ghostWhite", .sounds = kPunchSpell, .elements = {.weak = dark, .strong = air, .immune = light},
     .reward = {.mats = {0, 0, 0, 0, 1}}},

    {.type = "ghostGreen", .sounds = kPunchSpell, .elements = {.weak = air, .strong = water, .immune = earth},
     .reward = {.mats = {0, 0, 0, 0, 1}}},

    {.type = "ghostPurple", .sounds = kPunchSpell, .elements = {.weak = fire, .strong = earth, .immune = air},
     .reward = {.mats = {0, 0, 0, 0, 1}}},

    {.type = "ghostMinion", .sounds = kPunchSpell, .base = {.hp = 400}, .elements = {.weak = earth, .immune = water},
     .reward = {.xp = 200, .sp = 10, .cash = 350, .quicksilver = 1, .mats = {0, 0, 0, 0, 10}}},

    {.type = "thug", .sounds = kPunchSpell, .reward = {.cash = 2 * L, .mats = {0, 0, 1, 0, 0}}},

    {.type = "bigThugGuard", .sounds = kPunchSpell, .tween = 0.7,
     .base = {.speed = 2, .hp = 200, .pow = 18, .def = 5, .res = 10},
     .elements = {.weak = air, .strong = water},
     .reward = {.xp = 200, .sp = 25, .cash = 500, .quicksilver = 1, .mats = {0, 0, 10, 0, 0}}},

    {.type = "bigThugMiniBoss", .sounds = kPunchSpell, .bossMod = 0.3, .tween = 0.7, .base = {.hp = 10 * L},
     .guard = {.magic = -0.1, .physical = 0.25}, .reward = {.cash = 35 * L, .mats = {0, 0, 5, 0, 0}}},

    {.type = "soldier", .sounds = kPunchSpell, .swing = {0.15, 1.25},
     .reward = {.cash = 2 * L, .mats = {0, 0, 1, 0, 0}}},

    {.type = "soldierLight", .sounds = kPunchSpell, .elements = {.weak = dark, .strong = light}, .swing = {0.15, 1.25},
     .reward = {.cash = 2 * L, .mats = {0, 0, 1, 0, 0}}},

    {.type = "bigSoldier", .sounds = kPunchSpell, .tween = 0.7,
     .base = {.speed = 5, .hp = 3 * L, .pow = rounded(1.5 * L), .def = 2 * L},
     .reward = {.cash = 5 * L, .mats = {0, 0, 1, 0, 0}}},

    {.type = "soldierGeneral", .sounds = kPunchSpell, .bossMod = 0.3,
     .base = {.speed = 5, .hp = 600, .pow = L, .mind = L},
     .guard = {.magic = 0.15, .physical = 0.15}, .elements = {.weak = light, .strong = dark},
     .reward = {.xp = 250, .sp = 10, .cash = 10 * L, .quicksilver = 1, .mats = {0, 0, 25, 0, 0}}},

    {.type = "cutsceneSoldier", .sounds = kPunchSpell,
     .base = {.hp = 1000, .pow = L, .mind = L},
     .elements = {.weak = light, .strong = dark},
     .cutscene = true,
     .reward = {.cash = 4 * L, .quicksilver = 1, .mats = {0, 0, 1, 0, 0}}},

    {.type = "queenSoldier", .sounds = kPunchSpell, .bossMod = 0.3,
     .base = {.hp = 1200, .pow = 25, .mind = 25, .def = 25, .res = 25},
     .guard = {.magic = 0.2, .physical = 0.2},
     .swing = {0.2, 1.3},
     .reward = {.cash = 5000, .mats = {0, 0, 25, 0, 0}}},

    {.type = "bug", .sounds = kBladeSpell, .tween = 0.8, .elements = {.weak = fire, .strong = earth},
     .reward = {.mats = {1, 0, 0, 1, 0}}},

    {.type = "fireBug", .sounds = kBladeSpell, .tween = 0.8,
     .elements = {.weak = water, .strong = air, .immune = fire}, .reward = {.mats = {1, 0, 0, 1, 0}}},

    {.type = "slug", .sounds = kPunchSpell, .tween = 0.8, .elements = {.weak = air, .strong = water},
     .reward = {.mats = {1, 1, 0, 0, 0}}},

    {.type = "beetle", .sounds = kPunchSpell, .tween = 0.9, .guard = {.physical = 0.5},
     .elements = {.weak = air, .strong = water}, .reward = {.mats = {1, 0, 1, 0, 0}}},

    {.type = "beast", .sounds = kBladeSword, .tween = 0.8, .base = {.speed = 5},
     .elements = {.weak = fire, .strong = earth}, .swing = {0.2, 1.2}, .reward = {.mats = {1, 0, 0, 1, 0}}},

    {.type = "bigTank", .sounds = kPunchSpell, .base = {.speed = 15}, .elements = {.weak = air, .strong = water},
     .reward = {.xp = 6 * L, .sp = 5, .mats = {0, 3, 0, 0, 0}}},

    // Mini-bosses and the bugs of the Tower of Gold.

    {.type = "giantSpider", .genus = "speedyBoss", .sounds = kBladeSword, .guard = {.magic = 0.1, .physical = 0.1},
     .reward = {.xp = 100, .sp = 20, .mats = {10, 0, 10, 0, 0}}},

    {.type = "riverSpider", .behavior = melee, .sounds = kPunchSword, .bossMod = 0.3,
     .base = {.speed = 5, .hp = 600},
     .guard = {.magic = 0.1, .physical = 0.1},
     .counter = 0.25,
     .reward = {.xp = 500, .sp = 15, .mats = {25, 0, 25, 0, 0}}},

    {.type = "armoredSpider", .sounds = kBladeSpell, .elements = {.weak = dark, .strong = light},
     .reward = {.mats = {1, 0, 0, 1, 0}}},

    {.type = "giantBeetle", .genus = "physicalBoss", .sounds = kPunchSword, .tween = 0.9,
     .guard = {.magic = -0.1, .physical = 0.5},
     .counter = 0.4, .swing = {0.5, 1.25},
     .reward = {.xp = 100, .sp = 20, .mats = {10, 10, 0, 0, 0}}},

    {.type = "giantFeralFly", .genus = "hybridBoss", .sounds = kPunchSword, .guard = {.magic = 0.1, .physical = 0.1},
     .reward = {.xp = 100, .sp = 20, .mats = {0, 0, 0, 10, 10}}},

    {.type = "vile", .behavior = bossVile, .sounds = kPunchSword, .bossMod = 1.5,
     .base = {.hp = 20000, .pow = L, .mind = L, .def = rounded(L / 3), .res = rounded(L / 3)},
     .guard = {.magic = 0.2, .physical = 0.2}, .elements = {.weak = fire, .strong = water, .immune = dark},
     .spell1 = "bane", .spell2 = "glacialTomb", .special1 = {.MC = "EMslimeSplat", .Mod = 2},
     .special2 = {.MC = "EMslimeSplat", .Mod = 1.5},
     .counter = 0.25, .swing = {0.5, 1.2}, .doubleTurn = true,
     .reward = {.xp = 1000, .sp = 150, .cash = 15000, .quicksilver = 5, .mats = {0, 0, 0, 50, 50}}},

    {.type = "yeti", .behavior = hybrid, .sounds = kBladeSword, .bossMod = 0.3, .tween = 1.3,
     .base = {.speed = 6, .hp = 1000, .pow = 1.5 * L, .mind = 1.5 * L, .def = rounded(L / 3), .res = rounded(L / 3)},
     .guard = {.magic = 0.15, .physical = 0.15}, .elements = {.weak = fire, .immune = water},
     .spell1 = "hail",
     .counter = 0.25, .swing = {0.25, 1.7},
     .reward = {.xp = 500, .sp = 3, .cash = 200, .mats = {10, 0, 0, 10, 0}}},

    {.type = "feralFlyBrother1", .behavior = melee, .sounds = kPunchSpell, .tween = 0.9,
     .base = {.speed = 4, .hp = 700, .pow = L},
     .guard = {.magic = 0.2, .physical = 0.2},
     .counter = 0.5, .swing = {0.35, 1.25}, .portrait = true,
     .reward = {.xp = 300, .sp = 10, .cash = 100, .quicksilver = 1, .mats = {3, 0, 0, 3, 0}}},

    {.type = "feralFlyBrother2", .sounds = kPunchSpell, .tween = 0.9, .base = {.hp = 700, .mind = L, .res = 100 * L},
     .reward = {.xp = 100, .sp = 10, .cash = 200, .quicksilver = 1, .mats = {3, 0, 0, 3, 0}}},

    {.type = "feralFlyBrother3", .sounds = kPunchSword, .tween = 0.9,
     .base = {.hp = 700, .def = 100 * L, .res = L / 2},
     .reward = {.xp = 100, .sp = 10, .cash = 200, .quicksilver = 1, .mats = {3, 0, 0, 3, 0}}},

    {.type = "spiderBitch", .behavior = bossSpiderBitch, .sounds = kPunchSword, .bossMod = 1,
     .base = {.speed = 10, .hp = 2000},
     .guard = {.magic = -0.15, .physical = 0.1},
     .counter = 0.5, .swing = {0.35, 1.5}, .portrait = true,
     .reward = {.xp = 1000, .sp = 50, .cash = 500, .quicksilver = 2, .mats = {3, 0, 0, 3, 0}}},

    {.type = "bugMinion", .sounds = kPunchSword, .bossMod = 0.3, .tween = 0.8, .base = {.hp = 1200},
     .elements = {.weak = fire, .strong = earth}, .reward = {.quicksilver = 1, .mats = {1, 0, 0, 1, 0}}},
};
// clang-format on

}  // namespace

// Shows how small a part a row may play in the total. Take "riverSpider" at level 10 with no
// genus: hit points are 70 + 150 + 600 + 30 + 5 = 855 plus the random draw times 10, where 150 and
// 30 come from its `bossMod` of 0.3. Experience is 39 + 30 + 500 = 569, and speed is 2.5 + 0.3 + 5
// + 10 = 17.8, rounded to 18. The band below level 20 adds nothing to hit points or guard.
// Changing `bossMod` thus moves several results at once, while a change to `base` moves just one.
std::span<const MobRow> regularMonsters() {
    // The array has static storage, so the view never dangles, and its length grows with the
    // table. Before editing a row, check which genera its monster can have: a genus that sets a
    // counter chance, a guard or a `bossMod` overrides the row's value, so the 0.4 counter of
    // "giantBeetle" holds only if "physicalBoss" gives none. Base amounts may be replaced or added
    // to, quicksilver is always added to, and materials can be overwritten in all five places at
    // once. Swing, tween speed and the flags are out of the genus's reach and come straight from
    // the row.
    return kRows;
}

}  // namespace rudi::bestiary_tables
