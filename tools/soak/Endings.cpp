/*
 * Plays saves on to the story's end with a bot and reports how the play went. One trial makes a
 * save strong, finishes the story and sweeps the world until nothing changes, then lists what is
 * still undone; the other only asks whether each save, as it stands, reaches the end. Both pass
 * their play through one wrapper, which turns a stuck bot or a complaint from the stage into a
 * failed result, so that the report after it is still printed.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "bot/Campaign.h"
#include "bot/Sweeper.h"
#include "game/Save/SaveRecord.h"
#include "records/GeneralClasses/Lookup.h"
#include "records/MapLevel/LevelDefinition.h"
#include "screens/Quest/QuestBook.h"
#include "screens/WorldMap/Places.h"
#include "soak/Strength.h"
#include "soak/Trials.h"

namespace rudi::soak {
namespace {

// The record goes through the game's own loader and writer, so what comes back is a text in the
// game's own form. A refused save throws a runtime_error, which `goesWell` does not catch: it ends
// the trial instead of counting as a failed play.
std::string madeStrong(const std::string& save) {
    GameState state;
    const auto place = loadRecord(Json::parse(save), state);
    if (!place) throw std::runtime_error("the save is damaged");
    makeStrong(state);
    state.money = 10'000'000;
    state.quicksilver = 999;
    state.matsArray.fill(999);
    std::cout << "the save is made strong: raised levels, statistics, money, quicksilver and materials\n";
    return writeRecord(state, *place).dump();
}

struct Tally {
    std::string_view what;
    int got = 0;
    std::vector<std::string> missing;

    void count(bool had, std::string name) { had ? void(++got) : missing.push_back(std::move(name)); }
};

std::array<Tally, 3> talliesOf(const GameState& state) {
    Tally quests{"quests done"};
    Tally chests{"chests open"};
    Tally bosses{"bosses beaten"};
    for (const Quest& quest : allQuests()) {
        quests.count(state.questStatusArray.at(quest.index) == QuestStatus::Done,
                     "quest " + std::string(quest.name) + " on " + std::string(quest.floor));
    }
    for (const LevelDefinition& level : allLevelDefinitions()) {
        const std::string where = " in " + std::string(level.levelName);
        for (const LevelChest& chest : level.chests) {
            if (!chest.placed) continue;
            chests.count(state.treasureCheckList.at(static_cast<std::size_t>(chest.chestId)),
                         "chest " + std::to_string(chest.number) + where);
        }
        for (const LevelMonster& monster : level.monsters) {
            // This relies on the order of MobSlot's values: whatever comes before `levelBoss1` is
            // no boss to be counted, and `levelSpecialMob1` has to be excluded by name. The
            // defeated are listed by type, so one entry answers for every monster of that type.
            if (monster.slot < MobSlot::levelBoss1 || monster.slot == MobSlot::levelSpecialMob1) continue;
            bosses.count(isListed(state.masterDefeatedBossList, monster.type),
                         "boss " + std::string(monster.type) + where);
        }
    }
    return {quests, chests, bosses};
}

/// Differs after any sweep that got somewhere, even if only by a find or a quest begun.
auto progressOf(const GameState& state) {
    // The tuple holds copies, so a result taken before a sweep stays as it was while the sweep
    // changes the state. Money is left out, as a sweep that only earned some would otherwise count
    // as progress and keep the loop in `everything` going.
    return std::tuple(state.questStatusArray, state.treasureCheckList, state.masterDefeatedBossList,
                      state.questItemList, state.keyArray, state.acquiredStoryArray);
}

// True as well for a level that the world map does not list. Only the last chapter is asked about,
// so a level shut for a while in between does not count.
bool closesForGood(std::string_view level) {
    const WorldMapPlace* place = findRow(worldMapPlaces(), &WorldMapPlace::levelName, level);
    return place == nullptr || !place->openInChapter(kLastChapter);
}

/// Whether the play neither got stuck nor drew a complaint from the stage. If it did, says so.
bool goesWell(const bot::Player& player, const std::function<void()>& play) {
    bool stuck = false;
    try {
        play();
    } catch (const bot::Stuck& error) {
        std::cout << "stuck in chapter " << player.chapter() << ", " << player.field().currentLevelName << " floor "
                  << player.field().currentFloor << ": " << error.what() << '\n';
        stuck = true;
    }
    for (const std::string& complaint : player.harness().stage.complaints()) std::cout << complaint << '\n';
    return !stuck && player.harness().stage.complaints().empty();
}

}  // namespace

bool everything(const std::string& save) {
    bot::Player player(1);
    bot::Sweeper sweeper(player);
    bool well = goesWell(player, [&] {
        // Such levels are looted during the story, at their boss errands, because the sweeps come
        // only after it and cannot count on getting back in.
        bot::Campaign(player, {.silent = true}).resume(madeStrong(save), [&](const bot::Errand& errand) {
            if (closesForGood(errand.level) && errand.thing.starts_with("BOSS")) sweeper.lootLevel();
        });
        sweeper.raiseCounters();
        for (int sweep = 1;; ++sweep) {
            const auto before = progressOf(player.state());
            // At least one sweep is made, and the first without progress ends the loop: if sweep 1
            // opens a chest and sweep 2 finds nothing, sweep 2 is the one reported. A stuck bot
            // leaves the loop by its exception.
            sweeper.sweepWorld();
            if (progressOf(player.state()) != before) continue;
            std::cout << "sweep " << sweep << " changed nothing\n";
            return;
        }
    });
    // Runs even if the play got stuck, so the lists then show how far it came. With 3 got and 2
    // missing the line reads "3 of 5", and a single missing name fails the trial.
    for (const Tally& tally : talliesOf(player.state())) {
        std::cout << tally.got << " of " << tally.got + std::ssize(tally.missing) << ' ' << tally.what << '\n';
        for (const std::string& name : tally.missing) std::cout << "  missing: " << name << '\n';
        well = well && tally.missing.empty();
    }
    return well;
}

bool resumes(const std::vector<std::string>& saves) {
    std::size_t ended = 0;
    for (const std::string& save : saves) {
        bot::Player player(1);
        bool well = goesWell(player, [&] { bot::Campaign(player, {.saving = true, .silent = true}).resume(save); });
        // Every save counts, as a step of the story may leave a record that the game will not write.
        const int writes = player.harness().storage.writes;
        // Reaching the end without one write is a failure too.
        if (writes == 0) well = false;
        std::cout << "from chapter " << Json::parse(save).at("gameChapter") << (well ? ": the end" : ": FAILED")
                  << ", saved " << writes << " times" << std::endl;
        ended += static_cast<std::size_t>(well);
    }
    std::cout << ended << " of " << saves.size() << " saves reach the end\n";
    return ended == saves.size();
}

}  // namespace rudi::soak
