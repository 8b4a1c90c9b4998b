/*
 * Checks what party members derive from level, job, raw bonuses and worn items, and how they
 * learn, slot and summon with skills. The fixture dresses the whole roster in an item that gives
 * nothing, so a test sees only what it sets itself. Inputs are changed first and setCharacterStats
 * is called after, directly or through derivedStats. Jobs, skills and items are held as pointers
 * into the fixture's catalogue and are compared by address. The counters tested at the end need no
 * party.
 */
#include "records/Character/Party.h"

#include <gmock/gmock.h>

#include "records/Catalogue.h"
#include "records/GeneralClasses/StatClass.h"
#include "records/Summon/SummonClass.h"

namespace rudi {
namespace {

using testing::ElementsAre;

/// Everyone is a level 1 Rookie who wears items that give nothing.
class PartyMember : public testing::Test {
protected:
    PartyMember() {
        for (CharacterClass& member : party.charRoster) {
            member.charJob = &catalogue.job("Rookie");
            member.charWeapon = &nothing;
            member.acc = {&nothing, &nothing};
        }
    }

    // Runs the derivation before reading, so the values match the inputs set just before the call.
    std::array<double, 6> derivedStats() {
        hero.setCharacterStats();
        return {hero.hp, hero.pow, hero.def, hero.mind, hero.res, hero.speed};
    }

    // Has to be declared before the party, which is built from it: members are initialised in the
    // order of their declaration.
    Catalogue catalogue;
    Party party{catalogue};
    EquipClass nothing;
    CharacterClass& hero = party.Kestro;
};

TEST_F(PartyMember, StatisticsFollowLevelJobAndRawBonuses) {
    const struct {
        const char* job;
        double level, rawHP, rawPow, rawSpeed;
        std::array<double, 6> stats;
    } cases[] = {
        {"Rookie", 1, 10, 1, 0, {73, 10, 6, 9, 6, 10}},
        {"Rookie", 2, 0, 0, 0, {71, 12, 8, 12, 8, 11}},            // speed 10.5 goes up
        {"Strider", 15, 0, 5, 0, {163, 63, 31, 51, 31, 15}},       // 50 * 1.15 is a hair below 57.5
        {"Strider", 99, 0, 0, 20, {768, 348, 182, 303, 182, 50}},  // speed 68 is capped
        {"Ancient", 10, 100, 10, 0, {267, 48, 25, 27, 26, 12}},    // the job multiplies raw power but not raw HP
        {"Rookie", 1, -100, 0, -100, {1, 9, 6, 9, 6, 1}},          // below what loads: HP and speed stop at 1
    };
    for (const auto& expected : cases) {
        hero.charJob = &catalogue.job(expected.job);
        hero.charLevel = expected.level;
        // The hero is reused from row to row, so all raw bonuses are set anew, zeros included. In
        // the first row 10 raw hit points lift 63 to 73.
        hero.charRawHP = expected.rawHP;
        hero.charRawPow = expected.rawPow;
        hero.charRawSpeed = expected.rawSpeed;
        EXPECT_EQ(derivedStats(), expected.stats) << expected.job << " " << expected.level;
    }
}

TEST_F(PartyMember, AllThreeItemsCountAndMayTakeAStatisticBelowZero) {
    hero.charWeapon = &catalogue.weapon("NarganaTheWraith");
    hero.acc = {&catalogue.accessory("devilEye"), &catalogue.accessory("darkPendant")};
    // Only hit points are held at 1 here; defense and resistance keep their negative values.
    EXPECT_THAT(derivedStats(), ElementsAre(1, 179, -14, 159, -54, 13)) << "hit points stop at 1, from -12";
    EXPECT_EQ(hero.attackSound, "SFX/FireWhoosh1.mp3");

    hero.acc = {&catalogue.accessory("luminiteCoin"), &catalogue.accessory("goldCoin")};
    hero.setCharacterStats();
    // The 100 of luminiteCoin and the share of goldCoin add up.
    EXPECT_EQ(hero.moneyBonus, 124u);
}

TEST_F(PartyMember, DerivingNeverHeals) {
    // The maximum here is 63: 500 is cut down to it, 20 is not raised to it, and -4 stays as it
    // is.
    for (const auto& [before, after] : {std::pair{500, 63}, {20, 20}, {-4, -4}}) {
        hero.currentHP = before;
        hero.setCharacterStats();
        EXPECT_EQ(hero.currentHP, after);
    }
}

TEST_F(PartyMember, BattleClipAndPaceFollowJobAndMember) {
    const struct {
        const char* name;
        const char* job;
        PartySlot slot;
        const char* clip;
        double pace;
    } cases[] = {
        {"Kestro", "Rookie", PartySlot::char1, "KestroBasicAnimSet", 0.8},
        {"Kestro", "WraithKnight", PartySlot::char1, "WraithKnightKestroAnimSet", 0.9},
        {"Kestro", "Strider", PartySlot::inactive, "", 1},
        {"Ilvane", "Bandito", PartySlot::char2, "BanditoIlvaneAnimSet", 0.6},
        {"Lulu", "Executioner", PartySlot::char3, "ExecutionerLuluAnimSet2", 0.8},
        {"Spirit Princess", "Strider", PartySlot::char1, "SpiritPrincessStrider", 1},
        {"Spirit Princess", "Bandito", PartySlot::char1, "BanditoSpiritPrincessAnimSet", 1},
    };
    for (const auto& expected : cases) {
        CharacterClass& member = party.member(expected.name);
        member.charJob = &catalogue.job(expected.job);
        // An inactive member gets no clip and a pace of 1. That row follows one with a clip for
        // the same member, so it also shows the old clip being cleared.
        member.charActiveStatus = expected.slot;
        member.setCharacterStats();
        EXPECT_EQ(member.charAnimSet, expected.clip);
        EXPECT_EQ(member.tweenSpeed, expected.pace) << expected.clip;
    }
}

TEST_F(PartyMember, LearnsASkillOnceAndOnlyIfThePointsSuffice) {
    // The points pay for Pow3, XP5, DoubleDown and SelfHeal exactly. The second Pow3 costs
    // nothing, and OmegaSlice is refused without stopping the cheaper skills after it.
    hero.currentSP = 210;
    for (const char* name : {"Pow3", "Pow3", "OmegaSlice", "XP5", "DoubleDown", "SelfHeal"})
        hero.learn(catalogue.skill(name));
    EXPECT_EQ(hero.currentSP, 0);
    // Learning refreshes the statistics itself, with no call of setCharacterStats here: power goes
    // from 9 to 12.
    EXPECT_EQ(hero.pow, 12);
    EXPECT_EQ(hero.charRawXP, 0.05);
    EXPECT_EQ(hero.charSkillList.size(), 4u);
    EXPECT_THAT(hero.charActiveSkillList, ElementsAre(&catalogue.skill("DoubleDown"), &catalogue.skill("SelfHeal")));
}

TEST_F(PartyMember, ASlottedSkillDisplacesTheOldOneAndSitsInOneSlotOnly) {
    const SkillClass& rez = catalogue.skill("Rez");
    const SkillClass& leech = catalogue.skill("Leech");
    const SkillClass& focus = catalogue.skill("Focus");
    hero.charActiveSkillList = {&rez, &leech, &focus};
    EXPECT_EQ(hero.charSkillCount(), 0u);

    hero.slotSkill(1, rez);
    hero.slotSkill(1, leech);
    hero.slotSkill(2, leech);
    // Free slots point to the catalogue's emptySkill, not to null.
    EXPECT_THAT(hero.charSkill, ElementsAre(&catalogue.emptySkill, &leech, &catalogue.emptySkill));
    // Rez was pushed out by leech and went to the end of the list, behind focus; leech is slotted
    // and so not listed.
    EXPECT_THAT(hero.charActiveSkillList, ElementsAre(&focus, &rez));
    EXPECT_EQ(hero.charSkillCount(), 1u);
}

TEST_F(PartyMember, FightersStandInSlotOrder) {
    party.Billix.charActiveStatus = partySlotNamed("char1").value();
    party.Ilvane.charActiveStatus = partySlotNamed("char3").value();
    // The position in the result is the slot, not the place in the roster, and the free second
    // slot is null.
    EXPECT_THAT(party.fighters(), ElementsAre(&party.Billix, nullptr, &party.Ilvane));
    EXPECT_EQ(partySlotNamed("char4"), std::nullopt);
}

TEST_F(PartyMember, ASummonDrawsOnTheStatisticOfItsKind) {
    // Three different values, so the power tells which statistic was drawn on.
    hero.pow = 11;
    hero.mind = 22;
    hero.res = 33;
    SummonClass summon;
    // The order matters, as one summon takes all the calls: Helper sets no power of its own, so it
    // shows 0 at first and Salamander's 22 at the end.
    const std::pair<const char*, double> calls[] = {
        {"Summon:Helper", 0}, {"Summon:Golem", 11},      {"Summon:Idaliss", 22},
        {"Summon:Gaia", 33},  {"Summon:Salamander", 22}, {"Summon:Helper", 22},
    };
    for (const auto& [name, power] : calls) {
        // Put back to 1 so that the 4 below must come from the call just made.
        summon.summonCount = 1;
        summon.setSummonStats(catalogue.skill(name), hero);
        EXPECT_EQ(summon.summonPower, power) << name;
        EXPECT_EQ(summon.summonCount, 4u);
    }
}

TEST(BattleCounters, AddUpAndRecountTheTotalKills) {
    StatClass stats{{3, 2, 1, 0, 99, 4, 0}};
    // The stored total of 99 is not added to but replaced by a fresh sum of 9; the other counters
    // grow, as in 3 + 1 = 4 and 4 + 4 = 8.
    stats.updateStats(1, 0, 2, 3, 4, 6);
    EXPECT_THAT(stats.statArray, ElementsAre(4, 2, 3, 3, 9, 8, 6));
}

}  // namespace
}  // namespace rudi
