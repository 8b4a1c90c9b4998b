/*
 * Holds the fixed data of fourteen late bosses, one row for each, and hands the table out as a
 * read-only view. A row is raw input rather than a finished monster: `setMobStats` copies the row
 * found for a monster's type, merges a genus into the copy, and turns level and `bossMod` into the
 * final numbers. Rows use designated initializers, so fields must stay in the order in which
 * `MobRow` declares them, and a field left out keeps its default there. Each row names its own
 * behaviour, two spells and two specials, and none names a genus.
 */
#include "records/Mob/BestiaryTables.h"

namespace rudi::bestiary_tables {
namespace {

// clang-format off
constexpr MobRow kRows[] = {
    {.type = "demonPrince", .behavior = bossWarden, .sounds = kPunchSword, .bossMod = 1, .tween = 0.9,
     .base = {.speed = 8, .hp = 4000},
     .guard = {.magic = 0.15, .physical = 0.15},
     .spell1 = "bane", .spell2 = "shock", .special1 = {.MC = "ESdarkKaboom"}, .special2 = {.MC = "ESdarkKaboom"},
     .counter = 0.35, .swing = {0.25, 1.3}, .portrait = true, .scale = false,
     .reward = {.xp = 2000, .sp = 150, .cash = 500, .quicksilver = 1, .mats = {3, 0, 0, 3, 0}}},

    {.type = "cypherDragon", .behavior = bossCypherDragon, .sounds = kBladeGrowl, .bossMod = 1,
     .base = {.hp = 20000, .pow = L, .mind = L, .def = L, .res = L},
     .guard = {.magic = 0.25, .physical = 0.25}, .elements = {.weak = earth, .strong = light, .immune = air},
     .spell1 = "windTorch", .spell2 = "shock", .special1 = {.MC = "EMsweepSlash"}, .special2 = {.MC = "ESdarkKaboom"},
     .counter = 0.25, .portrait = true, .dragon = true,
     .reward = {.xp = 5000, .sp = 350, .cash = 500, .quicksilver = 10}},

    {.type = "ozDragon", .behavior = bossBasicDragon, .sounds = kBladeGrowl, .bossMod = 1.25,
     .base = {.speed = 8, .hp = 11000, .pow = L, .def = L},
     .guard = {.magic = 0.1, .physical = 0.2}, .elements = {.weak = water, .strong = earth, .immune = fire},
     .spell1 = "scorch", .spell2 = "fireBlast", .special1 = inflicting({.MC = "EMsweepSlash"}, bleed, 10, 0.05),
     .special2 = {.MC = "MEexploder"},
     .portrait = true,
     .reward = {.xp = 12000, .sp = 350, .quicksilver = 5}},

    {.type = "caveLurker", .behavior = bossBasicDragon, .sounds = kBladeHiss, .bossMod = 1.5,
     .base = {.hp = 22000, .pow = L, .mind = L, .def = L, .res = L},
     .guard = {.magic = 0.25, .physical = 0.1}, .elements = {.strong = earth, .immune = water},
     .spell1 = "bane", .spell2 = "hail", .special1 = inflicting({.MC = "EMsweepSlash"}, bleed, 10, 0.05),
     .special2 = {.MC = "ESdarkKaboom"},
     .portrait = true,
     .reward = {.xp = 16000, .sp = 300, .quicksilver = 5}},

    {.type = "creeper", .behavior = bossCreeper, .sounds = kBladeHiss, .bossMod = 1,
     .base = {.hp = 26666, .pow = L, .mind = L, .def = L, .res = L},
     .guard = {.magic = 0.1, .physical = 0.15}, .elements = {.weak = light, .strong = fire, .immune = dark},
     .spell1 = "fireBlast", .spell2 = "bane", .special1 = {.MC = "EMsweepSlash"}, .special2 = {.MC = "ESdarkKaboom"},
     .counter = 0.25, .portrait = true, .dragon = true,
     .reward = {.xp = 8000, .sp = 300, .quicksilver = 5}},

    {.type = "octowhaleBrain", .behavior = bossOctowhaleBrain, .sounds = kPunchSword, .bossMod = 1,
     .base = {.hp = 30000, .def = L, .res = L},
     .elements = {.weak = air, .strong = earth, .immune = water},
     .spell1 = "jolt", .spell2 = "shock", .special1 = {.MC = "ESterraBolt"},
     .special2 = {.MC = "ESiceThorn", .Mod = 0.75},
     .doubleTurn = true, .portrait = true,
     .reward = {.xp = 8000, .sp = 300, .quicksilver = 5}},

    {.type = "theBeast", .behavior = bossTheBeast, .sounds = kBladeGrowl, .bossMod = 1.5,
     .base = {.hp = 75000, .pow = L, .mind = L, .def = L, .res = L},
     .guard = {.magic = 0.1, .physical = 0.1}, .elements = {.strong = fire, .immune = earth},
     .spell1 = "fireBlast", .spell2 = "scorch", .special1 = {.MC = "ESdarkKaboom"},
     .special2 = {.MC = "ESdarkKaboom", .Mod = 2},
     .doubleTurn = true, .portrait = true, .scale = false,
     .reward = {.xp = 9666, .sp = 300, .quicksilver = 5}},

    {.type = "shade", .behavior = bossShade, .sounds = {kPunch, kSplatter, kSplatter, kDarkness}, .bossMod = 1.5,
     .base = {.speed = 4, .hp = 25000, .pow = L, .mind = L, .def = L, .res = L},
     .guard = {.magic = 0.15, .physical = 0.15}, .elements = {.weak = light, .strong = fire, .immune = dark},
     .spell1 = "ignite", .spell2 = "blackScythe", .special1 = {.MC = "ESdarkKaboom", .Mod = 1.1},
     .special2 = {.MC = "ESpureStrike", .Mod = 0.9},
     .portrait = true,
     .reward = {.xp = 15000, .sp = 450, .quicksilver = 5}},

    {.type = "wraithKnight", .behavior = bossWarden, .sounds = kPunchSword, .bossMod = 1,
     .base = {.hp = 15000},
     .guard = {.magic = 0.1}, .elements = {.weak = dark, .strong = air, .immune = light},
     .spell1 = "penance", .spell2 = "shine", .special1 = {.MC = "ESdarkKaboom", .Mod = 0.8},
     .special2 = {.MC = "ESmoonBeam", .Mod = 0.8},
     .counter = 0.1, .swing = {0.4, 1.25}, .doubleTurn = true, .scale = false,
     .reward = {.xp = 9000, .sp = 300, .quicksilver = 5}},

    {.type = "spiritPrincess", .behavior = bossSpiritPrincess, .sounds = kPunchSword, .bossMod = 2,
     .base = {.hp = 99999, .pow = L, .mind = L, .def = L, .res = L},
     .elements = {.weak = light, .strong = fire, .immune = dark},
     .spell1 = "shine", .spell2 = "penance", .special1 = {.MC = "MElumin", .Mod = 1.5},
     .special2 = {.MC = "ESdarkKaboom", .Mod = 1.5},
     .doubleTurn = true, .portrait = true, .scale = false,
     .reward = {.xp = 9999, .sp = 500, .quicksilver = 10}},

    {.type = "fatSpirit1", .behavior = bossFatSpirit, .sounds = kPunchSword, .bossMod = 1,
     .base = {.speed = 10, .hp = 3500, .pow = L, .mind = L, .def = L, .res = L},
     .guard = {.magic = -0.2, .physical = 0.2}, .elements = {.weak = earth, .strong = water, .immune = air},
     .spell1 = "shock", .spell2 = "windTorch", .special1 = {.MC = "MEshock", .Mod = 2.25},
     .special2 = {.MC = "ESreset", .scale = 4},
     .reward = {.xp = 2200, .sp = 50, .cash = 7200, .quicksilver = 4}},

    {.type = "fatSpirit2", .behavior = bossFatSpirit, .sounds = kPunchSword, .bossMod = 1,
     .base = {.speed = 10, .hp = 2500, .pow = L, .mind = L, .def = L, .res = L},
     .guard = {.magic = -0.2, .physical = 0.2}, .elements = {.weak = water, .strong = earth, .immune = fire},
     .spell1 = "scorch", .spell2 = "penance", .special1 = {.MC = "MEscorch", .Mod = 2.25},
     .special2 = {.MC = "ESreset", .scale = 4},
     .reward = {.xp = 1500, .sp = 50, .cash = 4000, .quicksilver = 4}},

    {.type = "fatSpirit3", .behavior = bossFatSpirit, .sounds = kPunchSword, .bossMod = 1,
     .base = {.speed = 10, .hp = 1200, .pow = L, .mind = L, .def = L, .res = L},
     .guard = {.magic = -0.2, .physical = 0.2}, .elements = {.weak = fire, .strong = air, .immune = water},
     .spell1 = "hail", .spell2 = "glacialTomb", .special1 = {.MC = "MEwater", .Mod = 2.25},
     .special2 = {.MC = "ESreset", .scale = 4},
     .reward = {.xp = 1000, .sp = 50, .cash = 2500, .quicksilver = 4}},

    {.type = "fatSpirit4", .behavior = bossFatSpirit, .sounds = kPunchSword, .bossMod = 1,
     .base = {.speed = 10, .hp = 800, .pow = L, .mind = L, .def = L, .res = L},
     .guard = {.magic = -0.2, .physical = 0.2}, .elements = {.weak = air, .strong = fire, .immune = earth},
     .spell1 = "stone", .spell2 = "bane", .special1 = {.MC = "MEstone", .Mod = 2.25},
     .special2 = {.MC = "ESreset", .scale = 4},
     .reward = {.xp = 750, .sp = 50, .cash = 1200, .quicksilver = 4}},
};
// clang-format on

}  // namespace

// Amounts here are added to what the level formulas give, so they aren't the totals seen in
// battle. Take "demonPrince" at level 20 with no genus: experience is 6 * 20 + 12.5 * 20 * 1 +
// 2000 = 2370, skill points are 1 + 25 * 1 + 150 = 176, and speed is 5 + 1 + 8 + 10 = 24. Its hit
// points come to 140 + 1000 + 4000 + 100 + 5 = 5245, plus the random draw times 20, plus 40 from
// the level band. Raising `bossMod` therefore lifts hit points, power, mind, speed and all three
// rewards together.
std::span<const MobRow> lateBosses() {
    // The view points into a constant with static storage, so it stays valid for the whole run,
    // and its length follows the array when a row is added. Because no row sets a genus, one
    // already written in `mobGenus` stays in force, and if the bestiary knows it, its behaviour
    // replaces the boss's own. The "fatSpirit" rows share one guard of -0.2 against magic and 0.2
    // against blows, so spells hurt them a fifth more and blows a fifth less; they differ in
    // elements, spells, hit points and rewards.
    return kRows;
}

}  // namespace rudi::bestiary_tables
