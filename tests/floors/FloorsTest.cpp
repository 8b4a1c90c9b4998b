/*
 * Tests, level by level, that the floors' maps agree with the game's tables and with the rows of
 * kGuards. For each floor a FloorCheck works out what a walker can touch from the places where the
 * party arrives, with the door shut or open as the rule needs, and reports what is missing,
 * surplus, unreachable or wrongly open. The Floors fixture keeps these checks in floor order and,
 * once the last is built, asks what spans several floors, such as whether a helper comes before a
 * boss. A second test matches the cutscene table with the bosses on the floors.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "floors/FloorRules.h"
#include "harness/FixedPoints.h"
#include "harness/FloorMap.h"
#include "harness/Harness.h"
#include "records/GeneralClasses/Lookup.h"
#include "records/Mob/Bestiary.h"
#include "screens/Cutscene/CutsceneTable.h"
#include "screens/GameMap/SpecialBoxes.h"
#include "screens/GameMap/StoryBoxes.h"
#include "screens/Quest/QuestBook.h"
#include "stage/ClipDefinition.h"
#include "stage/ClipLibrary.h"
#include "stage/Numbers.h"

namespace rudi {
namespace {

using Kind = FixedPoint::Kind;
using Names = std::vector<std::string>;

std::string text(Point p) {
    return "(" + numberText(p.x) + ", " + numberText(p.y) + ")";
}

bool has(const auto& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

template <class Row>
const Row* rowFor(std::span<const Row> table, std::string_view floor) {
    const auto row = std::find_if(table.begin(), table.end(), [floor](const Row& r) { return r.floor == floor; });
    // The pointer leads into the caller's table, not into a copy, so it stays good as long as that
    // table does. Callers read nullptr as "this floor has none".
    return row == table.end() ? nullptr : &*row;
}

// Finds BOSS anywhere in the name, so SPECIALBOSS counts as well as BOSS1. Rules that ask for a
// name starting with BOSS leave SPECIALBOSS out.
bool isBoss(std::string_view name) {
    return name.find("BOSS") != std::string_view::npos;
}

bool isRoamer(std::string_view name) {
    return name.starts_with("enemy") || name == "specialEncounter";
}

bool isWay(std::string_view name) {
    return name.starts_with("STAIR") || name == "EXIT";
}

/// The child that stands for a monster slot; "enemy" for the regular ones.
std::string childOf(MobSlot slot) {
    if (slot == MobSlot::levelSpecialMob1) return "specialEncounter";
    if (slot == MobSlot::levelSpecialBoss) return "SPECIALBOSS";
    // The boss slots must follow one another in the enum: levelBoss1 gives 0 + 1 = 1 and so
    // "BOSS1", the next slot "BOSS2". A slot before levelBoss1 gives 0 or less and is a regular
    // enemy. The two special slots are answered above, so their position does not matter.
    const int boss = static_cast<int>(slot) - static_cast<int>(MobSlot::levelBoss1) + 1;
    return boss > 0 ? "BOSS" + std::to_string(boss) : "enemy";
}

/// Whether a clip of that class appears on any frame.
bool shows(const ClipDefinition& clip, std::string_view className) {
    // Searches the clip itself and then its children to any depth; a clip without placements ends
    // the descent.
    return clip.className == className ||
           std::any_of(clip.placements.begin(), clip.placements.end(),
                       [&](const Placement& child) { return shows(*child.definition, className); });
}

/// Each failure is one line that names the floor.
class FloorCheck {
public:
    // The members are initialised in the order of their declaration: shut_ is built from clip_,
    // and open_ copies shut_, so that order must stay.
    FloorCheck(Stage& stage, const LevelDefinition& level, int number)
        : level_(level),
          plan_(level.floors[number]),
          number_(number),
          clip_(stage.create(plan_.clip)),
          shut_(*clip_, *stage.create("_walkerSensors")),
          open_(shut_) {
        // From here on the two maps differ in the door alone, so a difference in reach between
        // them is the door's doing.
        open_.door.reset();
        const std::vector<FixedPoint> all = fixedPointsOf(level);
        // The first fixed point decides on which floor the story enters the level, so the level
        // needs at least one.
        const int first = all.front().floor;
        for (const FixedPoint& point : all) {
            if (point.floor != number) continue;
            points_.push_back(point);
            const bool starts = point.kind == Kind::story || point.kind == Kind::worldMap;
            // If the story enters on floor 2, that floor takes its story and world map points,
            // floor 3 the arrival from below, and floor 1 the arrival from above. Other points are
            // still checked as places to stand, but not for what a guard bars.
            if (number == first ? starts : point.kind == (number > first ? Kind::fromBelow : Kind::fromAbove)) {
                entries_.push_back(point);
            }
        }
    }

    bool carries(std::string_view name) const { return shut_.things.contains(name); }
    bool leavesLevel(std::string_view name) const {
        const bool top = number_ + 1 == static_cast<int>(level_.floors.size());
        // In a level of five floors, STAIRUP leaves from floor 4 and STAIRDOWN from floor 0, while
        // between floors neither does. This tells what the name would mean here, not whether the
        // floor has it.
        return name == "EXIT" || (name == "STAIRDOWN" && number_ == 0) || (name == "STAIRUP" && top);
    }
    /// Whether one who comes the story's way can touch `name` while `guard` stands.
    bool reaches(std::string_view name, std::string_view guard) const {
        // The test for presence must come first, as boxOf needs a thing that exists. With several
        // entries, all of them must lead to it.
        return carries(name) && std::all_of(entries_.begin(), entries_.end(), [&](const FixedPoint& entry) {
                   return reachBefore(guard, entry).touching(boxOf(name));
               });
    }

    void checkAll() const {
        checkCounts();
        checkCast();
        for (const FixedPoint& point : points_) checkFixedPoint(point);
        for (const FixedPoint& entry : entries_) {
            checkRoamersCanBePassed(entry);
            for (const auto& [name, box] : shut_.things) checkWhatItBars(name, entry);
        }
    }

    // The failure is not fatal, so the remaining checks still run. The fault text is built even
    // when the rule holds; callers whose text reads an optional place therefore test that place
    // first.
    void expect(bool holds, const std::string& fault) const {
        if (!holds) ADD_FAILURE() << level_.levelName << " floor " << number_ << " (" << plan_.clip << "): " << fault;
    }

private:
    const Rect& boxOf(std::string_view name) const { return shut_.things.find(name)->second; }

    Reach reachBefore(std::string_view guard, const FixedPoint& entry) const {
        // The door is judged on the map that has it, with nothing else in the way. Another guard
        // is judged with the door open and itself as the one stop, so what is cut off is due to
        // that guard and not to the door or a second boss.
        return guard == "lockedDoor" ? shut_.reach(entry.place) : open_.reach(entry.place, {std::string(guard)});
    }

    void expectCarried(const std::string& name, bool wanted) const {
        expect(carries(name) == wanted, (wanted ? "needs a " : "must not have a ") + name);
    }

    void expectFigure(const std::string& name, std::string_view portrait) const {
        // Swaps the prefix: a portrait "PortraitX" asks for the figure "FolkX". The portrait must
        // be at least as long as "Portrait", since substr throws when it starts past the end.
        const std::string figure = "Folk" + std::string(portrait.substr(std::string_view("Portrait").size()));
        expect(figure == "FolkNPCSP" || shows(clip_->child(name)->definition(), figure), name + " must show " + figure);
    }

    void checkCounts() const {
        expect(static_cast<int>(shut_.walls.size()) == plan_.hitBoxes,
               "needs hitBoxes " + std::to_string(plan_.hitBoxes));
        const auto markers = std::count_if(shut_.things.begin(), shut_.things.end(),
                                           [](const auto& thing) { return thing.first.starts_with("enemy"); });
        expect(markers == plan_.enemies,
               "needs " + std::to_string(plan_.enemies) + " enemies, not " + std::to_string(markers));

        // A row with a card calls for specialBox, a row without one for autoSpecialBox, and no row
        // for neither. As expectCarried works both ways, the wrong kind of box fails twice: once
        // as surplus, once as missing.
        const SpecialBox* special = rowFor(allSpecialBoxes(), plan_.name);
        expectCarried("storyBox", rowFor(allStoryBoxes(), plan_.name) != nullptr);
        expectCarried("specialBox", special != nullptr && !special->card.empty());
        expectCarried("autoSpecialBox", special != nullptr && special->card.empty());
        expectCarried("questBox", rowFor(allQuests(), plan_.name) != nullptr);
        expectCarried("lockedDoor", !plan_.key.empty());
        for (const char* stairs : {"STAIRUP", "STAIRDOWN"}) {
            // Stairs between two floors are required; those that would lead out of the level may
            // be there or not, and checkThereIsNoWayOut judges them.
            if (!leavesLevel(stairs)) expectCarried(stairs, true);
        }
        for (const char* shop : {"VENDOR", "BLACKSMITH"}) {
            // This covers just the surplus shop. That a shop with a row is really there is left to
            // checkGuard.
            if (guardRow(shop) == nullptr) expectCarried(shop, false);
        }
    }

    /// Nobody stands here for whom the level has no data, and each looks like who he is.
    void checkCast() const {
        for (const auto& [name, box] : shut_.things) {
            if (isBoss(name) || isRoamer(name)) {
                std::string wanted;
                bool fits = false;
                for (const LevelMonster& monster : level_.monsters) {
                    // A prefix is compared because regular enemies are numbered: "enemy3" fits the
                    // slot name "enemy". Showing any one of the clips that the level allows on
                    // this floor is enough.
                    if (!name.starts_with(childOf(monster.slot)) || !monster.floors.contains(number_)) continue;
                    wanted += ' ' + std::string(monster.clip);
                    fits = fits || shows(clip_->child(name)->definition(), monster.clip);
                }
                expect(fits, name + (wanted.empty() ? " has no monster in this level" : " must show one of" + wanted));
            } else if (name.starts_with("npc") || name == "nurse" || name == "UNDERTAKER" || name == "saveBox") {
                const auto person = std::find_if(level_.people.begin(), level_.people.end(),
                                                 [&name = name](const LevelPerson& p) { return p.child == name; });
                expect(person != level_.people.end(), name + " has no lines in this level");
                if (person != level_.people.end()) expectFigure(name, person->portrait);
            } else if (const Quest* quest = rowFor(allQuests(), plan_.name); quest != nullptr && name == "questBox") {
                expectFigure(name, quest->portrait);
            }
        }
    }

    void checkFixedPoint(const FixedPoint& point) const {
        const std::string it = point.caption();
        // Without free ground or with a gap in the walls, what the walker reaches means little, so
        // either fault ends the check of this point.
        if (!shut_.isFree(point.place)) return expect(false, it + " is not free ground");
        const Rect body = shut_.bodyAt(point.place);
        const Reach reach = open_.reach(point.place);
        if (reach.leak) return expect(false, "from " + it + " the walker gets out at " + text(*reach.leak));

        for (const auto& [name, box] : shut_.things) {
            // A way, boss or roamer must not overlap the body on arrival, or it would be touched
            // before the first step. Everything must be reachable from here once the door is open
            // and no guard stops the walk.
            if (isWay(name) || isBoss(name) || isRoamer(name)) expect(!box.overlaps(body), it + " touches " + name);
            expect(reach.touching(box).has_value(), name + " at " + text(box.centre()) + " cannot be reached " + it);
        }
        checkNobodySticks(reach);

        constexpr double kBeside = 110;
        // One who came up from below stands by the stairs that lead back down, hence STAIRDOWN for
        // fromBelow.
        const char* stairs = point.kind == Kind::fromBelow ? "STAIRDOWN" : "STAIRUP";
        if ((point.kind == Kind::fromBelow || point.kind == Kind::fromAbove) && carries(stairs)) {
            expect(boxOf(stairs).overlaps(body.grown(kBeside)), it + " must lie beside " + stairs);
        }
        if (point.kind == Kind::worldMap) checkWayOut(point, 300);
        if (point.kind == Kind::story && level_.levelName == "fortress") {
            expect(carries("storyBox") && boxOf("storyBox").overlaps(body), "storyBox must cover " + it);
            // The margin is so wide, against 300 for the world map, that being able to walk to the
            // exit decides here and not its nearness.
            checkWayOut(point, 1e6);
        }
    }

    void checkNobodySticks(const Reach& reach) const {
        // A game saved after shopping goes on this far west of the door.
        constexpr double kShopShift = 50;
        for (const char* shop : {"VENDOR", "BLACKSMITH"}) {
            if (!carries(shop)) continue;
            // A place that touches the shop fails if the spot 50 to its west is not free: one who
            // touches it at (400, 120) needs (350, 120) free.
            const auto walledIn = [&](Point p) {
                return shut_.bodyAt(p).overlaps(boxOf(shop)) && !shut_.isFree({p.x - kShopShift, p.y});
            };
            const auto place = std::find_if(reach.places().begin(), reach.places().end(), walledIn);
            if (place != reach.places().end())
                expect(false, "keep 50 free to the west of " + text(*place) + " at " + shop);
        }
        for (const Rect& wall : open_.walls) {
            // Shrinks the wall so that a body meets the core just when the walker's own point lies
            // inside the wall. With soles from -20 to 20 and a wall from 100 to 300, the core runs
            // from 120 to 280: a walker at 101 covers 81 to 121 and meets it, one at 99 covers 79
            // to 119 and does not. Brushing a wall's edge is thus no fault.
            const Rect soles = open_.bodyAt({});
            const Rect core{wall.x + soles.right(), wall.y + soles.bottom(), wall.width - soles.width,
                            wall.height - soles.height};
            if (const auto place = reach.touching(core))
                expect(false, "the walker gets into a wall at " + text(*place));
        }
    }

    void checkWayOut(const FixedPoint& point, double within) const {
        Names stops;
        for (const auto& [name, box] : shut_.things) {
            if (isBoss(name)) stops.push_back(name);
        }
        // The door is shut and every boss stops the walk, so the exit must be open to a party that
        // has neither key nor victory.
        const Reach reach = shut_.reach(point.place, stops);
        const bool found = std::any_of(shut_.things.begin(), shut_.things.end(), [&](const auto& thing) {
            return leavesLevel(thing.first) && thing.second.overlaps(shut_.bodyAt(point.place).grown(within)) &&
                   reach.touching(thing.second);
        });
        expect(found, "needs an open EXIT near " + point.caption());
    }

    void checkRoamersCanBePassed(const FixedPoint& entry) const {
        Names stops;
        for (const auto& [name, box] : shut_.things) {
            if (name.starts_with("enemy")) stops.push_back(name);
        }
        // With no enemies the walk would repeat the one that checkFixedPoint has already made from
        // the same point.
        if (stops.empty()) return;
        const Reach reach = open_.reach(entry.place, stops);
        for (const auto& [name, box] : shut_.things) {
            if (isWay(name)) expect(reach.touching(box).has_value(), "leave room to walk round the enemies to " + name);
        }
    }

    const Guard* guardRow(std::string_view name) const {
        // All three parts must agree. A nullptr means that no row speaks of this name here, not
        // that the floor lacks it.
        const auto row = std::find_if(kGuards.begin(), kGuards.end(), [&](const Guard& guard) {
            return guard.level == level_.levelName && guard.floor == number_ && guard.name == name;
        });
        return row == kGuards.end() ? nullptr : &*row;
    }

    bool mustBar(std::string_view guard, std::string_view name) const {
        // A boss's scene is played by the floor's story box, which therefore comes first.
        if (guard == "storyBox" && name.starts_with("BOSS") && guardRow(name) != nullptr) return true;
        const Guard* row = guardRow(guard);
        // A chest is looked up under the group name if the row uses it: with "chests" in the row,
        // treasure3 is barred; without it, the row must name treasure3 itself.
        return row != nullptr &&
               has(row->bars, name.starts_with("treasure") && has(row->bars, "chests") ? "chests" : name);
    }

    bool mustNotBar(std::string_view guard, std::string_view name) const {
        if (name == guard || leavesLevel(name)) return false;
        // A boss may cut off a way that the door's row claims: on forest floor 2 the door bars
        // STAIRUP, so whether BOSS2 does too is left open. Asked after mustBar, this never
        // contradicts a boss's own row.
        if (isBoss(guard)) return isWay(name) && !mustBar("lockedDoor", name);
        // Before the key is found, the ways, boxes and numbered bosses must be open unless a row
        // says otherwise. Chests, people and the saveBox may lie on either side of the door.
        return guard == "lockedDoor" && (isWay(name) || name.ends_with("Box") || name.starts_with("BOSS")) &&
               name != "saveBox";
    }

    void checkWhatItBars(const std::string& guard, const FixedPoint& entry) const {
        // Bosses, doors and story boxes have rules even without a row; anything else is a guard
        // just by its row.
        if (!isBoss(guard) && guard != "lockedDoor" && guard != "storyBox" && guardRow(guard) == nullptr) return;
        const Reach reach = reachBefore(guard, entry);
        for (const auto& [name, box] : shut_.things) {
            const auto place = reach.touching(box);
            if (mustBar(guard, name)) {
                if (place) expect(false, guard + " must bar " + name + ", but it is touched at " + text(*place));
            } else if (mustNotBar(guard, name)) {
                expect(place.has_value(), guard + " must not bar " + name);
            }
        }
    }

    const LevelDefinition& level_;
    const LevelFloor& plan_;
    int number_;
    // Kept beside the maps because the figures are looked up among its children; the maps give
    // boxes and walls.
    ClipPtr clip_;
    FloorMap shut_;
    FloorMap open_;
    std::vector<FixedPoint> points_;
    std::vector<FixedPoint> entries_;  ///< those by which the story comes to this floor
};

// Runs once for each level name. The test body fills floors in order, so that an index is a floor
// number, before it calls the checks below.
class Floors : public testing::TestWithParam<std::string_view> {
protected:
    int floorsWith(std::string_view name, int first = 0) const {
        return static_cast<int>(std::count_if(floors.begin() + first, floors.end(),
                                              [name](const FloorCheck& floor) { return floor.carries(name); }));
    }

    void checkEveryoneStandsSomewhere() const {
        for (const LevelPerson& person : level.people) {
            EXPECT_TRUE(floorsWith(person.child) > 0) << person.child << " must stand on some floor";
        }
        for (const LevelMonster& monster : level.monsters) {
            const std::string child = childOf(monster.slot);
            if (child == "enemy") continue;
            const int count = floorsWith(child);
            // A boss, SPECIALBOSS included, stands on exactly one floor, while a specialEncounter
            // may stand on several. Regular enemies were skipped above, as checkCounts counts them
            // floor by floor.
            EXPECT_TRUE(isBoss(child) ? count == 1 : count > 0)
                << child << " (" << monster.clip << ") must stand on one floor";
        }
        int first = 0;
        // Stays 0 for a level that the table does not list, which allows chests on all floors.
        for (const auto& [name, floor] : kFirstChestFloor) first = name == level.levelName ? floor : first;
        for (int number = 1; number <= 6; ++number) {
            const std::string child = "treasure" + std::to_string(number);
            const bool placed =
                std::any_of(level.chests.begin(), level.chests.end(),
                            [number](const LevelChest& chest) { return chest.number == number && chest.placed; });
            // For mesaValley first is 2: a placed chest on floor 1 gives one floor in all but none
            // from 2 up, and so fails. One that is not placed must give 0 both times.
            EXPECT_TRUE(floorsWith(child) == (placed ? 1 : 0) && floorsWith(child, first) == floorsWith(child))
                << child
                << (placed ? " must stand on one floor, from " + std::to_string(first) + " up" : " must be left out");
        }
    }

    void checkGuard(const Guard& guard) const {
        const FloorCheck& floor = floors[guard.floor];
        floor.expect(floor.carries(guard.name), "needs a " + std::string(guard.name));
        for (const std::string_view name : guard.bars) {
            // "chests" stands for a group and is no child's name, so there is nothing to look for.
            floor.expect(name == "chests" || floor.carries(name), "needs a " + std::string(name));
        }
        if (!guard.storyFight) return;
        const int first = fixedPointsOf(level).front().floor;
        for (const char* helper : {"nurse", "UNDERTAKER", "saveBox"}) {
            // A helper whom the level lacks altogether makes no demand; on the boss's own floor he
            // must be within reach while the boss still stands.
            bool ahead = floorsWith(helper) == 0 || floor.reaches(helper, guard.name);
            // Walks the floors passed on the way, without the boss's own: from 2 to a boss on 0 it
            // looks at 2 and 1, from 2 to 4 at 2 and 3. If the boss is on the first floor it looks
            // at none.
            for (int number = first; number != guard.floor; number += guard.floor > first ? 1 : -1) {
                ahead = ahead || floors[number].carries(helper);
            }
            floor.expect(ahead, helper + (" must come before " + std::string(guard.name)));
        }
    }

    /// The world map could not bring the party back to these.
    void checkThereIsNoWayOut(std::size_t floorCount) const {
        for (std::size_t number = 0; number < floorCount; ++number) {
            for (const char* way : {"STAIRUP", "STAIRDOWN", "EXIT"}) {
                const FloorCheck& floor = floors[number];
                floor.expect(!floor.carries(way) || !floor.leavesLevel(way),
                             way + std::string(" must not leave the level"));
            }
        }
    }

    const LevelDefinition& level = *findLevelDefinition(GetParam());
    // Declared before floors and so destroyed after them, which keeps the stage alive as long as
    // the clips that the checks hold.
    Harness harness;
    std::vector<FloorCheck> floors;
};

TEST_P(Floors, KeepTheRules) {
    for (const LevelFloor& floor : level.floors) {
        // Stops the test before a FloorCheck would try to create a clip that the library lacks.
        ASSERT_TRUE(harness.stage.library.has(floor.clip)) << floor.clip;
        EXPECT_TRUE(floor.combatMap.empty() || harness.stage.library.has(floor.combatMap)) << floor.combatMap;
    }
    for (int number = 0; number < static_cast<int>(level.floors.size()); ++number) {
        // The new check is used at once, before a further emplace_back may move the elements.
        floors.emplace_back(harness.stage, level, number).checkAll();
    }
    // From here on the checks compare floors with one another, so all floors must have been added.
    checkEveryoneStandsSomewhere();
    for (const Guard& guard : kGuards) {
        if (guard.level == level.levelName) checkGuard(guard);
    }
    const std::vector<FixedPoint> points = fixedPointsOf(level);
    if (std::none_of(points.begin(), points.end(), [](const FixedPoint& p) { return p.kind == Kind::worldMap; })) {
        checkThereIsNoWayOut(floors.size());
    }
    // Holds for floors 0 to 2 of this level even though it may have a world map point further on.
    if (level.levelName == "prisonBarge1") checkThereIsNoWayOut(3);
}

/// The cutscene table names the boss before each cutscene, as the story's milestones need: it must be the boss that
/// stands on the cutscene's floor, for whom the field plays it.
TEST(Cutscenes, NameTheBossThatStandsOnTheirFloorBeforeThem) {
    Harness harness;
    std::vector<std::string_view> matched;
    for (const LevelDefinition& level : allLevelDefinitions()) {
        for (int number = 0; number < static_cast<int>(level.floors.size()); ++number) {
            const LevelFloor& floor = level.floors[number];
            const ClipPtr clip = harness.stage.create(floor.clip);
            for (const LevelMonster& monster : level.monsters) {
                const std::string post = childOf(monster.slot);
                // The boss must be both listed for this floor and found in its clip.
                if (!isBoss(post) || !monster.floors.contains(number) || !clip->find(post)) continue;
                const MobRow* row = findMobType(monster.type);
                ASSERT_NE(row, nullptr) << monster.type;
                const std::string_view next = cutsceneAfterBoss(monster.type, floor.name, row->cutscene);
                const Cutscene* cutscene = findRow(allCutscenes(), &Cutscene::id, next);
                // A boss's victory need not lead to a cutscene, so an id without a row is passed
                // over.
                if (!cutscene) continue;
                EXPECT_EQ(cutscene->boss, monster.type) << floor.name << ' ' << post;
                matched.push_back(cutscene->id);
            }
        }
    }
    for (const Cutscene& cutscene : allCutscenes()) {
        // The loop above goes from bosses to cutscenes; this one goes back, so that a row whose
        // boss stands nowhere is noticed. Rows without a boss, and those that name the first row's
        // bossName, are excused.
        const bool afterTheOpening = cutscene.boss == allCutscenes().front().bossName;
        EXPECT_TRUE(cutscene.boss.empty() || afterTheOpening || has(matched, cutscene.id)) << cutscene.id;
    }
}

std::vector<std::string_view> levelNames() {
    std::vector<std::string_view> names;
    for (const LevelDefinition& level : allLevelDefinitions()) names.push_back(level.levelName);
    return names;
}

// The level name becomes the end of the test's name, so it must be unique and consist of letters,
// digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Level, Floors, testing::ValuesIn(levelNames()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace rudi
