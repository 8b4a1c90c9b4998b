/*
 * Checks the decision script of each monster kind against a table of situations. For each row the
 * test sets the kind on one shared mob, and decide() builds a new battle, arranges it, queues the
 * rolls and runs the script once. The decision and everything the script changed are then put into
 * words and compared with the row's text, so an unexpected change fails a row just as a wrong
 * decision does. Spells, specials and mob are shared by all rows, which is why arrange() has to
 * set again whatever a script may have left behind.
 */
#include "screens/Combat/Behaviours/Scripts.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "Muster.h"
#include "harness/Harness.h"

namespace rudi::combat {
namespace {

using enum MobBehavior;
using AddedEffect::bleed, AddedEffect::burn, AddedEffect::poison, AddedEffect::stun;

/// Everyone starts with 100 hit points, and has fallen at 0. The first foe acts, and aggro has chosen the first hero.
struct Situation {
    // Handed out in the order written, and each must be used, or the text ends in "a roll left
    // over". Limits are tested from both sides: a caster's roll of 0.3 still burns by a chance of
    // 0.3, and 0.31 does not. Written as {0} this is one roll of zero, not an empty list.
    std::vector<double> rolls;
    // The boss's turn counter before the script runs. Scripts may do more than add one or reset
    // it: bossGeneral goes from 4 to 6 when it strikes, and bossVargosh from 4 to 10.
    unsigned counter = 0;
    // Naming fewer than three values leaves the others at 0, which means fallen, not at the
    // default 100. Rows use this to set how many foes stand: bossWarden has pow 70 with three
    // standing, 85 for {9, 9} and 130 for {9}.
    std::array<double, 3> foes = {100, 100, 100};
    // As with the foes, heroes left out of a list are at 0 and have fallen. The values sit around
    // the limits by which scripts choose a victim: for {59, 60, 99} bossFatSpirit passes over the
    // first hero and casts at the second.
    std::array<double, 3> heroes = {50, 50, 50};
    // The charge level of each hero. Some scripts react to the party's charge and take it away:
    // bossVargosh answers {3, 3} with a special on all and leaves "charge 0".
    std::array<unsigned, 3> charge{};
    // The damage over time each hero already suffers, by slot. The nested braces in one bossVile
    // row skip the first hero and set the second on fire, which shows that the script looks beyond
    // the aggro target.
    std::array<AddedEffect, 3> dots{};
    // Puts the heroes' def one point above their res; otherwise the two are equal. Scripts that go
    // for the weaker guard then turn from the attack to the spell, as bossCuddles does between its
    // rows at 25 and 10 hit points.
    bool armoured = false;
    // The fullHealer rows find the limit with it: at 15 the foe still strikes, at 16 it gives up.
    double guard = 0;  ///< added to the heroes' defense
    // Whether the mob already has double turns, so that a row can show them being taken away:
    // bossVoodoo at counter 7 goes back to single turns.
    bool doubleTurn = false;
    // Whether the heroes' skills are already blocked. It decides what bossShade does at counter 4:
    // it seals with power 0 when they are free, and hits with 4.5 and unseals when they are not.
    bool sealed = false;
};

// Rows fill the situation either by name or by position. By position the order is rolls, counter,
// foes, so {{0}, 15, {25}} is one roll of 0, counter 15 and a first foe at 25 with the other two
// fallen. Reordering the fields of Situation would change the meaning of such rows.
struct Case {
    MobBehavior kind;
    Situation situation;
    // Compared as a whole, so the parts must come in the order in which decide() writes them. What
    // stays the same is not mentioned: "strike" alone also says that counter, charge, turns, seal,
    // resistances and stats were left as they were.
    const char* expected;  ///< the decision, then whatever else the script changed
};

// Spell 1 has power 10 and burns for 4 turns, spell 2 power 20 and stuns, each by a chance of 0.3. Special 1 shows
// "one" with modifier 2 and bleeds for 3 turns; special 2 shows "two" at half size with modifier 3 and poisons for 6.
// clang-format off
const Case kCases[] = {
    {melee,            {},                                   "strike"},
    {caster,           {{0.3}},                              "spell x10 burn4"},
    {caster,           {{0.31}},                             "spell x10"},
    {hybrid,           {{0, 0.51}},                          "spell x10 burn4"},
    {hybrid,           {{0, 0.509}},                         "strike"},
    {superHybrid,      {{0.7, 0.9}},                         "spell x10"},
    {superHybrid,      {{0.4, 0}},                           "spell x20 stun0"},
    {superHybrid,      {{0.39}},                             "strike"},
    {stationaryCaster, {{0.75}},                             "all one x2 special"},
    {stationaryCaster, {{0.4, 0.9}},                         "spell x10"},
    {stationaryCaster, {{0.39, 0.9}},                        "spell x20"},
    {bigStationary1,   {},                                   "target x2 attack"},
    {fullHealer,       {.foes = {9, 9, 79}},                 "heal foe3 one x2 special"},
    {fullHealer,       {.foes = {9, 79, 80}},                "heal foe2 one x2 special"},
    {fullHealer,       {.foes = {100, 0, 100}},              "heal foe1 one x2 special"},
    {fullHealer,       {.counter = 39, .foes = {50, 0, 0}},  "heal foe1 one x2 special, counter 40"},
    {fullHealer,       {.counter = 40, .foes = {50, 0, 0}},  "strike, counter 41"},
    {fullHealer,       {.counter = 40, .foes = {50, 0, 0}, .guard = 15}, "strike, counter 41"},
    {fullHealer,       {.counter = 40, .foes = {50, 0, 0}, .guard = 16}, "give up, counter 41"},
    {hybridHealer,     {.foes = {49, 50, 0}},                "heal foe1 one x2 special"},
    {hybridHealer,     {.foes = {50, 50, 50}},               "strike"},

    {bossFatSpirit, {.counter = 5, .charge = {3, 3}},        "heal foe1 one x2 special, counter 0"},
    {bossFatSpirit, {.counter = 4, .charge = {3, 1, 1}},     "all two x0 special, counter 5, charge 0"},
    {bossFatSpirit, {.heroes = {59, 60, 99}},                "spell hero2 x20 stun0, counter 2"},
    {bossFatSpirit, {.rolls = {0.9}, .charge = {3, 1}},      "spell x10, counter 1"},

    {bossVonderMeat1,    {{0.15}},                           "strike"},
    {bossVonderMeat1,    {{0.14}},                           "all one x2 special"},
    {bossVonderMeat3,    {.foes = {51}},                     "strike"},
    {bossVonderMeat3,    {.rolls = {0.5}, .foes = {50}},     "strike"},
    {bossVonderMeat3,    {.rolls = {0.49}, .foes = {50}},    "all one x2 special"},
    {bossWorm,           {{0.25}},                           "all two x3 special poison6"},
    {bossWorm,           {{0.26}},                           "target x2 attack bleed3"},
    {bossChimericInsect, {{0.3}},                            "all one x2 special"},
    {bossChimericInsect, {{0.31}},                           "strike"},
    {bossMamaSlug,       {.foes = {9, 99, 9}},               "heal foe2 two at 0.5 x3 special"},
    {bossMamaSlug,       {.foes = {9, 0, 99}},               "heal foe3 two at 0.5 x3 special"},
    {bossMamaSlug,       {.foes = {9, 0, 100}},              "all one x2 attack"},
    {bossBillix,         {.rolls = {0, 0.5}, .foes = {50}},  "strike"},
    {bossBillix,         {.rolls = {0, 0.51}, .foes = {50}}, "spell x10 burn4"},
    {bossBillix,         {.rolls = {0, 0.35}, .foes = {49}}, "strike"},
    {bossBillix,         {.rolls = {1, 0.36}, .foes = {49}}, "spell x20"},
    {bossStoneGuardian,  {{0.5, 0.16}},                      "all two x3 special burn4"},
    {bossStoneGuardian,  {{0.51, 0.17}},                     "spell x10"},
    {bossStoneGuardian,  {.rolls = {1, 0.5}, .foes = {9}},   "all two x3 special"},
    {bossRiverGuardian,  {.heroes = {9, 100, 100}},          "spell hero2 x20 stun0"},
    {bossRiverGuardian,  {.heroes = {15, 0, 14}},            "target hero3 x2 attack"},
    {bossRiverGuardian,  {},                                 "spell x10 burn4"},

    {bossCuddles, {.counter = 6},                            "all one x3 special, counter 0"},
    {bossCuddles, {.counter = 5, .foes = {24}},              "heal foe1 two at 0.5 x15 special, counter 9"},
    {bossCuddles, {.foes = {25}, .armoured = true},          "spell x10 burn4, counter 2"},
    {bossCuddles, {.foes = {10}},                            "target x2 attack bleed3, counter 1"},

    {bossOctowhaleBrain, {.counter = 6, .foes = {51}},       "all one x3 special, counter 0"},
    {bossOctowhaleBrain, {.counter = 6, .foes = {50}},       "all two x4.05 special, counter 0"},
    {bossOctowhaleBrain, {.counter = 3},                     "all two x4.05 special, counter 0"},
    {bossOctowhaleBrain, {.counter = 2, .foes = {11}},       "heal foe1 sparks x9 special, counter 8"},
    {bossOctowhaleBrain, {.foes = {50}, .armoured = true},   "spell x20 stun0, counter 2"},
    {bossOctowhaleBrain, {.foes = {49}, .armoured = true},   "spell x10 burn4, counter 2"},
    {bossOctowhaleBrain, {.charge = {3, 2}},                 "target x2 attack bleed3, counter 1, charge 2"},

    {bossIceGigant,   {.rolls = {0.65}, .foes = {51}},       "spell x10 burn4, def 15"},
    {bossIceGigant,   {.rolls = {0.64}, .foes = {50}},       "strike, def 5"},
    {bossVoodoo,      {.counter = 6},                        "spell x10 burn4, counter 7, double turns"},
    {bossVoodoo,      {.counter = 5},                        "strike, counter 6, double turns"},
    {bossVoodoo,      {.counter = 7, .doubleTurn = true},    "all two x3 special, counter 0, single turns"},
    {bossExecutioner, {.counter = 7},                        "all two x3 special, counter 0, double turns"},
    {bossExecutioner, {.heroes = {0, 21, 20}},               "target hero3 x2 attack, counter 1"},
    {bossExecutioner, {.counter = 6, .doubleTurn = true},    "strike, counter 8, single turns"},
    {bossWarden,      {{0.8}},                               "spell x10 burn4, pow 70, mind 60"},
    {bossWarden,      {.rolls = {0.2}, .foes = {9, 9}},      "all one x2 special, pow 85, mind 75"},
    {bossWarden,      {.rolls = {0.21}, .foes = {9}},        "strike, pow 130, mind 120"},
    {bossCroctoWhale, {.foes = {19}},                        "all two x3 special poison6"},
    {bossCroctoWhale, {.foes = {20}},                        "target x2 attack bleed3"},
    {bossCroctoWhale, {.foes = {60}},                        "target x2 attack bleed3"},
    {bossCroctoWhale, {.foes = {61}},                        "spell x10 burn4"},
    {bossGeneral,     {{0.9}, 5},                            "all one x2 special, counter 0"},
    {bossGeneral,     {{0.75}},                              "spell x20 stun0, counter 1"},
    {bossGeneral,     {{0.5}},                               "spell x10 burn4, counter 1"},
    {bossGeneral,     {{0.49}, 4},                           "strike, counter 6"},
    {bossRelic,       {.counter = 3},                        "all two x3 special, counter 0"},
    {bossRelic,       {.counter = 2, .heroes = {9, 9, 100}}, "spell hero3 x10 burn4, counter 3"},
    {bossRelic,       {},                                    "target x2 attack, counter 1"},

    {bossShade, {.counter = 4},                              "all two x0 special, counter 0, sealed"},
    {bossShade, {.counter = 4, .sealed = true},              "all two x4.5 special, counter 0, unsealed"},
    {bossShade, {.counter = 3, .heroes = {9, 100}},          "spell hero2 x12.5 burn4, counter 4"},
    {bossShade, {},                                          "target x2 attack, counter 1"},

    {bossWitch, {{0}, 5},                                    "all one x2 special, counter 0, resists 0.25/0.1"},
    {bossWitch, {.rolls = {0.5}, .foes = {9, 9}},            "spell x10 burn4, counter 1, resists 0.1/-0.1"},
    {bossWitch, {.rolls = {0.49}, .foes = {9}},              "spell x20 stun0, counter 1, double turns, resists 0/-0.15"},

    {bossVargosh, {{0}, 15, {25}},                           "all two x3 special burn10, counter 0"},
    {bossVargosh, {{0}, 15, {26}},                           "target x2 attack burn10, counter 0"},
    {bossVargosh, {{0}, 10, {25}},                           "target x2 attack burn10, counter 0"},
    {bossVargosh, {.rolls = {0}, .counter = 4, .charge = {3, 3}}, "all two x0 special, counter 10, charge 0"},
    {bossVargosh, {.rolls = {0.8}, .charge = {3, 2}},        "target x2 attack, counter 2"},
    {bossVargosh, {{0.3}},                                   "spell x10 burn4, counter 1"},
    {bossVargosh, {{0.31}},                                  "strike, counter 1"},

    {bossQueen, {{0}, 5},                                    "all two x3 special burn10, counter 0, resists 1/1"},
    {bossQueen, {.rolls = {0.51}, .foes = {9, 9}},           "spell x10 burn4, counter 1, resists 1/0.25"},
    {bossQueen, {.rolls = {0.5}, .foes = {9}},               "spell x20 stun0, counter 2, double turns"},
    {bossQueen, {{0.505}, 4},                                "strike, counter 3, resists 1/1"},
    {bossQueen, {{0.505}, 3},                                "strike, resists 1/1"},

    {bossTevla1, {{0}, 10},                                  "all two x3 special, counter 0"},
    {bossTevla1, {.rolls = {0}, .heroes = {19, 0, 18}},      "target hero3 x20 attack, counter 3"},
    {bossTevla1, {.rolls = {0.5}, .foes = {20}},             "spell x24 stun0, counter 1"},
    {bossTevla1, {.rolls = {0.49}, .foes = {40}},            "spell x11 burn4, counter 1"},
    {bossTevla1, {.rolls = {0.49}, .foes = {41}},            "spell x10 burn4, counter 1"},

    {bossTevlaSpore, {.rolls = {0}, .counter = 7, .charge = {1}}, "all two x3 attack, counter 0, charge 0, resists 1/1"},
    {bossTevlaSpore, {{0.76, 0.75}},                         "target x10 attack, counter 1, resists 1/1"},
    {bossTevlaSpore, {{0.76, 0.74}, 0, {9, 9}},              "target x2 attack, counter 1, resists 1/1"},
    {bossTevlaSpore, {{0.75}, 3, {9}},                       "spell x20 stun0, counter 2, double turns"},
    {bossTevlaSpore, {{0.46}, 0},                            "spell x20 stun0, resists 1/1"},
    {bossTevlaSpore, {{0.45}},                               "spell x10 burn4, counter 1, resists 1/1"},
    {bossTevlaHead,  {{0.7}},                                "all two x3 special"},
    {bossTevlaHead,  {{0.69}},                               "target x2 attack"},
    {bossTevlaBody,  {.rolls = {0.66}, .charge = {1, 2}},    "all one x2 attack, charge 0"},
    {bossTevlaBody,  {.rolls = {0.33}, .foes = {50, 0, 9}},  "heal foe2 two at 0.5 x3 special"},
    {bossTevlaBody,  {.rolls = {0.33}, .foes = {50, 9, 9}},  "heal foe1 two at 0.5 x3 special"},
    {bossTevlaBody,  {{0.32}},                               "spell x10 burn4"},

    {bossSpiderBitch, {},                                    "strike"},
    {bossVile,        {{0.9}},                               "all two x3 special poison50"},
    {bossVile,        {.rolls = {0.5}, .dots = {{{}, burn}}}, "spell x10 burn4"},
    {bossVile,        {.rolls = {0.49}, .dots = {bleed}},    "strike"},

    {bossBasicDragon, {.rolls = {0}, .heroes = {100, 100, 100}}, "all two x3 special"},
    {bossBasicDragon, {.rolls = {0.35}, .foes = {25}},       "spell x10 burn4, double turns, pow 44, mind 33"},
    {bossBasicDragon, {.rolls = {0.35}, .foes = {30}},       "spell x20 stun0, double turns, pow 44, mind 33"},
    {bossBasicDragon, {.rolls = {0.36}, .foes = {31}},       "target x2 attack bleed10"},

    {bossCypherDragon, {.counter = 11, .foes = {9}},         "all two x3 special, counter 0, pow 50, mind 37.5"},
    {bossCypherDragon, {.foes = {9, 0, 9}, .armoured = true}, "spell x10 burn4, counter 5, pow 50"},
    {bossCypherDragon, {.counter = 20},                      "target x2 attack, counter 21"},
    {bossCreeper,      {.foes = {26}, .armoured = true},     "spell x10 burn4"},
    {bossCreeper,      {.foes = {25}},                       "spell x20 stun0, double turns"},

    {bossTheBeast, {.rolls = {0}, .dots = {burn, burn, burn}},         "all two x3 special"},
    {bossTheBeast, {.rolls = {0.5}, .foes = {25}, .armoured = true},   "spell x12.5 burn5, double turns, resists 0.15/0.15"},
    {bossTheBeast, {.rolls = {0.49}, .foes = {51}, .armoured = true},  "spell x20 stun0"},
    {bossTheBeast, {.rolls = {0}, .foes = {50}, .dots = {burn, burn}}, "target x2.3 attack, double turns, resists 0.15/0.15"},

    {bossSpiritPrincess, {.counter = 8},                     "all one x2 special, counter 0"},
    {bossSpiritPrincess, {.heroes = {74, 75}},               "spell hero2 x20 stun0, counter 1"},
    {bossSpiritPrincess, {.foes = {31}, .armoured = true},   "spell x10 burn4, counter 1"},
    {bossSpiritPrincess, {.foes = {30}},                     "strike, counter 1, pow 50, mind 37.5, def 11"},
};
// clang-format on

std::string describe(const Decision& decision) {
    using enum Decision::Action;
    // Indexed by the value of the action, so the words must stay in the order of the enumerators
    // of Decision::Action.
    constexpr std::array kNames = {"strike", "spell", "target", "all", "heal", "give up"};
    std::ostringstream words;
    words << kNames[static_cast<std::size_t>(decision.action)];
    // Has to come before the lines below, which follow the target pointer: any other action must
    // come with a target.
    if (decision.action == giveUp) return words.str();
    // Slots count from 0 and the texts from 1, so slot 2 reads "foe3".
    if (decision.target->mob) words << " foe" << decision.target->slot + 1;
    // The first hero is the one aggro chose and goes unnamed. A hero in the text therefore means
    // that the script picked someone else.
    if (decision.target->hero && decision.target->slot > 0) words << " hero" << decision.target->slot + 1;
    if (decision.action == specialOnAll || decision.action == heal) words << " " << decision.effect;
    // A size of 1 is left out. Only special 2, at 0.5, shows one, and only when it is used to
    // heal.
    if (decision.action == heal && decision.effectScale != 1) words << " at " << decision.effectScale;
    // Streams print a double without trailing zeros, so power 2 reads "x2" and 4.05 reads "x4.05".
    if (decision.action != strike) words << " x" << decision.power;
    if (!decision.sound.empty()) words << " " << decision.sound;
    // The duration follows the name directly: burn for 4 turns is "burn4". A stun reads "stun0"
    // because the spell that causes it sets no duration.
    if (decision.inflicts.effect != AddedEffect::none)
        words << " " << nameOf(decision.inflicts.effect) << decision.inflicts.duration;
    return words.str();
}

void arrange(BattleState& battle, const Situation& situation) {
    for (Combatant* who : battle.everyone()) {
        // With 100 as the full amount, the hit points in a row are also percentages, the form in
        // which the limits of the scripts are easiest to read.
        who->startinghp = 100;
        who->hp = (who->hero ? situation.heroes : situation.foes)[who->slot];
        // Standing is a flag of its own and does not follow from hp, so it has to be set along
        // with it.
        who->standing = who->hp > 0;
    }
    for (Combatant& member : battle.heroes) {
        // The charge level lies behind a pointer, outside the battle, so a new battle does not
        // reset it. Each row writes it, zeros included, or the charge of an earlier row would
        // still count.
        member.hero->chargeLevel = situation.charge[member.slot];
        member.dot.type = situation.dots[member.slot];
        // Starting from res makes the two guards equal whatever stats the heroes came with, so
        // that one point is enough to tip a script's choice.
        member.stats.def = member.stats.res + (situation.armoured ? 1 : 0) + situation.guard;
    }
    battle.bossTurnCounter = situation.counter;
    battle.skillsActive = !situation.sealed;
    // This too lies behind a pointer and outlives the battle. Several scripts switch it on, and
    // the next row would begin with double turns if it were not written here each time.
    battle.foes[0].mob->doubleTurn = situation.doubleTurn;
}

// Runs one script once and returns its decision followed by the changes it made. The state is
// arranged before Foe is built from it, and the values to compare with are either in the situation
// or read before the script runs.
std::string decide(Muster& muster, const Situation& situation) {
    BattleState battle(muster.orders(), lineUpFor(muster.orders()));
    arrange(battle, situation);
    ScriptedRandom random(1);
    random.queued.assign(situation.rolls.begin(), situation.rolls.end());
    Combatant& boss = battle.foes[0];
    // The turn carries stats of its own, which a script can raise or lower for this turn while
    // boss.stats stays as it was. The comparisons at the end rely on that.
    Turn turn = {boss, boss.stats};
    // The first hero is passed as the target that aggro chose, which is why describe() leaves it
    // unnamed.
    Foe foe(battle, turn, battle.heroes[0], random);
    // Read before the script, which may drain the party: {3, 2} ends as "charge 2" for
    // bossOctowhaleBrain.
    const unsigned chargeBefore = foe.partyCharge();

    std::ostringstream words;
    // The script runs inside this statement. All checks below look at what it left behind and must
    // come after it.
    words << describe(mobBehavior(foe));
    if (foe.counter != situation.counter) words << ", counter " << foe.counter;
    if (foe.partyCharge() != chargeBefore) words << ", charge " << foe.partyCharge();
    if (boss.mob->doubleTurn != situation.doubleTurn)
        words << (situation.doubleTurn ? ", single turns" : ", double turns");
    // arrange() made skillsActive the opposite of sealed, so the two are equal only if the script
    // has flipped the flag.
    if (battle.skillsActive == situation.sealed) words << (situation.sealed ? ", unsealed" : ", sealed");
    // Measured against 0, not against an earlier value, and magic comes first: "resists 1/0.25" is
    // 1 against magic and 0.25 against blows. Both are printed as soon as one differs from 0, as
    // in "resists 0/-0.15".
    if (boss.wards.magicResist != 0 || boss.wards.physicalResist != 0) {
        words << ", resists " << boss.wards.magicResist << "/" << boss.wards.physicalResist;
    }
    // Only the difference between the turn's stats and the boss's own is reported, and the number
    // shown is the new value, not the amount added.
    if (turn.stats.pow != boss.stats.pow) words << ", pow " << turn.stats.pow;
    if (turn.stats.mind != boss.stats.mind) words << ", mind " << turn.stats.mind;
    if (turn.stats.def != boss.stats.def) words << ", def " << turn.stats.def;
    // Makes the number of rolls part of the expectation: a script that stops drawing early fails
    // its row even when the decision is right.
    if (!random.queued.empty()) words << ", a roll left over";
    return words.str();
}

TEST(MonsterScripts, EveryKindDecidesByItsRules) {
    // The spells must outlive the loop, because the mob keeps only pointers to them.
    const SpellClass flame = {
        .SpellPower = 10, .SpellAddedEffect = burn, .SpellAddedEffectDuration = 4, .SpellAddedEffectChance = 0.3};
    // Its effect has a name of its own, so that a row can tell that bossOctowhaleBrain heals with
    // the look of this spell: "heal foe1 sparks x9 special".
    const SpellClass bolt = {
        .SpellPower = 20, .SpellAddedEffect = stun, .SpellAddedEffectChance = 0.3, .SpellEffect = "sparks"};
    Muster muster;
    MobClass& mob = muster.mobs[0];
    mob.mobSpell = {&flame, &bolt};
    mob.mobSpecial = {MobSpecial{"one", 1, 2, bleed, 3}, MobSpecial{"two", 0.5, 3, poison, 6}};

    std::set<MobBehavior> covered;
    for (const Case& row : kCases) {
        // The kind is set on the shared mob before decide() builds the battle, so one mob with the
        // same spells and specials plays every monster.
        mob.mobBehavior = row.kind;
        covered.insert(row.kind);
        // The row number counts from 0 in kCases. A failed row does not end the loop, so one run
        // lists all rows that differ.
        EXPECT_EQ(decide(muster, row.situation), row.expected) << "row " << &row - kCases;
    }
    // Counts distinct kinds, not rows. Removing the last row of a kind fails here, and adding rows
    // for a further kind means raising the number.
    EXPECT_EQ(covered.size(), 41);
}

}  // namespace
}  // namespace rudi::combat
