/*
 * Fights battles between random parties and the foes of all levels, and reports those that go on
 * too long, have a button that cannot be tapped, leave something behind or draw a complaint from
 * the stage. `battles` collects the line-ups once and goes round them in turn. For each round
 * `fight` sets up a new game, equips the heroes to suit the foes and plays by tapping the screen's
 * own buttons. The round number is the seed, so a round draws the same random numbers each time.
 */
#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>

#include "bot/Tactics.h"
#include "game/NewGame.h"
#include "harness/Harness.h"
#include "records/MapLevel/MapLevelClass.h"
#include "screens/Combat/CombatClass.h"
#include "screens/Combat/Rules/Experience.h"
#include "screens/Combat/Rules/LineUp.h"
#include "soak/Trials.h"
#include "stage/Numbers.h"

namespace rudi::soak {
namespace {

// A party that heals as fast as it is hurt gives up after a while and only charges, so that the foes can end it.
constexpr int kMostTicks = 4 * 60 * 60 * kTicksPerSecond;

struct Fight {
    std::string_view level;
    int floor = 0;
    unsigned id = 0;
};

/// One of each set of foes that a level can put up.
std::vector<Fight> everyLineUp() {
    std::vector<Fight> fights;
    // A fixed seed, so that chance does not change the list from run to run and a round number
    // keeps meaning the same fight.
    SeededRandom random(1);
    MapLevelClass level;
    BattleOrders orders;
    orders.takeMonstersFrom(level);
    for (const LevelDefinition& definition : allLevelDefinitions()) {
        std::set<std::string> met;
        level.levelName = definition.levelName;
        // Counts in the level's own field, so that the level is constructed for the floor the loop
        // has come to.
        for (level.currentFloor = 0; level.currentFloor < std::ssize(definition.floors); ++level.currentFloor) {
            level.qualifyAndConstructLevel(random);
            for (const unsigned id : {0U, 1U, 2U, 3U, 4U, 5U, 101U, 102U, 103U, 104U, 1000U, 1001U}) {
                orders.mobIDNumber = id;
                // The key begins with the id, so the same foes under two ids count as two fights.
                // As `met` is new for each level, they also count again on another level.
                std::string foes = std::to_string(id);
                bool whole = true;
                for (const auto& foe : combat::lineUpFor(orders).foes) {
                    foes += foe.mob->mobType + foe.mob->mobAnimSet + std::to_string(foe.mob->mobLevel);
                    whole = whole && !foe.mob->mobType.empty();
                }
                // A line-up in which some foe has no type is left out, and of equal keys only the
                // first is kept.
                if (whole && met.insert(foes).second) fights.push_back({definition.levelName, level.currentFloor, id});
            }
        }
    }
    return fights;
}

void dress(CharacterClass& hero, Catalogue& catalogue, double level, Random& random) {
    const auto any = [&random](auto& list) {
        return &list[static_cast<std::size_t>(random.below(static_cast<int>(list.size())))];
    };
    // Scales the foes' level by 0.8 plus up to 0.7. For foes of level 10 a draw of 0.5 gives 11.5,
    // rounded down to 11. The result is at least 1, however weak the foes.
    hero.charLevel = std::max(1.0, std::floor(level * (0.8 + 0.7 * random.next())));
    hero.charJob = any(catalogue.allJobArray);
    hero.book = any(catalogue.allBookArray);
    // The book is the catalogue's own and not a copy, so heroes who draw the same one share its
    // level, and the last draw counts. The catalogue belongs to this fight's state, so the next
    // fight does not see it.
    hero.book->bookLevel = 1 + static_cast<unsigned>(random.below(kMaxBookLevel));
    for (const SkillClass*& slot : hero.charSkill) {
        const SkillClass* skill = any(catalogue.totalSkillArray);
        // A passive skill, or one the hero already has, leaves the slot as it was, so no skill is
        // put in twice.
        if (!skill->isPassive() &&
            std::find(hero.charSkill.begin(), hero.charSkill.end(), skill) == hero.charSkill.end())
            slot = skill;
    }
    hero.setCharacterStats();
    hero.heal();
}

std::string standing(const combat::BattleState& battle) {
    std::string text;
    for (const auto* side : {&battle.heroes, &battle.foes}) {
        for (const combat::Combatant& who : *side) {
            if (!who.standing) continue;
            text += " " +
                    (who.hero != nullptr ? who.hero->charJob->jobTitle + " " + numberText(who.hero->charLevel)
                                         : who.mob->mobType + " " + who.mob->mobGenus) +
                    " (" + numberText(who.hp) + " of " + numberText(who.startinghp) + ")";
        }
    }
    return text;
}

/// Gives the fault, or nothing if the battle ended and left nothing behind.
std::string fight(const Fight& fight, int round, int& wins) {
    // Everything random in the fight draws from this one generator, so adding or moving a draw
    // changes all that come after it.
    Harness game(static_cast<std::uint64_t>(round));
    GameState state;
    setUpNewGame(state);
    MapLevelClass level;
    level.levelName = fight.level;
    level.currentFloor = fight.floor;
    level.qualifyAndConstructLevel(game.random);

    CombatClass screen(game.stage);
    game.stage.root()->addChild(screen.view);
    screen.takeMonstersFrom(level);
    screen.Character = state.party.fighters();
    screen.currentCombatMap = level.floors()[static_cast<std::size_t>(fight.floor)].combatMap;
    screen.mobIDNumber = fight.id;
    screen.magicActive = screen.skillsActive = screen.chargeActive = true;
    screen.quickMode = game.random.below(2) == 1;
    // Asks the battle's own rules who the foes will be before the battle begins, because the
    // heroes' levels depend on it. The level, the floor and the id must be set by now.
    const double foesLevel = combat::rewardsOf(combat::lineUpFor(screen)).monsterLevelAverage;
    for (CharacterClass* hero : screen.Character) dress(*hero, state.catalogue, foesLevel, game.random);
    screen.CombatGo();

    bot::Patience patience;
    // Looks at the screen every five ticks. The ticks are run in the loop's header, so a
    // `continue` lets time pass too.
    for (int ticks = 0; screen.battle() != nullptr; game.run(5), ticks += 5) {
        if (ticks > kMostTicks) return "it can be neither won nor lost:" + standing(*screen.battle());
        if (screen.battle()->decided()) {
            // Once the battle is decided, tries the closing buttons in turn. If none of them can
            // be reached, it taps a bare point instead.
            if (!game.tap("okButton") && !game.tap("powerButton") && !game.tap("okayDeathButton")) game.tap(Point{});
        } else if (const auto* acting = screen.battle()->acting; acting != nullptr && acting->hero != nullptr) {
            const auto menus = game.shown("COMBATBUTTONS");
            // The hero's menu takes taps only when it has come to this label, so until then the
            // loop just waits.
            if (menus.empty() || menus.front()->currentLabel() != "guiButtonsEnd") continue;
            // A random party may hurt a boss no faster than he heals, by any move, so it lets itself be beaten.
            const std::vector<std::string> idle{"GUIchargeButton"};
            // The taps of one move follow each other without a tick between them, and the first
            // that fails ends the fight as a fault.
            for (const std::string& name : patience.lasts(*screen.battle()) ? bot::bestMove(*screen.battle()) : idle) {
                if (!game.tap(name)) return name + " cannot be tapped";
            }
        }
    }
    // Counted before the checks below, so a battle can be both a win and a fault.
    wins += static_cast<int>(screen.combatClassStatus == CombatStatus::combatEndWin);
    // After the end the stage must have nothing pending and the screen's view no children. This is
    // told ahead of any complaint, and of the complaints only the first is given.
    if (game.stage.pending() != 0 || !screen.view->children().empty()) return "something of it is left";
    return game.stage.complaints().empty() ? "" : game.stage.complaints().front();
}

}  // namespace

bool battles(int count) {
    const std::vector<Fight> fights = everyLineUp();
    int wins = 0;
    int faults = 0;
    for (int round = 0; round < count; ++round) {
        // Starts over when the list is used up: with 40 line-ups, round 43 takes the one at index
        // 3, as round 3 did, but with another seed and so another party. A count below the number
        // of line-ups leaves the later ones out.
        const Fight& next = fights[static_cast<std::size_t>(round) % fights.size()];
        const std::string fault = fight(next, round, wins);
        if (fault.empty()) continue;
        std::cout << "battle " << round << " (" << next.level << " floor " << next.floor << ", fight " << next.id
                  << "): " << fault << '\n';
        ++faults;
    }
    std::cout << count << " battles over " << fights.size() << " line-ups: " << wins << " won, " << faults
              << " faults\n";
    return faults == 0;
}

}  // namespace rudi::soak
