/*
 * Holds the fighting styles that are laid over a monster's type, one row for each genus. A level
 * row names the genus, findGenus looks it up here, and the style changes the type's values only
 * where its row says so. After the two spells come the counter, the magic guard and the physical
 * guard, then the changes to base statistics, then the rare extras. Rows may stop early, since
 * columns left out at the end take defaults that change nothing. For tough this means a counter of
 * 0.35, magic guard -0.2, physical guard 0.2 and the type's own base values.
 */
#include "records/Mob/BestiaryTables.h"

namespace rudi {
namespace {

using namespace bestiary_tables;

// Adds to the type's base value, so differences between types survive the style. With 0.5 * L at
// level 60, a caster gets 30 on top of whatever mind its type has. A statistic that a row does not
// mention amounts to plus(0).
constexpr BaseChange plus(ByLevel amount) {
    return {amount, false};
}
// Discards the type's base value, so all types with this style start from the same number. That
// makes setTo(0) different from leaving the statistic out: bossMiniSlug wipes any base defence and
// resistance, while a missing entry keeps them. The amount may still follow the level, as with
// bigTank, where 15 * L gives 75 hit points at level 5, or stay fixed, as with the defence of 1000
// in the ethereal styles.
constexpr BaseChange setTo(ByLevel amount) {
    return {amount, true};
}
// Leaves the type's counter or guard as it is, which 0 does not do: caster1 sets the counter to 0
// even for a type that has one, while bigTank keeps it. It fits only the optional columns; the
// spell columns are plain strings and use an empty one for the same purpose.
constexpr std::nullopt_t keep = std::nullopt;

// Shared by the three Alexandria styles. The extras hold weak, strong and immune as one optional
// value, so a style states all three together and cannot change just one of them.
constexpr MobElements kAlexandrian = {.weak = dark, .strong = air, .immune = light};
// Shared by the three Tower styles, with light and dark swapped against the set above. Apart from
// elements and spells, the Tower rows match their Alexandria partners except that toughTower has a
// counter of 0 instead of 0.2. Both tough styles add 4 * L hit points and L power, at level 10
// that is 40 and 10.
constexpr MobElements kTowerBred = {.weak = light, .strong = fire, .immune = dark};

// clang-format off
constexpr GenusTemplate kGenera[] = {
    //genus              behaviour       spell 1        spell 2      counter magic  phys. base values, then the rest
    {"miniBoss1",        hybrid,         "scorch",      "fireBlast", 0.15,   0,     0.25, {.pow = plus(L)}},
    {"miniBoss2",        superHybrid,    "blackScythe", "scorch",    0.35,   0.25,  0,    {.mind = plus(L)},
                                                                                          {.extraQuicksilver = 2, .eachMaterial = 15}},
    {"bigVoodoo",        bossVoodoo,     "windTorch",   "fireBlast", 0.4,    keep,  keep, {.pow = plus(L), .mind = plus(L)},
                                                                                          {.extraQuicksilver = 5, .eachMaterial = 50}},
    {"melee",            melee,          "",            "",          0.2,    keep,  keep},
    {"caster1",          caster,         "scorch",      "",          0,      -0.15, 0.15, {.mind = plus(0.5 * L)}},
    {"caster2",          caster,         "shock",       "",          0,      -0.15, 0.15, {.mind = plus(0.5 * L)}},
    {"caster3",          caster,         "water",       "",          0,      -0.15, 0.15, {.mind = plus(0.5 * L)}},
    {"caster4",          caster,         "fireBlast",   "",          0,      -0.15, 0.15, {.mind = plus(0.5 * L)}},
    {"casterClaw1",      caster,         "fireBlast",   "",          0.35,   -0.15, 0.15, {.mind = plus(0.5 * L)}},
    {"casterClaw2",      caster,         "hail",        "",          0.35,   -0.15, 0.15, {.mind = plus(0.5 * L)}},
    {"healer1",          fullHealer,     "",            "",          0,      0.1,   -0.1, {}, {.mends = true}},
    {"healer2",          hybridHealer,   "",            "",          0.2,    0.1,   -0.1, {}, {.mends = true}},
    {"healerClaw",       fullHealer,     "",            "",          0.5,    0.1,   -0.1, {}, {.mends = true}},
    {"hybrid1",          hybrid,         "gale",        "",          0.15,   keep,  keep, {.mind = plus(0.3 * L)}},
    {"hybrid2",          hybrid,         "stone",       "",          0,      keep,  keep, {.mind = plus(0.3 * L)}},
    {"hybrid3",          hybrid,         "shine",       "",          0.2,    keep,  keep, {.mind = plus(0.3 * L)}},
    {"hybrid4",          hybrid,         "fireBlast",   "",          0.2,    keep,  keep, {.mind = plus(0.3 * L)}},
    {"hybrid5",          hybrid,         "hail",        "",          0.3,    keep,  keep, {.mind = plus(0.3 * L)}},
    {"hybridDark",       hybrid,         "bane",        "",          0,      keep,  keep, {.mind = plus(0.3 * L)}},
    {"hybridAlexandria", hybrid,         "shine",       "",          0,      -0.1,  -0.1, {.pow = plus(0.3 * L), .mind = plus(0.3 * L)},
                                                                                          {.elements = kAlexandrian}},
    {"casterAlexandria", caster,         "penance",     "",          0,      0.1,   -0.2, {.mind = plus(0.6 * L)}, {.elements = kAlexandrian}},
    {"toughAlexandria",  melee,          "",            "",          0.2,    -0.2,  0.2,  {.hp = plus(4 * L), .pow = plus(L)},
                                                                                          {.elements = kAlexandrian}},
    {"hybridTower",      hybrid,         "bane",        "",          0,      -0.1,  -0.1, {.pow = plus(0.3 * L), .mind = plus(0.3 * L)},
                                                                                          {.elements = kTowerBred}},
    {"casterTower",      caster,         "blackScythe", "",          0,      0.1,   -0.2, {.mind = plus(0.6 * L)}, {.elements = kTowerBred}},
    {"toughTower",       melee,          "bane",        "",          0,      -0.2,  0.2,  {.hp = plus(4 * L), .pow = plus(L)},
                                                                                          {.elements = kTowerBred}},
    {"tough",            melee,          "",            "",          0.35,   -0.2,  0.2},
    {"toughGold",        melee,          "",            "",          0.35,   -0.2,  0.2,  {}, {.cash = 25 * L}},
    {"bigTough",         melee,          "",            "",          0.5,    -0.2,  0.2,  {.pow = setTo(15), .def = setTo(10), .res = setTo(-15)}},
    {"slimeTough",       hybrid,         "bane",        "",          0.2,    keep,  keep, {.hp = setTo(15 * L), .pow = setTo(L), .mind = setTo(L), .def = setTo(L), .res = setTo(-1 * L)}},
    {"ethereal",         caster,         "bane",        "",          0,      keep,  keep, {.mind = plus(0.3 * L), .def = setTo(1000)}},
    {"ethereal2",        caster,         "water",       "",          0,      keep,  keep, {.mind = plus(0.3 * L), .def = setTo(1000)}},
    {"ethereal3",        caster,         "blackScythe", "",          0,      keep,  keep, {.mind = plus(0.3 * L), .def = setTo(1000)}},
    {"ethereal4",        caster,         "windTorch",   "",          0,      keep,  keep, {.mind = plus(0.3 * L), .def = setTo(1000)}},
    {"etherealLight",    caster,         "shine",       "",          0,      keep,  keep, {.mind = plus(0.3 * L), .def = setTo(1000)}},
    {"etherealAir",      caster,         "shock",       "",          0,      keep,  keep, {.mind = plus(0.3 * L), .def = setTo(1000)}},
    {"etherealIce",      caster,         "hail",        "",          0,      keep,  keep, {.mind = plus(0.3 * L), .def = setTo(1000)}},
    {"etherealFire",     caster,         "scorch",      "",          0,      keep,  keep, {.mind = plus(0.3 * L), .def = setTo(1000)}},
    {"etherealEarth",    caster,         "stone",       "",          0,      keep,  keep, {.mind = plus(0.3 * L), .def = setTo(1000)}},
    {"bossMiniSlug",     hybrid,         "stone",       "",          0,      keep,  keep, {.hp = setTo(200), .pow = setTo(5), .mind = setTo(5), .def = setTo(0), .res = setTo(0)}},
    {"goopy",            caster,         "stone",       "",          0.35,   keep,  keep, {.mind = setTo(L), .res = setTo(2 * L)}},
    {"goopy2",           hybrid,         "shine",       "",          0.4,    keep,  keep, {.mind = setTo(L), .res = setTo(10000)}},
    {"physicalTank",     melee,          "",            "",          0.3,    keep,  0.1},
    {"bigTank",          bigStationary1, "",            "",          keep,   -0.1,  0.1,  {.hp = setTo(15 * L), .pow = setTo(6 * L)},
                                                                                          {.plainSpecials = true}},
    {"physicalBoss",     melee,          "",            "",          keep,   keep,  keep, {.hp = setTo(50)}, {.bossMod = 1}},
    {"magicBoss",        caster,         "shock",       "fireBlast", keep,   keep,  keep, {}, {.bossMod = 1}},
    {"hybridBoss",       hybrid,         "hail",        "",          keep,   keep,  keep, {.hp = setTo(50)}, {.bossMod = 1}},
    {"speedyBoss",       melee,          "",            "",          keep,   keep,  keep, {.speed = setTo(12), .hp = setTo(50)},
                                                                                          {.bossMod = 1}},
    {"bossLimbCounter",  melee,          "",            "",          1,      keep,  keep, {.hp = plus(30 * L)}},
};
// clang-format on

}  // namespace

// The span takes its length from the array, so a new row needs no count changed anywhere. The
// array lives as long as the program, which keeps pointers from findGenus valid. Genus names must
// stay unique, because a lookup by name returns a single row and a second one with the same name
// could not be reached.
std::span<const GenusTemplate> allGenera() {
    return kGenera;
}

}  // namespace rudi
