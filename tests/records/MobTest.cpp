/*
 * Derives monsters from type, genus and level and compares the results with exact numbers. All of
 * it goes through derive, which sets the three keys and calls setMobStats with a random source
 * that repeats one draw; at the default draw of 0 chance adds nothing. The helper monster starts
 * from a fresh MobClass, while derive can also be run on a used one to see what survives. The last
 * test sweeps all pairs of type and genus and checks only what must hold for any of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "records/Mob/Bestiary.h"
#include "records/Mob/MobClass.h"
#include "stage/Random.h"

namespace rudi {
namespace {

// Replaces chance with a chosen number, so a test decides how much of the random share a monster
// gets.
class SameDraw final : public Random {
public:
    explicit SameDraw(double draw) : draw_(draw) {}
    double next() override { return draw_; }

private:
    double draw_;
};

// Reuses the monster it is given, so whatever setMobStats does not overwrite stays from the time
// before.
void derive(MobClass& mob, std::string_view type, std::string_view genus, double level, double draw = 0) {
    mob.mobType = type;
    mob.mobGenus = genus;
    mob.mobLevel = level;
    SameDraw random(draw);
    mob.setMobStats(random);
}

MobClass monster(std::string_view type, std::string_view genus, double level, double draw = 0) {
    MobClass mob;
    derive(mob, type, genus, level, draw);
    return mob;
}

TEST(Monster, StatisticsAndRewardsFollowTypeGenusAndLevel) {
    struct Case {
        const char* type;
        const char* genus;
        double level;
        std::array<double, 9> expected;
    };
    // clang-format off
    const Case cases[] = {
        //                                          hp      pow  def   mind res   spd xp     sp   money
        {"thug",            "melee",           9,  {68,     53,  23,   44,  23,   12, 35,    1,   18}},
        {"soldier",         "tough",           23, {212,    116, 62.5, 97,  62.5, 16, 138,   1,   92}},
        {"bigTank",         "bigTank",         36, {941,    390, 104,  147, 104,  34, 576,   6,   144}},
        {"ghost",           "etherealIce",     42, {551,    201, 1131, 182, 131,  21, 630,   1,   252}},
        {"megaSlime1",      "slimeTough",      12, {479,    82,  41,   71,  17,   13, 263,   16,  240}},
        {"construct",       "bossLimbCounter", 18, {689,    93,  41,   78,  41,   15, 70,    1,   72}},
        {"bigSoldier",      "bigTough",        15, {155,    95,  45,   67,  20,   19, 59,    1,   75}},
        {"vondermeat",      "",                2,  {219,    24,  11,   21,  9,    21, 103,   34,  150}},
        {"giantSpider",     "",                8,  {611,    56,  21,   48,  21,   25, 211,   46,  400}},
        {"mamaSlug",        "",                13, {1596,   97,  44,   85,  44,   4,  681,   71,  650}},
        {"bossExecutioner", "",                23, {2962,   185, 85.5, 120, 62.5, 27, 1425,  76,  1196}},
        {"spiritPrincess",  "",                99, {111391, 755, 401,  683, 401,  37, 15444, 551, 10494}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const MobClass m = monster(c.type, c.genus, c.level);
        const std::array<double, 9> actual = {m.mobHP,    m.mobPow,  m.mobDef,  m.mobMind,          m.mobRes,
                                              m.mobSpeed, m.XPvalue, m.SPvalue, double(m.cashValue)};
        // Exact comparison works because the fractions that occur are halves, such as 62.5, which
        // binary numbers hold exactly.
        EXPECT_EQ(actual, c.expected) << c.type;
    }
}

// Looks at both sides of levels 20, 30 and 40, where the rates change. Experience shows it best:
// 750 / 30 and 975 / 39 are both 25 a level, while 1400 / 40 is already 35.
TEST(Monster, EachLevelBandBeginsAtItsOwnLevel) {
    struct Case {
        double level, hp, def, xp;
    };
    for (const Case c : {Case{19, 1188, 43, 264}, Case{20, 1285, 55, 370}, Case{29, 1816, 77.5, 537},
                         Case{30, 1935, 88, 750}, Case{39, 2484, 112, 975}, Case{40, 2625, 125, 1400}}) {
        const MobClass mob = monster("", "magicBoss", c.level);
        EXPECT_EQ(mob.mobHP, c.hp) << c.level;
        EXPECT_EQ(mob.mobDef, c.def) << c.level;
        EXPECT_EQ(mob.XPvalue, c.xp) << c.level;
    }
}

TEST(Monster, ChanceAddsUpToItsLevelInHitPoints) {
    // Half of level 9 is 4.5, which comes out as 5; 0.999 gives 8.991, which comes out as 9. The
    // 68 is the result at a draw of 0.
    EXPECT_EQ(monster("thug", "melee", 9, 0.5).mobHP, 68 + 5);
    EXPECT_EQ(monster("thug", "melee", 9, 0.999).mobHP, 68 + 9);
}

// A speed of 50 is skipped between levels 97 and 98, and level 200 shows that 51 is a ceiling.
TEST(Monster, SpeedJumpsFromFortyNineToFiftyOneAndStaysThere) {
    EXPECT_EQ(monster("bigTank", "", 97).mobSpeed, 49);
    EXPECT_EQ(monster("bigTank", "", 98).mobSpeed, 51);
    EXPECT_EQ(monster("bigTank", "", 200).mobSpeed, 51);
}

TEST(Monster, GenusOverridesOnlyWhatItNames) {
    const MobClass voodoo = monster("voodoo2", "miniBoss2", 22);
    EXPECT_EQ(voodoo.mobBehavior, MobBehavior::superHybrid);
    EXPECT_EQ(voodoo.mobSpell[0], &spellNamed("blackScythe"));
    EXPECT_EQ(voodoo.physicalResistance, 0) << "a genus's zero replaces the type's 0.1";
    // Quicksilver is a sum of two shares, unlike the resistance above, which is replaced.
    EXPECT_EQ(voodoo.quicksilver, 3U + 2U);
    EXPECT_EQ(voodoo.mobMatsArray, (Materials{15, 15, 15, 15, 15}));
    EXPECT_EQ(voodoo.mobSpecial[1].Mod, 0.8);

    const MobClass beetle = monster("giantBeetle", "caster1", 8);
    // The derivation writes the genus it really used back into the monster, so the caster1 passed
    // in is gone.
    EXPECT_EQ(beetle.mobGenus, "physicalBoss") << "its type overrules the level's genus";
    EXPECT_EQ(beetle.counterChance, 0.4);
    EXPECT_EQ(beetle.physicalResistance, 0.5);

    EXPECT_EQ(monster("armoredSpider", "toughAlexandria", 42).strong, Element::air);

    const MobClass claw = monster("dragonClaw1", "healerClaw", 72);
    EXPECT_EQ(claw.mobSpecial[0].MC, "MEmend");
    EXPECT_EQ(claw.mobSpecial[0].scale, 0.5);
    EXPECT_EQ(claw.weak, Element::fire);
}

TEST(Monster, UnknownKeysKeepOnlyTheBehaviourAndSoundsOfTheLastMonster) {
    MobClass mob = monster("vargosh", "", 47);
    // Without this the check below that doubleTurn is off would prove nothing.
    ASSERT_TRUE(mob.doubleTurn);
    derive(mob, "nobody", "nothing", 1);

    EXPECT_EQ(mob.mobBehavior, MobBehavior::bossVargosh);
    EXPECT_EQ(mob.attackSound, "SFX/Punch1.mp3");
    // Statistics are still worked out when neither key is found; at level 1 that leaves 12 hit
    // points.
    EXPECT_EQ(mob.mobHP, 12);
    EXPECT_EQ(mob.mobSpell[0], nullptr);
    EXPECT_EQ(mob.mobSpecial[0].addedEffect, AddedEffect::none);
    EXPECT_EQ(mob.immune, Element::none);
    EXPECT_EQ(mob.quicksilver, 0U);
    EXPECT_FALSE(mob.doubleTurn || mob.hasCutscene || mob.hasPortrait);
    // Unlike the flags above, this one goes back to true.
    EXPECT_TRUE(mob.hasScale);
}

TEST(Bestiary, EveryTypeDerivesWithEveryGenusAtLowAndHighLevels) {
    std::set<std::string_view> types;
    // The empty genus stands for monsters that have none, hence the 1 added to the 48 below.
    std::set<std::string_view> genera = {""};
    for (const MobRow& row : allMobTypes()) types.insert(row.type);
    for (const GenusTemplate& row : allGenera()) genera.insert(row.genus);
    ASSERT_EQ(types.size(), 92U);
    ASSERT_EQ(genera.size(), 48U + 1);

    // That makes 92 * 49 * 2 = 9016 derivations, and an ASSERT ends the test at the first bad one,
    // with its pair in the trace.
    for (const std::string_view type : types) {
        for (const std::string_view genus : genera) {
            for (const double level : {1, 99}) {
                SCOPED_TRACE(std::string(type) + " " + std::string(genus));
                const MobClass m = monster(type, genus, level);
                // One infinite or undefined statistic makes the whole sum so, and one check covers
                // all six.
                ASSERT_TRUE(std::isfinite(m.mobHP + m.mobPow + m.mobDef + m.mobMind + m.mobRes + m.mobSpeed));
                ASSERT_TRUE(m.mobHP > 0 && m.mobSpeed > 0 && m.XPvalue > 0 && m.SPvalue > 0);
                for (const std::string_view sound : {m.attackSound, m.hitSound, m.deathSound, m.specialSound}) {
                    ASSERT_TRUE(sound.starts_with("SFX/"));
                }
                for (const SpellClass* spell : m.mobSpell) ASSERT_TRUE(!spell || spell->SpellType == SpellKind::hitOne);
            }
        }
    }
}

}  // namespace
}  // namespace rudi
