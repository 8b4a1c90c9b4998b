/*
 * Plays the game's own fights with random taps and checks that turns keep coming, that the records
 * stay within bounds and that a finished battle clears its stage. fightsOfEveryKind chooses the
 * fights from the level definitions, and RandomPlayer equips a party and plays one of them. The
 * closing test runs each fight twice, collects the class names of clips seen on the way, and then
 * demands every spell and nearly every active skill among them.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "Arena.h"
#include "records/MapLevel/MapLevelClass.h"

namespace rudi::combat {
namespace {

constexpr int kMostTurns = 24;
// Counted in ticks, as forty seconds of game time without a change of the acting fighter.
constexpr int kLongestWaitForATurn = 40 * kTicksPerSecond;

struct Fight {
    std::string_view levelName;
    int floor;
    unsigned id;
};

/// One of the game's own fights for every monster type that fights by each behaviour kind.
std::vector<Fight> fightsOfEveryKind(std::set<MobBehavior>& kinds) {
    std::vector<Fight> fights;
    std::set<std::pair<MobBehavior, std::string>> met;
    SeededRandom random(1);
    MapLevelClass level;
    BattleOrders orders;
    // Called once, before any level is built: the orders refer to the level's monsters, so
    // rebuilding the level below changes the line-up too.
    orders.takeMonstersFrom(level);
    for (const LevelDefinition& definition : allLevelDefinitions()) {
        level.levelName = definition.levelName;
        // The level's own floor serves as the counter because the construction reads it.
        for (level.currentFloor = 0; level.currentFloor < std::ssize(definition.floors); ++level.currentFloor) {
            level.qualifyAndConstructLevel(random);
            for (const unsigned id : {101, 102, 103, 104, 1000, 1001, 3, 4}) {
                orders.mobIDNumber = id;
                const auto foes = lineUpFor(orders).foes;
                // A place without a monster type means that this floor has no such fight.
                if (std::ranges::any_of(foes, [](const FoePlace& foe) { return foe.mob->mobType.empty(); })) continue;
                bool isNew = false;
                for (const FoePlace& foe : foes) {
                    kinds.insert(foe.mob->mobBehavior);
                    // Fights with ids above 100 count once for each behaviour and type, fights 3
                    // and 4 once for each behaviour alone. The insertion runs for every foe, even
                    // when an earlier one has already made the fight new.
                    isNew |= met.emplace(foe.mob->mobBehavior, id > 100 ? foe.mob->mobType : "").second;
                }
                if (isNew) fights.push_back({definition.levelName, level.currentFloor, id});
            }
        }
    }
    return fights;
}

/// Plays one battle with random legal taps.
class RandomPlayer : public Arena {
public:
    // The round seeds both the battle and the choice of taps, so a failing round plays out the
    // same way again.
    RandomPlayer(const Fight& fight, std::size_t round) : Arena(round), fingers_(round) {
        level_.levelName = fight.levelName;
        level_.currentFloor = fight.floor;
        level_.qualifyAndConstructLevel(game.random);
        screen.takeMonstersFrom(level_);
        screen.mobIDNumber = fight.id;
        screen.quickMode = round % 2 == 1;
        // Comes after the monsters and the fight id are set, because equip takes the heroes' level
        // from the line-up. The deals run on without gaps: round 2 hands out 6, 7 and 8.
        for (std::size_t slot = 0; slot < kFighterCount; ++slot) equip(hero(slot), round * kFighterCount + slot);
    }

    /// Fails if the battle stops serving turns. A battle that drags on is left unfinished.
    void play() {
        screen.CombatGo();
        const Combatant* acting = nullptr;
        int waited = 0;
        // The limit on turns stops an undecided battle, but one that is decided goes on until its
        // closing pages are done.
        for (int turns = 0; !over() && (turns < kMostTurns || battle().decided()); game.run(1)) {
            if (battle().acting != acting) {
                acting = battle().acting;
                // The change to nobody acting resets the wait as well but is not a turn.
                turns += acting ? 1 : 0;
                waited = 0;
                checkCombatants();
            }
            ASSERT_LT(++waited, kLongestWaitForATurn) << "the battle stands still";
            // Taps and looks at the clips on every fifth tick, which leaves pages time to move
            // between taps.
            if (waited % 5 != 0) continue;
            if (acting && acting->hero) noteEffects(*screen.view, 0);
            if (battle().decided() || (acting && acting->hero)) tapSomething();
        }
    }

    std::set<std::string> effectsSeen;

private:
    /// Deals the jobs, books and active skills round the heroes of all battles.
    void equip(CharacterClass& member, std::size_t deal) {
        std::vector<const SkillClass*> actives;
        for (const SkillClass& skill : catalogue.totalSkillArray) {
            if (!skill.isPassive()) actives.push_back(&skill);
        }
        member.charLevel = rewardsOf(lineUpFor(screen)).monsterLevelAverage * 1.5;
        member.charJob = &catalogue.allJobArray[deal % catalogue.allJobArray.size()];
        member.book = &catalogue.allBookArray[deal % catalogue.allBookArray.size()];
        // At the highest level no spell of the book is locked, so chance can reach them all.
        member.book->bookLevel = kMaxBookLevel;
        member.chargeLevel = kMaxChargeLevel;
        for (std::size_t slot = 0; slot < kSkillSlotCount; ++slot) {
            // Each deal takes the next run of skills and wraps at the end, so that enough battles
            // bring every active skill into a slot.
            member.charSkill[slot] = actives[(deal * kSkillSlotCount + slot) % actives.size()];
        }
        member.setCharacterStats();
        member.heal();
    }

    void tapSomething() {
        std::vector<std::string> names = {"okButton", "okayDeathButton", "powerButton"};
        // Taps the corner of the stage, as the victory page does not need a button to be hit.
        if (shows("VICTORYBUTTON")) return game.tap(Point{});
        if (const Combatant* acting = battle().acting; acting && acting->hero) {
            if (shows("COMBATBUTTONS")) {
                // The combo button is listed twice, so it comes up in two draws of five and skills
                // are used more often.
                names = {"GUIfightButton", "GUImagicButton", "GUIchargeButton", "GUIsuperComboButton",
                         "GUIsuperComboButton"};
            } else {
                names = {"CANCELB", "GOBUTTON", "target1", "target2", "target3"};
                for (const SpellClass* spell : acting->hero->book->Spell) names.push_back(spell->spellName);
                for (const SkillClass* skill : acting->hero->charSkill) names.push_back(skill->skillName);
            }
        }
        // Many names are refused at a given moment, such as a fallen target or a skill without
        // charge. If all eight tries miss, play comes back five ticks later.
        for (int attempt = 0; attempt < 8; ++attempt) {
            const std::string& name = names[static_cast<std::size_t>(fingers_.below(static_cast<int>(names.size())))];
            if (tryTap(name)) return;
        }
    }

    void noteEffects(const Clip& clip, int depth) {
        effectsSeen.insert(clip.className());
        // Goes four levels below the screen's view and no further.
        if (depth == 4) return;
        for (const ClipPtr& child : clip.children()) noteEffects(*child, depth + 1);
    }

    void checkCombatants() const {
        for (const Combatant& member : battle().heroes) {
            EXPECT_EQ(member.standing, member.hp > 0);
            EXPECT_LE(member.hp, member.startinghp);
            EXPECT_LE(member.hero->chargeLevel, kMaxChargeLevel);
        }
        // A fighter who falls must leave the queue, or a turn would go to someone who cannot act.
        for (const Combatant* waiting : battle().turnArray) EXPECT_TRUE(waiting->standing);
    }

    MapLevelClass level_;
    SeededRandom fingers_;
};

TEST(RandomBattles, EveryKindOfFoeKeepsTheTurnsComingAndAnEndedBattleLeavesNothingBehind) {
    std::set<MobBehavior> kinds;
    const std::vector<Fight> fights = fightsOfEveryKind(kinds);
    EXPECT_EQ(kinds.size(), 41);

    std::set<std::string> seen;
    std::map<CombatStatus, int> endings;
    for (std::size_t round = 0; round < 2 * fights.size(); ++round) {
        // Rounds 2n and 2n + 1 play the same fight, the second in quick mode and with another seed
        // and other heroes.
        const Fight& fight = fights[round / 2];
        SCOPED_TRACE(testing::Message() << fight.levelName << ", fight " << fight.id << ", round " << round);
        RandomPlayer player(fight, round);
        player.play();
        EXPECT_THAT(player.game.stage.complaints(), testing::IsEmpty());
        // A battle cut off at the turn limit rightly still has clips and pending work, so the
        // check for leftovers applies to finished ones.
        if (player.over()) {
            EXPECT_EQ(player.game.stage.pending(), 0);
            EXPECT_THAT(player.screen.view->children(), testing::IsEmpty());
        }
        ++endings[player.screen.combatClassStatus];
        seen.merge(player.effectsSeen);
    }

    // An ending that never occurred reads as 0 here, so each of the two must have come up at least
    // once.
    EXPECT_GT(endings[CombatStatus::combatEndWin], 0);
    EXPECT_GT(endings[CombatStatus::combatEndDeath], 0);
    for (const SkillClass& skill : makeSkills()) {
        // Reviving one hero takes a fall at just the right time, which chance need not bring.
        if (skill.isPassive() || skill.skillType == SkillKind::reviveOne) continue;
        EXPECT_TRUE(seen.contains(skill.skillMC)) << skill.skillName;
    }
    for (const SpellClass& spell : allSpells()) EXPECT_TRUE(seen.contains(spell.SpellEffect)) << spell.spellName;
}

}  // namespace
}  // namespace rudi::combat
