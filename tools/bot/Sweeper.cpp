/*
 * Sweeps levels floor by floor, and raises battle counters by hunting on one floor. A sweep keeps
 * asking for one more thing to do: each helper returns true if it acted, and the loop then starts
 * afresh, since the action may have moved the party or changed the floor. `goTo` therefore runs
 * before each action and brings the party back. A shared budget of moves turns a lack of headway
 * into `Stuck`, and `thorough_` decides whether more than chests is wanted.
 */
#include "bot/Sweeper.h"

#include <algorithm>

#include "records/GeneralClasses/Lookup.h"
#include "records/MapLevel/LevelDefinition.h"
#include "screens/GameMap/SpecialBoxes.h"
#include "screens/GameMap/StoryBoxes.h"
#include "screens/Quest/QuestBook.h"
#include "screens/WorldMap/Places.h"

namespace rudi::bot {
namespace {

using Taps = std::vector<std::string>;

constexpr int kMostMovesForAFloor = 400;
constexpr int kMostMovesForACounter = 5000;
constexpr int kTalksForAQuest = 2;  // one starts it and one hands it in
constexpr std::string_view kHuntingLevel = "forest";
constexpr int kHuntingFloor = 2;

// Takes the first attack in book order, not the strongest. Only a spell on a single foe needs a
// target tap, and a book without attacks falls back to charging.
Taps spell(const combat::BattleState& battle) {
    const BookClass& book = *battle.acting->hero->book;
    for (std::size_t i = 0; i < book.bookLevel; ++i) {
        const SpellClass& known = *book.Spell.at(i);
        if (known.SpellType == SpellKind::hitAll) return {"GUImagicButton", known.SpellButton};
        if (known.SpellType == SpellKind::hitOne) return {"GUImagicButton", known.SpellButton, firstFoe(battle)};
    }
    return {"GUIchargeButton"};
}

// Charging is also how a combo gets paid for: at cost 3 a hero with charge 2 charges, and strikes
// once the charge is 3.
Taps combo(const combat::BattleState& battle) {
    const CharacterClass& hero = *battle.acting->hero;
    for (const SkillClass* skill : hero.charSkill) {
        if (!skill->isEmpty() && skill->skillType == SkillKind::strikeOne && skill->skillChargeCost <= hero.chargeLevel)
            return {"GUIsuperComboButton", skill->skillMenuButton, "GOBUTTON", firstFoe(battle)};
    }
    return {"GUIchargeButton"};
}

struct Hunt {
    StatClass::Counter counter;
    // The counter has to pass this and not just reach it: at 200 the hunt goes on until 201.
    double beyond;
    Tactics tactics;
};

constexpr Hunt kHunts[] = {
    {StatClass::comboKills, 200, combo},
    {StatClass::magicKills, 500, spell},
    {StatClass::fightKills, 500, blow},
    {StatClass::victories, 500, blow},
};

}  // namespace

void Sweeper::lootLevel() {
    thorough_ = false;
    // The name is copied, so the sweep keeps its goal when the party strays into another level.
    sweepLevel(std::string(player_.field().currentLevelName));
}

void Sweeper::sweepWorld() {
    thorough_ = true;
    const auto goOut = [this] {
        for (movesLeft_ = kMostMovesForAFloor; !player_.onWorldMap(); traveller_.headOut()) {
            if (--movesLeft_ < 0) throw Stuck("there is no way out");
        }
    };
    goOut();
    for (const WorldMapPlace& place : worldMapPlaces()) {
        // A place whose button cannot be tapped now is left out.
        if (!player_.tryTap(place.button)) continue;
        onlooker_.settle();
        // Still being on the world map after the tap means that no level was entered, so there is
        // nothing to sweep.
        if (player_.onWorldMap()) continue;
        sweepLevel(std::string(place.levelName));
        goOut();
    }
}

void Sweeper::raiseCounters() {
    // The kind of kill depends on how the party fights, so each hunt sets its own tactics and the
    // usual ones are put back at the end.
    const Tactics usual = onlooker_.tactics;
    for (const Hunt& hunt : kHunts) {
        onlooker_.tactics = hunt.tactics;
        movesLeft_ = kMostMovesForACounter;
        while (player_.state().groupStats.statArray[hunt.counter] <= hunt.beyond) fightMonster();
    }
    onlooker_.tactics = usual;
}

void Sweeper::fightMonster() {
    if (!goTo(kHuntingLevel, kHuntingFloor)) throw Stuck("there is no way to the hunting ground");
    // At most one marker is used per call, so the caller can read its counter after each. With
    // none in reach the party takes the stairs, and the next call's `goTo` brings it back.
    for (const std::string& marker : traveller_.markers()) {
        if (useIfReachable(marker)) return;
    }
    // The monsters are back when the floor is next entered.
    traveller_.use("STAIRDOWN");
}

void Sweeper::sweepLevel(const std::string& level) {
    const int floors = static_cast<int>(findLevelDefinition(level)->floors.size());
    for (int floor = 0; floor < floors; ++floor) {
        movesLeft_ = kMostMovesForAFloor;
        talksLeft_ = kTalksForAQuest;
        // The work is all in the condition, which is why the body is empty. Chests come first, and
        // a floor that cannot be reached is given up for the next.
        while (goTo(level, floor) &&
               (openChest() || (thorough_ && (takeBox() || fightBoss() || seeSmith() || seeQuestGiver())))) {
        }
    }
}

bool Sweeper::goTo(std::string_view level, int floor) {
    for (;;) {
        // Each turn costs a move, even the one that finds the party already there. So a helper
        // that keeps reporting success without changing anything still runs into this limit.
        if (--movesLeft_ < 0) throw Stuck("no headway towards floor " + std::to_string(floor));
        if (traveller_.isOn(level, floor)) return true;
        if (player_.onWorldMap() || player_.field().currentLevelName != level) {
            traveller_.headFor(level, floor);
        } else if (!useIfReachable(floor > player_.field().currentFloor ? "STAIRUP" : "STAIRDOWN") &&
                   !(thorough_ && fightBoss())) {
            return false;
        }
    }
}

bool Sweeper::openChest() {
    for (int number = 1; number <= 6; ++number) {
        const ClipPtr chest = player_.field().floorClip()->find("treasure" + std::to_string(number));
        // Only a chest whose clip stands on frame 1 is used, which keeps the sweep from returning
        // to one that has moved on.
        if (chest && chest->currentFrame() == 1 && useIfReachable(chest->name)) return true;
    }
    return false;
}

bool Sweeper::takeBox() {
    const GameMapClass& field = player_.field();
    return (currentSpecialActive(field) && (useIfReachable("specialBox") || useIfReachable("autoSpecialBox"))) ||
           (currentStoryActive(field) && useIfReachable("storyBox"));
}

bool Sweeper::fightBoss() {
    for (const char* name : {"BOSS1", "BOSS2", "BOSS3", "BOSS4", "SPECIALBOSS"}) {
        const ClipPtr boss = player_.field().floorClip()->find(name);
        // A boss clip may be on the floor but invisible; that one is passed over.
        if (boss && boss->alpha > 0 && useIfReachable(name)) return true;
    }
    return false;
}

bool Sweeper::seeQuestGiver() {
    const GameMapClass& field = player_.field();
    // Floors are matched to quests by name, and a floor without a quest gives null.
    const Quest* quest = findRow(allQuests(), &Quest::floor, field.currentFloorName);
    if (quest == nullptr || talksLeft_ == 0 || !traveller_.canReach("questBox") ||
        field.QuestMasterController.QuestStatusArray.at(quest->index) == QuestStatus::Done)
        return false;
    if (traveller_.approach("questBox")) {
        // Only a talk that takes place is counted. An approach that fails still returns true, so
        // the sweep tries again until the moves run out.
        --talksLeft_;
        player_.tap("GMI");
        onlooker_.settle();
    }
    return true;
}

bool Sweeper::seeSmith() {
    // A copy, so that the weapons in the heroes' hands can be added without touching the game's
    // own list.
    std::vector<EquipClass*> weapons = player_.field().progress.gameMapWeaponList;
    for (const CharacterClass& hero : player_.state().party.charRoster) {
        if (hero.charAvailable) weapons.push_back(hero.charWeapon);
    }
    const auto finished = [](const EquipClass* weapon) { return weapon->equipLevel >= weapon->equipMaxLevel; };
    // Once all weapons are at their top level this returns false, which keeps the sweep from
    // calling at the smithy for ever.
    if (std::all_of(weapons.begin(), weapons.end(), finished) || !traveller_.canReach("BLACKSMITH")) return false;
    if (traveller_.approach("BLACKSMITH")) {
        player_.tap("GMI");
        outfitter_.forgeAll();
    }
    return true;
}

// False means that nothing was done, so callers can chain these with || and stop at the first
// thing used.
bool Sweeper::useIfReachable(const std::string& thing) {
    if (!traveller_.canReach(thing)) return false;
    traveller_.use(thing);
    return true;
}

}  // namespace rudi::bot
