#include <algorithm>
#include <bitset>
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

#include "bot/Campaign.h"
#include "bot/Outfitter.h"
#include "bot/Traveller.h"
#include "game/Hub/Milestones.h"
#include "game/Save/SaveRecord.h"
#include "game/Save/SlotScreens.h"
#include "screens/WorldMap/Places.h"
#include "soak/Edits.h"
#include "soak/Spoiling.h"
#include "soak/Strength.h"
#include "soak/Trials.h"

namespace {

/// The jumps that the loader has made. CMake compiles this program's copy of it with a call at each.
struct Coverage {
    std::bitset<1U << 18U> edges;
    std::uintptr_t last = 0;
    bool grew = false;
} coverage;

}  // namespace

extern "C" void __sanitizer_cov_trace_pc() {  // NOLINT: the compiler chooses the name
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    const std::size_t edge = (here ^ coverage.last * 31) % coverage.edges.size();
    coverage.last = here;
    coverage.grew = coverage.grew || !coverage.edges[edge];
    coverage.edges[edge] = true;
}

namespace rudi::soak {
namespace {

struct Family : HandEdit {
    int tried = 0;
    int refused = 0;
    int played = 0;
};

/// The parent as the game reads and writes it, for showing what the family changed, and the family's record made from
/// it. Every save of the game's own loads.
std::pair<Json, Json> madeBy(const Family& family, const std::string& parent, Random& random) {
    GameState state;
    std::optional<SavedPlace> place = loadRecord(Json::parse(parent), state);
    if (!place) throw std::runtime_error("the game refuses a save of its own");
    Json before = writeRecord(state, *place);
    family.edit(state, *place, random);
    // The party that a family arranges may be far weaker than the story's; one that is strong leaves the bot no reason
    // but the game's own not to reach the next chapter.
    if (family.throughTheStory) makeStrong(state);
    return {std::move(before), writeRecord(state, *place)};
}

/// Fights the first monster on the floor that the walker can reach, if there is one, so that the rewards, a level
/// climbed and a level-up pick come into what is saved again. From the world map it goes to the first place open.
void fightOnce(bot::Player& player, bot::Onlooker& onlooker) {
    if (player.onWorldMap()) {
        const auto places = worldMapPlaces();
        const auto open = std::ranges::find_if(
            places, [&](const WorldMapPlace& place) { return place.openInChapter(player.chapter()); });
        if (open == places.end() || !player.tryTap(open->button)) return;
        onlooker.settle();
    }
    if (!player.onField()) return;
    bot::Traveller traveller(player, onlooker);
    for (const std::string& marker : traveller.markers()) {
        if (traveller.canReach(marker)) return traveller.use(marker);
    }
}

/// Gives the fault, or nothing if the save continues, a battle can be fought, its menus open and it can be saved and
/// loaded again. `fought` says whether a battle was. `throughTheStory` plays on to the next chapter first.
std::string faultInPlaying(const std::string& save, bool& fought, bool throughTheStory = false) {
    try {
        bot::Player player(1);
        bot::Onlooker onlooker(player);
        const unsigned chapter = Json::parse(save).at("gameChapter");
        if (throughTheStory && chapter < kLastChapter) {
            bot::Campaign(player, {.chapter = chapter + 1, .saving = true, .silent = true}).resume(save);
        } else {
            player.continueFrom(save);
        }
        onlooker.settle();
        fightOnce(player, onlooker);
        fought = onlooker.battles > 0;
        bot::Outfitter outfitter(player, onlooker);
        GameState again;
        if (!loadRecord(Json::parse(outfitter.save()), again)) return "it saves to a record that is refused";
        return player.harness().stage.complaints().empty() ? "" : player.harness().stage.complaints().front();
    } catch (const bot::Stuck& stuck) {
        return stuck.what();
    }
}

/// Whether the title's list of the slots offers the record as a game to go on from, drawn as a player sees it, in the
/// first slot beside `other` in the second.
bool offeredToGoOn(const std::string& save, const std::string& other) {
    Harness harness;
    harness.storage.texts["QelcurrentGameSave"] = save;
    harness.storage.texts["QelcurrentGameSave2"] = other;
    SaveSlots slots(harness.storage);
    SlotScreens screens(harness.stage, *harness.stage.root(), slots);
    screens.openLoadList([](std::size_t) {});
    return harness.shown("save1").at(0)->currentLabel() == "game";
}

}  // namespace

bool loads(int seconds, const std::vector<std::string>& saves) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    SeededRandom random(1);
    std::vector<std::string> corpus = saves;
    std::vector<Family> families;
    for (const HandEdit& edit : handEdits()) families.push_back({edit});
    int tried = 0;
    int accepted = 0;
    int fought = 0;
    int faults = 0;
    for (; std::chrono::steady_clock::now() < end; ++tried) {
        // Every other record is of a family, in turn; the rest are mutations that the loader's coverage guides.
        Family* family = tried % 2 == 1 ? &families[static_cast<std::size_t>(tried / 2) % families.size()] : nullptr;
        const std::string& parent = family ? anyOf(saves, random) : anyOf(corpus, random);
        Json before = Json::parse(parent, nullptr, /*allow_exceptions=*/false);
        std::string save;
        if (family) {
            auto [read, made] = madeBy(*family, parent, random);
            before = std::move(read);
            save = made.dump();
        } else {
            save = mutated(parent, Json::parse(anyOf(saves, random)), random);
        }
        coverage.grew = false;
        const bool sound = offeredToGoOn(save, anyOf(corpus, random));
        const bool keep = coverage.grew;
        GameState state;
        bool battled = false;
        std::string fault;
        if (sound != loadRecord(Json::parse(save, nullptr, false), state).has_value()) {
            fault = "the list of the slots and the loader disagree";
        } else if (sound) {
            fault = faultInPlaying(save, battled, family && family->throughTheStory);
        }
        if (!fault.empty()) {
            std::cout << (family ? family->name : "a mutation") << ": " << fault << ", after "
                      << Json::diff(before, Json::parse(save)).dump().substr(0, 300) << '\n';
            ++faults;
        } else if (keep && !family) {
            corpus.push_back(save);
        }
        if (family) {
            ++family->tried;
            family->refused += static_cast<int>(!sound);
            family->played += static_cast<int>(sound && fault.empty());
        }
        accepted += static_cast<int>(sound);
        fought += static_cast<int>(battled);
    }
    std::cout << tried << " saves, " << coverage.edges.count() << " edges of the loader: " << accepted
              << " accepted and played, " << fought << " of them through a battle, " << faults << " faults\n";
    for (const Family& family : families) {
        std::cout << "  " << family.name << ": " << family.tried << " tried, " << family.refused << " refused, "
                  << family.played << " played on, saved and loaded again\n";
    }
    return faults == 0;
}

}  // namespace rudi::soak
