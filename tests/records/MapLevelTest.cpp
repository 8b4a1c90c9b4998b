/*
 * Builds levels from their definitions and checks what a floor then holds: monsters by slot,
 * chests, people and stairway points. The fixture's tests rebuild one MapLevelClass over and over,
 * so anything left from an earlier build shows up as a failure. The tests named Levels build
 * nothing and walk the definitions themselves, for rules that span all levels. The random source
 * has a fixed seed, so runs repeat.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "records/Equip/EquipClass.h"
#include "records/MapLevel/MapLevelClass.h"
#include "records/Mob/Bestiary.h"
#include "stage/Random.h"

namespace rudi {
namespace {

using enum MobSlot;

// Lies beyond the latest change of talk, at chapter 19, so the loop sees all four towns both
// before and after theirs.
constexpr int kLastChapter = 23;

class MapLevel : public testing::Test {
protected:
    // Name, floor and chapter must be set before the construct call, which reads them to choose
    // rosters and talk.
    void build(std::string_view name, int floor = 0, int chapter = 1) {
        level.levelName = name;
        level.currentFloor = floor;
        level.gameChapter = chapter;
        level.qualifyAndConstructLevel(random);
    }

    // An empty type is the mark of an unused slot.
    bool filled(MobSlot slot) const { return !level.monster(slot).mobType.empty(); }

    SeededRandom random{1};
    MapLevelClass level;
};

TEST_F(MapLevel, ALevelGivesItsFloorsMonstersChestsAndPeople) {
    build("forest", 1);
    // Stops the test here if the height is wrong, before floors are read by index below.
    ASSERT_EQ(level.levelTopFloor(), 3);
    EXPECT_EQ(level.theme(), "Themes/Qeltheme3.mp3");
    EXPECT_EQ(level.floors()[1].fromBelow->x, 2050);
    EXPECT_EQ(level.floors()[1].fromAbove->y, 198);
    EXPECT_EQ(level.floors()[2].key, "forestKey1");

    const MobClass& spider = level.monster(levelBoss3);
    EXPECT_EQ(spider.mobAnimSet, "BossSpider1");
    EXPECT_EQ(spider.XPvalue, 211);

    EXPECT_EQ(level.chest(6)->equipId, 3);
    // The number asked for is not the flag: chest 6 of this level carries flag 1.
    EXPECT_EQ(level.chest(6)->chestId, 1);
    EXPECT_EQ(level.chest(4)->equipId, std::nullopt);
    EXPECT_EQ(level.chest(4)->money, 395U);
    EXPECT_EQ(level.person("UNDERTAKER")->talk, "undertaker");
    EXPECT_EQ(level.person("npc2"), nullptr);
}

TEST_F(MapLevel, ARebuildLeavesNothingOfTheLastLevelOrBattle) {
    build("witchTower");
    // Kept across the rebuild on purpose: monsters are refilled in place, so this reference shows
    // the new state afterwards.
    const MobClass& witch = level.monster(levelBoss2);
    // Stands for something a battle leaves behind; building the same level again must clear it.
    level.monster(levelBoss2).doubleTurn = true;
    build("witchTower");
    EXPECT_EQ(witch.mobType, "theWitch");
    EXPECT_FALSE(witch.doubleTurn);

    for (const char* name : {"village", "nowhere"}) {
        // Gives the next build monsters, chests and people to get rid of; otherwise empty slots
        // would prove little.
        build("witchTower");
        build(name);
        for (std::size_t slot = 0; slot < kMobSlotCount; ++slot) EXPECT_FALSE(filled(MobSlot(slot))) << name;
        EXPECT_EQ(level.chest(1), nullptr) << name;
        EXPECT_EQ(level.person("saveBox"), nullptr) << name;
    }
    // Holds for nowhere alone, the last name built.
    EXPECT_TRUE(level.floors().empty());
}

TEST_F(MapLevel, SomeRostersDependOnTheFloor) {
    const std::map<std::string, std::vector<std::string>> firstClipByFloor = {
        {"sandLand", {"Thug2v2", "Thug1v2", "Robotron1", "Robotron1"}},
        {"mountainCabin", {"Soldier6", "Soldier6", "Soldier6", "SpiderBitch1"}},
        {"mesaValley", {"Thug2v2", "Thug2v2", "Scorpion2"}},
    };
    // The position of a clip in its list is the floor: sandLand has Thug1v2 on floor 1 and
    // Robotron1 on floors 2 and 3.
    for (const auto& [name, clips] : firstClipByFloor) {
        int floor = 0;
        for (const std::string& clip : clips) {
            build(name, floor++);
            EXPECT_EQ(level.monster(levelMob1).mobAnimSet, clip) << name;
        }
    }
    build("mesaValley", 1);
    EXPECT_TRUE(filled(levelSpecialMob1));
    build("mesaValley", 2);
    EXPECT_FALSE(filled(levelSpecialMob1));
}

TEST_F(MapLevel, FourTownsChangeTheirTalkWithTheStory) {
    const std::map<std::string, int> changesAt = {
        {"seaside", 7}, {"islandLandia", 10}, {"clifftown", 12}, {"mesaValley", 19}};
    for (const auto& [name, change] : changesAt) {
        for (int chapter = 1; chapter <= kLastChapter; ++chapter) {
            build(name, 0, chapter);
            for (int number = 1; number <= 7; ++number) {
                const std::string npc = "npc" + std::to_string(number);
                ASSERT_NE(level.person(npc), nullptr) << name << ' ' << chapter;
                // The listed chapter is the first with the new talk: npc1 of seaside says npc1 up
                // to chapter 6 and npc1.later from chapter 7.
                EXPECT_EQ(level.person(npc)->talk, chapter < change ? npc : npc + ".later") << name << ' ' << chapter;
            }
        }
    }
}

TEST_F(MapLevel, EveryFightOfEveryFloorCanBeFought) {
    for (const LevelDefinition& definition : allLevelDefinitions()) {
        for (const LevelMonster& row : definition.monsters) {
            // A misspelt type would not stop a build, because deriving an unknown one still yields
            // a monster with hit points, so the keys are looked up here.
            EXPECT_NE(findMobType(row.type), nullptr) << row.type;
            EXPECT_TRUE(row.genus.empty() || findGenus(row.genus)) << row.genus;
        }
        int number = 0;
        for (const LevelFloor& floor : definition.floors) {
            SCOPED_TRACE(floor.clip);
            build(definition.levelName, number++);
            if (floor.enemies > 0) {
                for (const MobSlot slot : {levelMob1, levelMob2, levelMob3, levelMob4, levelMob5}) {
                    EXPECT_TRUE(filled(slot));
                }
            }
            // These two bosses never stand alone: the second needs monsters 6 and 7 beside it, the
            // fourth monsters 3 and 4.
            EXPECT_TRUE(!filled(levelBoss2) || (filled(levelMob6) && filled(levelMob7)));
            EXPECT_TRUE(!filled(levelBoss4) || (filled(levelMob3) && filled(levelMob4)));
            // Monsters are listed per level, so a level that has them needs a combat map even on a
            // floor with no enemies.
            EXPECT_EQ(floor.combatMap.empty(), definition.monsters.empty());
            for (std::size_t slot = 0; slot < kMobSlotCount; ++slot) {
                EXPECT_EQ(level.monster(MobSlot(slot)).mobBehavior != MobBehavior::none, filled(MobSlot(slot)));
            }
        }
    }
}

TEST(Levels, EveryStairwayLeadsToAnArrivalPointAndNoFloorsShareAName) {
    ASSERT_EQ(allLevelDefinitions().size(), 27U);
    std::set<std::string_view> names;
    for (const LevelDefinition& level : allLevelDefinitions()) {
        for (const LevelFloor& floor : level.floors) {
            // First and last floors are told by address, which needs the loop variable to be a
            // reference. A level with a single floor has neither arrival point.
            EXPECT_EQ(floor.fromBelow.has_value(), &floor != &level.floors.front()) << floor.clip;
            EXPECT_EQ(floor.fromAbove.has_value(), &floor != &level.floors.back()) << floor.clip;
            EXPECT_TRUE(names.insert(floor.name).second) << floor.name;
        }
    }
    EXPECT_EQ(names.size(), 100U);
}

TEST(Levels, PlacedChestsGiveEachItemOnceAndShareAFlagOnlyWithTheSameContent) {
    const std::vector<EquipClass> equipment = makeEquipment();
    std::map<int, LevelChest> byFlag;
    std::map<int, int> flagOfItem;
    int placed = 0;
    for (const LevelDefinition& level : allLevelDefinitions()) {
        for (const LevelChest& chest : level.chests) {
            if (!chest.placed) continue;
            SCOPED_TRACE(level.levelName);
            ++placed;
            // emplace keeps the entry already there and returns it, so a later chest is compared
            // with the first under its flag, and the first with itself.
            const LevelChest& first = byFlag.emplace(chest.chestId, chest).first->second;
            EXPECT_TRUE(first.equipId == chest.equipId && first.money == chest.money);
            // Exactly one of the two: an item or money, never both and never neither.
            EXPECT_NE(chest.equipId.has_value(), chest.money > 0);
            if (!chest.equipId) continue;
            EXPECT_NE(equipment.at(*chest.equipId).equipFamily, "Sword") << "Ilvane starts with it";
            // An item may be placed more than once only if the chests share a flag.
            EXPECT_EQ(flagOfItem.emplace(*chest.equipId, chest.chestId).first->second, chest.chestId);
        }
    }
    EXPECT_EQ(placed, 94);
}

}  // namespace
}  // namespace rudi
