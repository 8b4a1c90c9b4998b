#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "records/Mob/MobClass.h"

namespace rudi {

/// A number of the bestiary: fixed, or in proportion to the monster's level.
struct ByLevel {
    double flat;
    double perLevel = 0;
    bool whole = false;  ///< Rounded before the formulas use it.

    constexpr ByLevel(double fixed = 0) : flat(fixed) {}

    double at(double level) const;
};

/// What is added to each statistic on top of what the level gives.
struct MobBase {
    ByLevel speed, hp, pow, mind, def, res;
};

struct MobGuard {
    double magic = 0;
    double physical = 0;
};

struct MobElements {
    Element weak = Element::none;
    Element strong = Element::none;
    Element immune = Element::none;
};

struct MobSounds {
    std::string_view attack, hit, death, special;
};

struct PerfectSwing {
    double chance = 0.05;
    double damage = 1.35;
};

/// Experience, skill points and money come on top of what the level gives.
struct MobReward {
    ByLevel xp, sp, cash;
    std::uint32_t quicksilver = 0;
    Materials mats{};
};

/// A monster type.
struct MobRow {
    std::string_view type;
    std::string_view genus;  ///< Where given, it overrules the genus that the level asks for.
    MobBehavior behavior = MobBehavior::none;
    MobSounds sounds;
    double bossMod = 0;  ///< Scales the boss terms of hit points, power, mind, speed and the rewards.
    double tween = 1;
    MobBase base;
    MobGuard guard;
    MobElements elements;
    std::string_view spell1, spell2;
    MobSpecial special1, special2;
    double counter = 0;
    PerfectSwing swing;
    bool doubleTurn = false;
    bool cutscene = false;
    bool portrait = false;
    bool scale = true;
    bool dragon = false;
    MobReward reward;
};

struct BaseChange {
    ByLevel amount;
    bool replaces = false;  ///< Otherwise it adds to the type's value.
};

struct GenusBase {
    BaseChange speed, hp, pow, mind, def, res;
};

/// What only a few genera change.
struct GenusExtras {
    std::optional<MobElements> elements;
    std::optional<double> bossMod;
    std::optional<ByLevel> cash;
    std::uint32_t extraQuicksilver = 0;
    std::optional<std::uint32_t> eachMaterial;
    bool mends = false;          ///< Its first special shows the healing effect.
    bool plainSpecials = false;  ///< Its specials lose the type's multipliers.
};

/// A fighting style, laid over a monster's type. What it leaves empty stays as the type has it.
struct GenusTemplate {
    std::string_view genus;
    MobBehavior behavior = MobBehavior::none;
    std::string_view spell1, spell2;
    std::optional<double> counter, magic, physical;
    GenusBase base;
    GenusExtras extras;
};

std::span<const MobRow> allMobTypes();
std::span<const GenusTemplate> allGenera();

/// Null for an unknown key.
const MobRow* findMobType(std::string_view type);
const GenusTemplate* findGenus(std::string_view genus);

}  // namespace rudi
