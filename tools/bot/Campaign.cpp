#include "bot/Campaign.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <utility>

#include "game/Hub/Milestones.h"
#include "records/GeneralClasses/Lookup.h"
#include "screens/Common/Chapters.h"
#include "screens/GameMap/SpecialBoxes.h"
#include "screens/Quest/QuestBook.h"
#include "stage/Numbers.h"

namespace rudi::bot {
namespace {

constexpr int kMostMovesForAnErrand = 4000;

bool lists(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

/// What the level's table says of an errand.
struct Facts {
    std::string floorName;
    std::string bossType;
    double bossLevel = 0;
};

Facts factsOf(const Errand& errand) {
    SeededRandom random(0);
    MapLevelClass level;
    level.levelName = errand.level;
    level.currentFloor = errand.floor;
    level.qualifyAndConstructLevel(random);
    Facts facts{std::string(level.floors()[static_cast<std::size_t>(errand.floor)].name)};
    if (const auto slot = errand.bossSlot()) {
        const MobClass& boss = level.monster(*slot);
        facts.bossType = boss.mobType;
        facts.bossLevel = boss.mobLevel;
    }
    return facts;
}

/// The field holds the newest progress while it runs, and the game's state at other times.
bool isDone(const Player& player, const Errand& errand, const Facts& facts) {
    const GameState& state = player.state();
    const GameMapClass& field = player.field();
    if (!facts.bossType.empty()) return lists(state.masterDefeatedBossList, facts.bossType);
    if (errand.thing == "questBox") {
        const auto& statuses = field.visiting() ? field.QuestMasterController.QuestStatusArray : state.questStatusArray;
        return statuses.at(findRow(allQuests(), &Quest::floor, facts.floorName)->index) == QuestStatus::Done;
    }
    if (errand.thing == "storyBox") {
        return lists(field.progress.acquiredStoryArray, facts.floorName) ||
               lists(state.acquiredStoryArray, facts.floorName);
    }
    return lists(field.progress.acquiredSpecialArray, facts.floorName) ||
           lists(state.acquiredSpecialArray, facts.floorName);
}

bool isTrade(const Errand& errand) {
    return errand.thing == "VENDOR" || errand.thing == "BLACKSMITH";
}

double levelOf(const Player& player) {
    double total = 0;
    for (const CharacterClass* hero : player.fighters()) total += hero->charLevel;
    return total / kFighterCount;
}

}  // namespace

void Campaign::play() {
    player_.waitFor("the title", [this] { return player_.game().titleShown(); });
    player_.look("title");
    if (goal_.quick) {
        player_.tap("gameModeButton");
        player_.look("modes");
        player_.tap("quickModeButton");
    }
    player_.tap("newGameButton");
    onlooker_.settle();
    follow(storyRoute());
}

void Campaign::resume(const std::string& save, const Detour& detour) {
    resumed_ = true;
    player_.continueFrom(save);
    onlooker_.settle();
    // A call at a shop leaves no trace, so those since the last errand done are made again. One on a level that the
    // chapter no longer opens is a step that the save's story has passed by.
    const std::span<const Errand> route = storyRoute();
    auto next = route.begin();
    for (auto errand = route.begin(); errand != route.end(); ++errand) {
        if (isTrade(*errand)) continue;
        if (!isDone(player_, *errand, factsOf(*errand)) && levelIsOpen(errand->level, player_.state())) break;
        next = errand + 1;
    }
    follow({next, route.end()}, detour);
}

void Campaign::follow(std::span<const Errand> errands, const Detour& detour) {
    for (const Errand& errand : errands) {
        errand_ = &errand;
        if (detour && player_.onField() && player_.field().currentLevelName == errand.level) detour(errand);
        movesLeft_ = kMostMovesForAnErrand;
        run(errand);
        keepUp();
        // With saves or saving wanted, every step of the story is saved, and the game must be willing to.
        if (goal_.saving || !goal_.saves.empty()) outfitter_.save();
        if (arrived()) return;
    }
    if (!onlooker_.sawEpilogue || !player_.onWorldMap())
        throw Stuck("the story is over, but did not end on the world map");
    report("the end");
}

std::string Campaign::whereabouts() const {
    const GameMapClass& field = player_.field();
    std::string text = "chapter " + std::to_string(player_.chapter()) + ", " + field.currentLevelName + " floor " +
                       std::to_string(field.currentFloor);
    if (errand_ == nullptr) return text;
    return text + ", bound for " + std::string(errand_->thing) + " on " + std::string(errand_->level) + " floor " +
           std::to_string(errand_->floor);
}

void Campaign::run(const Errand& errand) {
    if (isTrade(errand)) return trade(errand);
    const Facts facts = factsOf(errand);
    // Each defeat by a boss sends the party off to gain a level.
    for (double wantedLevel = facts.bossLevel - 2; !isDone(player_, errand, facts) && !arrived();) {
        if (levelOf(player_) < wantedLevel) {
            train(errand);
        } else if (!goTo(errand.level, errand.floor) || isDone(player_, errand, facts)) {
            continue;
        } else if (facts.bossType.empty()) {
            // A find behind a door that the party has come through from the far side, as in a game that goes on from a
            // save made out of the route's order, is one that the story does without. A game played from its start
            // along the route reaches every find.
            if (!traveller_.canReach(errand.thing)) {
                if (resumed_) return;
                throw Stuck("cannot reach " + std::string(errand.thing));
            }
            traveller_.use(errand.thing);
        } else {
            const int defeats = onlooker_.defeats;
            challenge(errand);
            if (onlooker_.defeats > defeats) wantedLevel = levelOf(player_) + 0.9;
        }
    }
}

void Campaign::trade(const Errand& errand) {
    while (!goTo(errand.level, errand.floor) || !traveller_.approach(errand.thing)) {
        if (arrived()) return;
    }
    player_.tap("GMI");
    errand.thing == "VENDOR" ? outfitter_.shop() : outfitter_.forge();
    outfitter_.outfit();
}

void Campaign::challenge(const Errand& errand) {
    outfitter_.outfit();
    // The keeper also fills everyone's charge.
    const bool charged = player_.fighters()[0]->chargeLevel == kMaxChargeLevel;
    if (!charged && traveller_.canReach("UNDERTAKER")) {
        traveller_.use("UNDERTAKER");
    } else if (!rest(0.99)) {
        traveller_.use(errand.thing);
    }
}

void Campaign::train(const Errand& errand) {
    if (!goTo(errand.trainingLevel, errand.trainingFloor) || rest(0.5)) return;
    for (const std::string& marker : traveller_.markers()) {
        if (traveller_.canReach(marker)) return traveller_.use(marker);
    }
    // The monsters are back when the floor is next entered.
    outfitter_.outfit();
    if (traveller_.canReach("STAIRDOWN")) return traveller_.use("STAIRDOWN");
    traveller_.use(traveller_.canReach("EXIT") ? "EXIT" : "STAIRUP");
}

bool Campaign::goTo(std::string_view level, int floor) {
    if (--movesLeft_ < 0) throw Stuck("no headway");
    keepUp();
    if (player_.onWorldMap()) {
        outfitter_.outfit();
    } else if (loot()) {
        return false;
    }
    if (traveller_.isOn(level, floor)) return true;
    traveller_.headFor(level, floor);
    return false;
}

/// Takes one of the floor's chests or finds, if any is to be had.
bool Campaign::loot() {
    const GameMapClass& field = player_.field();
    std::vector<std::string> things;
    for (int number = 1; number <= 6; ++number) {
        const ClipPtr chest = field.floorClip()->find("treasure" + std::to_string(number));
        if (chest && chest->currentFrame() == 1) things.push_back(chest->name);
    }
    if (currentSpecialActive(field)) things.emplace_back("specialBox");
    const auto thing = std::find_if(things.begin(), things.end(),
                                    [this](const std::string& name) { return traveller_.canReach(name); });
    if (thing != things.end()) traveller_.use(*thing);
    return thing != things.end();
}

/// Goes to the floor's nurse if a hero's share of health is below that.
bool Campaign::rest(double below) {
    const auto fighters = player_.fighters();
    const auto hurt = [below](const CharacterClass* hero) { return hero->currentHP < below * hero->hp; };
    if (std::none_of(fighters.begin(), fighters.end(), hurt) || !traveller_.canReach("nurse")) return false;
    traveller_.use("nurse");
    return true;
}

void Campaign::keepUp() {
    const unsigned chapter = player_.chapter();
    const bool begun = std::exchange(reportedChapter_, chapter) != chapter;
    if (begun) report("chapter " + std::to_string(chapter));
    // The party is chosen on the world map, where the chapter begins; a game that goes on from a floor waits for it.
    if (chapter == kPartySelectChapter && !reunited_ && player_.onWorldMap()) {
        outfitter_.chooseParty({"kestro", "ilvane", "lulu"});
        reunited_ = true;
    }
    if (!begun || goal_.saves.empty()) return;
    std::filesystem::create_directories(goal_.saves);
    const auto file = goal_.saves / ("chapter-" + std::to_string(100 + chapter).substr(1) + ".json");
    if (!(std::ofstream(file) << outfitter_.save() << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

void Campaign::report(const std::string& milestone) {
    if (goal_.silent) return;
    std::cout << milestone << ": " << player_.harness().stage.ticks() << " ticks, " << onlooker_.battles << " battles, "
              << onlooker_.defeats << " defeats, levels";
    for (const CharacterClass* hero : player_.fighters()) std::cout << ' ' << numberText(hero->charLevel);
    std::cout << std::endl;
}

}  // namespace rudi::bot
