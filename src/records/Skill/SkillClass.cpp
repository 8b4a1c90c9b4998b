/*
 * Builds the full list of skills from constant tables. A passive comes from a single row, while an
 * active skill is joined from two: its rules, in either the summon or the combo table, and its
 * look and sound in `kActives`. The skill's name is the key of that join, so it must be spelt the
 * same in both tables. `makeSkills` runs through the passives and then the actives, and the order
 * of those two tables becomes the order of the list. The order of the rules tables has no effect
 * on it.
 */
#include "records/Skill/SkillClass.h"

#include "records/GeneralClasses/Lookup.h"
#include "records/Spell/SpellSounds.h"

namespace rudi {
namespace {

using namespace sfx;
using enum SkillKind;
using AddedEffect::bleed, AddedEffect::boost, AddedEffect::burn, AddedEffect::cleanse, AddedEffect::focus,
    AddedEffect::lifeSteal, AddedEffect::poison, AddedEffect::randomHits, AddedEffect::refund, AddedEffect::selfBleed,
    AddedEffect::stun, AddedEffect::turbo;
using DamageType::heal, DamageType::hybrid, DamageType::inverseHealth, DamageType::magic, DamageType::physical;
using Element::air, Element::dark, Element::earth, Element::fire, Element::light, Element::water;

// Says which one field of the skill a passive raises; `makePassive` maps `clarity` to `skillRes`
// and `skillPoints` to `skillSP`. The enum is unscoped so that the table can use bare names, which
// means a new value mustn't share a name with the kinds, effects, damage types and elements
// brought in above.
enum Raised { hp, power, defense, mind, clarity, speed, experience, skillPoints };

// One row raises exactly one statistic. A passive that raised two would need a change here and in
// `makePassive`.
struct Passive {
    // Becomes the skill's name as it stands and needn't describe the effect: as the row for
    // "Mind2" shows, `raises` and `amount` alone decide that.
    const char* name;
    Raised raises;
    // A double because the experience rows hold fractions, such as 0.05 for "XP5". Rows for skill
    // points need whole numbers, since `makePassive` casts their amount to unsigned and would cut
    // off a fraction.
    double amount;
    // Isn't derived from the amount: "HP10" costs 150 for 10 points, but "HP100" costs 999 for
    // 100. A new row needs a price of its own.
    unsigned spCost;
    const char* icon;
};

// Saves know the 40-power passive as "Mind2". "Speed4" is Bandito's copy of "Speed2", hence its amount and icon.
// clang-format off
constexpr Passive kPassives[] = {
  // name      raises       by    SP   icon
    {"Def15",  defense,     15,   450, "STDEF15"},
    {"Def10",  defense,     10,   300, "STDEF10"},
    {"Def7",   defense,     7,    210, "STDEF7"},
    {"Def5",   defense,     5,    150, "STDEF5"},
    {"Def3",   defense,     3,    90,  "STDEF3"},
    {"Def2",   defense,     2,    60,  "STDEF2"},
    {"HP9",    hp,          9,    135, "STHP9"},
    {"HP8",    hp,          8,    120, "STHP8"},
    {"HP5",    hp,          5,    75,  "STHP5"},
    {"HP10",   hp,          10,   150, "STHP10"},
    {"HP15",   hp,          15,   200, "STHP15"},
    {"HP20",   hp,          20,   300, "STHP20"},
    {"HP50",   hp,          50,   750, "STHP50"},
    {"HP60",   hp,          60,   900, "STHP60"},
    {"HP70",   hp,          70,   999, "STHP70"},
    {"HP100",  hp,          100,  999, "STHP100"},
    {"Mind2",  power,       40,   900, "STPOW40"},
    {"Mind3",  mind,        3,    60,  "STMIND3"},
    {"Mind5",  mind,        5,    100, "STMIND5"},
    {"Mind7",  mind,        7,    140, "STMIND7"},
    {"Mind10", mind,        10,   250, "STMIND10"},
    {"Mind15", mind,        15,   350, "STMIND15"},
    {"Mind20", mind,        20,   500, "STMIND20"},
    {"Mind25", mind,        25,   650, "STMIND25"},
    {"Mind30", mind,        30,   750, "STMIND30"},
    {"Pow3",   power,       3,    60,  "STPOW3"},
    {"Pow5",   power,       5,    100, "STPOW5"},
    {"Pow7",   power,       7,    140, "STPOW7"},
    {"Pow10",  power,       10,   200, "STPOW10"},
    {"Pow12",  power,       12,   240, "STPOW12"},
    {"Pow15",  power,       15,   350, "STPOW15"},
    {"Pow20",  power,       20,   500, "STPOW20"},
    {"Pow25",  power,       25,   600, "STPOW25"},
    {"Pow30",  power,       30,   750, "STPOW30"},
    {"Res2",   clarity,     2,    60,  "STRES2"},
    {"Res4",   clarity,     4,    120, "STRES4"},
    {"Res5",   clarity,     5,    150, "STRES5"},
    {"Res6",   clarity,     6,    180, "STRES6"},
    {"Res8",   clarity,     8,    240, "STRES8"},
    {"Res10",  clarity,     10,   300, "STRES10"},
    {"Res15",  clarity,     15,   450, "STRES15"},
    {"Speed1", speed,       1,    150, "STSPEED1"},
    {"Speed2", speed,       2,    300, "STSPEED2"},
    {"Speed3", speed,       3,    450, "STSPEED3"},
    {"Speed4", speed,       2,    300, "STSPEED2"},
    {"XP4",    experience,  0.04, 50,  "STXP4"},
    {"XP5",    experience,  0.05, 75,  "STXP5"},
    {"XP6",    experience,  0.06, 100, "STXP6"},
    {"SP11",   skillPoints, 1,    60,  "STSP11"},
    {"SP12",   skillPoints, 1,    60,  "STSP12"},
};
// clang-format on

struct ComboRules {
    // The key that `makeActive` looks up. A row whose name no entry of `kActives` shares is never
    // turned into a skill.
    std::string_view name;
    SkillKind kind;
    // Charge comes before skill points here, while `SkillClass` takes them the other way round.
    // Both are plain unsigned numbers, so a swapped pair in a row would still compile.
    unsigned chargeCost;
    unsigned spCost;
    DamageType damage;
    // Kept even where the damage type is `{}`: "DoubleDown" deals no damage of its own kind but
    // carries a 2 here.
    double multiplier;
    // Not every skill has one: "SelfHeal" stands at 0, and "Cannonballer" goes up to 10 with a
    // multiplier of 0.7.
    unsigned hits;
    // From here on the fields have defaults, so a row can stop early: "DoubleSlash" ends after its
    // hit count and gets no element and no effect. Rows are filled by position, so a field added
    // in the middle would shift the values of all the rows that reach past it.
    Element element = Element::none;
    AddedEffect effect = AddedEffect::none;
    unsigned turns = 0;
    // Its scale depends on the effect: "Focus" holds 2, while "Cauterize" holds 0.15 for
    // `lifeSteal`.
    double effectPower = 0;
    // Given by three rows only, "KillEmAll" with 0.25, and "EvilEye" and "FoolishMinions" with 0.5
    // each. To set it, a row must also spell out the turns and the power before it, which is why
    // "EvilEye" has two zeros there.
    double effectChance = 0;
};

// `{}` is no damage, or no element. The skills stand in the order of the jobs that teach them.
// clang-format off
constexpr ComboRules kComboRules[] = {
  // name               kind           charge SP   damage         times hits element effect      turns power chance
    {"DoubleSlash",     strikeOne,     1,     65,  physical,      1.25, 1},
    {"DoubleDown",      comboBonus,    1,     25,  {},            2,    1},
    {"SelfHeal",        healSelf,      1,     50,  heal,          1,    0},
    {"Rez",             reviveOne,     3,     60,  magic,         5,    1},
    {"BolsteringSlash", strikeOne,     1,     90,  physical,      1,    1,   {},     boost,      25,   1},
    {"SubtleKnife",     strikeOne,     1,     80,  physical,      1,    1,   {},     poison,     5,    0.5},
    {"FlailingBlades",  strikeOne,     1,     115, physical,      0.95, 5,   {},     randomHits},
    {"OmegaSlice",      strikeOne,     3,     300, physical,      1,    5},
    {"TerraBolt",       strikeOne,     1,     80,  magic,         1.25, 1,   air},
    {"IceThorn",        strikeOne,     1,     175, magic,         1,    3,   water,  randomHits},
    {"Armageddon",      strikeAll,     3,     400, magic,         2.5,  1},
    {"Medicate",        healAll,       2,     200, heal,          1.5,  1},
    {"Reset",           cleanseParty,  1,     50,  {},            0,    1},
    {"Focus",           buffParty,     1,     100, {},            0,    1,   {},     focus,      15,   2},
    {"BloodyStrike",    strikeOne,     2,     200, physical,      2.1,  1,   {},     selfBleed,  10,   0.1},
    {"DeathChomp",      strikeOne,     2,     150, physical,      1.2,  3,   {},     randomHits, 5,    0.75},
    {"BoilingVeins",    strikeOne,     1,     166, inverseHealth, 1.75, 1},
    {"KillEmAll",       strikeAll,     3,     500, physical,      2,    1,   {},     bleed,      6,    0.1,  0.25},
    {"DragonsBreath",   strikeAll,     3,     600, magic,         2.5,  1,   fire},
    {"SuperRez",        reviveAll,     3,     450, magic,         1,    1},
    {"MoonBeam",        strikeOne,     2,     500, heal,          2,    3,   light},
    {"ThreatBuilder",   threat,        1,     50,  {},            0,    1},
    {"HonorStrike",     strikeOne,     2,     175, heal,          3,    1,   light},
    {"Boost",           buffParty,     1,     100, {},            0,    1,   {},     boost,      15,   2},
    {"EvilEye",         strikeOne,     1,     100, magic,         1.25, 1,   dark,   stun,       0,    0,    0.5},
    {"FoolishMinions",  strikeAll,     2,     350, magic,         1.35, 1,   fire,   burn,       5,    0.25, 0.5},
    {"DestructoBeam",   strikeAll,     3,     400, magic,         2.5,  1,   dark},
    {"CounterBeast",    counterStance, 1,     300, {},            0,    1},
    {"Leech",           strikeOne,     1,     300, physical,      1.15, 1,   {},     lifeSteal,  0,    0.7},
    {"PureStrike",      strikeOne,     1,     250, physical,      1.25, 1,   light,  cleanse},
    {"StarGlow",        buffParty,     3,     300, {},            0,    1,   {},     turbo,      15,   3},
    {"Cannonballer",    strikeOne,     1,     150, physical,      0.7,  10,  {},     randomHits},
    {"GamblersStrike",  strikeOne,     1,     200, physical,      1.25, 1,   {},     refund},
    {"Cauterize",       strikeOne,     1,     100, hybrid,        1,    1,   fire,   lifeSteal,  0,    0.15},
};
// clang-format on

struct SummonRules {
    // Includes the "Summon:" prefix, because the whole string is compared with the name in
    // `kActives`.
    std::string_view name;
    const char* creature;
    // The table writes these values in full because bare `magic` and `hybrid` already mean damage
    // types in this namespace.
    SummonType type;
    Element element;
    // Both spells are looked up by name when the skill is made, so they have to exist among the
    // spells. Two creatures may share them, as "idaliss" and "helper" do.
    const char* firstSpell;
    const char* lastSpell;
};

// clang-format off
constexpr SummonRules kSummonRules[] = {
  // name                 creature      acts as              element spells
    {"Summon:Golem",      "golem",      SummonType::fighter, earth,  "stone",     "ironFist"},
    {"Summon:Cerberus",   "cerberus",   SummonType::magic,   dark,   "bane",      "darkness"},
    {"Summon:Salamander", "salamander", SummonType::magic,   fire,   "scorch",    "exploder"},
    {"Summon:Gaia",       "gaia",       SummonType::healer,  light,  "sanctuary", "glow"},
    {"Summon:Idaliss",    "idaliss",    SummonType::hybrid,  water,  "hail",      "mendify"},
    {"Summon:Helper",     "helper",     SummonType::support, light,  "hail",      "mendify"},
};
// clang-format on

enum Move { strike, cast };

/// How an active skill looks and sounds.
struct Active {
    // Has to match a row of `kSummonRules` or `kComboRules`; this table holds no rules itself.
    const char* name;
    // Chooses the pair of animations and nothing else. It is independent of the kind of skill:
    // "FlailingBlades" strikes one target by its rules, yet moves as a cast.
    Move move;
    const char* sound;
    const char* icon;
    // Usually the skill's name with a small first letter, but not always: "StarGlow" has "turbo".
    // It must therefore be written out and can't be derived.
    const char* description;
    // Some skills borrow a clip that isn't named after them, such as "MEmend" for "SelfHeal" and
    // "EMsweepSlash" for "BloodyStrike".
    const char* effectClip;
    // Left out by all but three rows: "TerraBolt" and "IceThorn" show their clips at 0.5 and
    // "MoonBeam" at 0.4.
    double effectScale = 1;
};

// "SuperRez" and "StarGlow" each show the clip that is named after the other; the clips are drawn for that.
// clang-format off
constexpr Active kActives[] = {
  // name                 move    sound         icon                 description         effect clip    scale
    {"Summon:Golem",      cast,   fireSFX1,     "STGOLEM",           "summonGolem",      "SSGOLEM"},
    {"Summon:Cerberus",   cast,   fireSFX1,     "STCERBERUS",        "summonCerberus",   "SSCERBERUS"},
    {"Summon:Salamander", cast,   fireSFX1,     "STSALAMANDER",      "summonSalamander", "SSSALAMANDER"},
    {"Summon:Gaia",       cast,   fireSFX1,     "STGAIA",            "summonGaia",       "SSGAIA"},
    {"ThreatBuilder",     cast,   shineSFX1,    "STTHREATBUILDER",   "threatBuilder",    "ESthreatBuilder"},
    {"Boost",             cast,   shineSFX1,    "STBOOST",           "boost",            "ESboost"},
    {"HonorStrike",       strike, fireSFX1,     "STHONORSTRIKE",     "honorStrike",      "EShonorStrike"},
    {"Focus",             cast,   shineSFX1,    "STFOCUS",           "focus",            "ESfocus"},
    {"SubtleKnife",       strike, slashSFX1,    "STSUBTLEKNIFE",     "subtleKnife",      "ESsubtleKnife"},
    {"FlailingBlades",    cast,   slashSFX1,    "STFLAILINGBLADES",  "flailingBlades",   "ESflailingBlades"},
    {"BolsteringSlash",   strike, slashSFX1,    "STBOLSTERINGSLASH", "bolsteringSlash",  "ESbolsteringSlash"},
    {"DoubleSlash",       strike, slashSFX1,    "STDOUBLESLASH",     "doubleSlash",      "ESdoubleSlash"},
    {"DragonsBreath",     cast,   fireSFX1,     "STDRAGON",          "dragonsBreath",    "ESdragon"},
    {"SelfHeal",          cast,   mendSFX1,     "STSELFHEAL",        "selfHeal",         "MEmend"},
    {"Cauterize",         strike, fireSFX1,     "STCAUTERIZE",       "cauterize",        "ESburningSlash1"},
    {"Medicate",          cast,   shineSFX1,    "STMEDICATE",        "medicate",         "ESMEDICATE"},
    {"Reset",             cast,   airSFX1,      "STRESET",           "reset",            "ESreset"},
    {"TerraBolt",         cast,   staticSFX1,   "STTERRABOLT",       "terraBolt",        "ESterraBolt", 0.5},
    {"Armageddon",        cast,   staticSFX1,   "STARMAGEDDON",      "armageddon",       "ESarmageddon"},
    {"DeathChomp",        strike, stoneSFX1,    "STDEATHCHOMP",      "deathChomp",       "ESdeathChomp"},
    {"BloodyStrike",      strike, bloodSFX1,    "STBLOODYSTRIKE",    "bloodyStrike",     "EMsweepSlash"},
    {"DoubleDown",        cast,   airSFX1,      "STDOUBLEDOWN",      "doubleDown",       "ESdoubleDown"},
    {"BoilingVeins",      strike, bloodSFX1,    "STBOILINGVEINS",    "boilingVeins",     "ESboilingVeins"},
    {"DestructoBeam",     cast,   fireSFX1,     "STDESTRUCTOBEAM",   "destructoBeam",    "ESdestructoBeam"},
    {"EvilEye",           strike, baneSFX1,     "STEVILEYE",         "evilEye",          "ESevilEye"},
    {"FoolishMinions",    cast,   exploderSFX1, "STFOOLISHMINIONS",  "foolishMinions",   "ESfoolishMinions"},
    {"KillEmAll",         cast,   darknessSFX1, "STKILLEMALL",       "killEmAll",        "ESkillEmAll"},
    {"OmegaSlice",        strike, slashSFX1,    "STOMEGASLICE",      "omegaSlice",       "ESomegaSlice"},
    {"Rez",               cast,   shineSFX1,    "STREZ",             "rez",              "ESrez"},
    {"SuperRez",          cast,   shineSFX1,    "STSUPERREZ",        "superRez",         "ESstarglow"},
    {"MoonBeam",          cast,   shineSFX1,    "STMOONBEAM",        "moonBeam",         "ESmoonBeam",  0.4},
    {"StarGlow",          cast,   mendSFX1,     "STSTARGLOW",        "turbo",            "ESsuperRez"},
    {"IceThorn",          cast,   staticSFX1,   "STICETHORN",        "iceThorn",         "ESiceThorn",  0.5},
    {"Leech",             strike, staticSFX1,   "STLEECH",           "leech",            "ESleech"},
    {"PureStrike",        strike, staticSFX1,   "STPURESTRIKE",      "pureStrike",       "ESpureStrike"},
    {"Summon:Idaliss",    cast,   fireSFX1,     "STIDALISS",         "summonIdaliss",    "SSIDALISS"},
    {"Cannonballer",      cast,   exploderSFX1, "STCANNONBALLER",    "cannonballer",     "EScannonballer"},
    {"GamblersStrike",    strike, slashSFX1,    "STGAMBLERSSTRIKE",  "gamblersStrike",   "ESgamblersStrike"},
    {"Summon:Helper",     cast,   shineSFX1,    "STHELPER",          "summonHelper",     "SSHELPER"},
    {"CounterBeast",      cast,   exploderSFX1, "STCOUNTERBEAST",    "counterBeast",     "ESCOUNTERBEAST"},
};
// clang-format on

SkillClass makePassive(const Passive& row) {
    // Gives the row's amount for the one statistic it raises and 0 for all the others, so that
    // every field below can be filled without a branch. For "Mind2" `amountOf(power)` is 40 and
    // `amountOf(mind)` is 0, which makes it a power skill in spite of its name.
    const auto amountOf = [&row](Raised raised) { return row.raises == raised ? row.amount : 0; };
    // The initializers must follow the order in which `SkillClass` declares its fields; those
    // skipped, among them charge cost, animations and sound, keep their defaults. All passives
    // share the one description "passive".
    return {.skillName = row.name,
            .skillType = passive,
            .skillSPCost = row.spCost,
            .skillMenuButton = row.icon,
            .skillDescription = "passive",
            .skillHP = amountOf(hp),
            .skillPow = amountOf(power),
            .skillDef = amountOf(defense),
            .skillMind = amountOf(mind),
            .skillRes = amountOf(clarity),
            .skillSpeed = amountOf(speed),
            .skillXP = amountOf(experience),
            .skillSP = static_cast<unsigned>(amountOf(skillPoints))};
}

// Copies the rules and leaves the name, icon, sound and clip unset, which `makeActive` fills in
// afterwards. "FoolishMinions", for instance, becomes a `strikeAll` skill for 350 skill points and
// 2 charges, with fire damage of 1.35, a burn of 5 turns, power 0.25 and chance 0.5.
SkillClass makeCombo(const ComboRules& rules) {
    return {.skillType = rules.kind,
            .skillSPCost = rules.spCost,
            .skillChargeCost = rules.chargeCost,
            .skillDamageType = rules.damage,
            .skillDamageMod = rules.multiplier,
            .skillHitCount = rules.hits,
            .skillElement = rules.element,
            .skillAddedEffect = rules.effect,
            .skillAddedEffectDuration = rules.turns,
            .skillAddedEffectPower = rules.effectPower,
            .skillAddedEffectChance = rules.effectChance};
}

// All summons share the same price, charge cost, multiplier and hit count, so their table lists
// just what sets them apart. To price one differently, its cost would have to move into
// `SummonRules`. The skill keeps the addresses of its two spells, so the spells must outlive it.
SkillClass makeSummon(const SummonRules& rules) {
    // Bare `summon` is the skill kind; the damage type of the same name has to be written in full
    // below.
    return {.skillType = summon,
            .skillSPCost = 300,
            .skillChargeCost = 3,
            .skillDamageType = DamageType::summon,
            .skillDamageMod = 1,
            .skillHitCount = 1,
            .skillElement = rules.element,
            .summonType = rules.type,
            .summonName = rules.creature,
            .skillSpell = {&spellNamed(rules.firstSpell), &spellNamed(rules.lastSpell)}};
}

SkillClass makeActive(const Active& row) {
    // Summons are tried first, and a null result means that the skill must be in the combo table.
    // A name found in both would take its summon rules, and the combo row would go unused.
    const SummonRules* summonRules = findRow(kSummonRules, &SummonRules::name, row.name);
    SkillClass skill = summonRules ? makeSummon(*summonRules)
                                   : makeCombo(required(findRow(kComboRules, &ComboRules::name, row.name), row.name));
    // From here on the look is laid over the rules. Neither maker sets these fields, so nothing
    // from the rules is overwritten.
    skill.skillName = row.name;
    skill.skillMenuButton = row.icon;
    skill.skillDescription = row.description;
    // The start and the end test the same move, so that a skill never begins with one animation
    // and ends with the other: a strike plays the "skill1" pair and a cast the "skill2" pair.
    skill.skillAnimStart = row.move == strike ? "skill1Start" : "skill2Start";
    skill.skillAnimEnd = row.move == strike ? "skill1End" : "skill2End";
    skill.skillSound = row.sound;
    skill.skillMC = row.effectClip;
    skill.skillMCScale = row.effectScale;
    return skill;
}

}  // namespace

// Makes new skills on each call and gives the caller the whole list by value. It looks up the
// spells of the summons on the way, so `spellNamed` must be able to answer by then.
std::vector<SkillClass> makeSkills() {
    std::vector<SkillClass> skills;
    // Passives go first, so the first active skill, "Summon:Golem", follows directly after the
    // last passive, "SP12". Code that relies on positions in the list would notice if the loops
    // were swapped or a row was inserted.
    for (const Passive& row : kPassives) skills.push_back(makePassive(row));
    for (const Active& row : kActives) skills.push_back(makeActive(row));
    return skills;
}

SkillClass makeEmptySkill() {
    return {.skillName = "empty", .skillType = strikeOne, .skillMenuButton = "STEMPTY"};
}

}  // namespace rudi
