#include <algorithm>
#include <bitset>
#include <chrono>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "bot/Campaign.h"
#include "bot/Outfitter.h"
#include "bot/Traveller.h"
#include "game/Hub/Milestones.h"
#include "records/Character/Party.h"
#include "records/GeneralClasses/Span.h"
#include "screens/WorldMap/Places.h"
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

template <class List>
auto& anyOf(List& list, Random& random) {
    return *std::next(list.begin(), random.below(static_cast<int>(list.size())));
}

/// Changes a value, a list's entry or, now and then, a byte of the text.
std::string mutated(const std::string& text, const Json& donor, Random& random) {
    static const Json kOddities =
        Json::parse(R"([null, true, false, 0, -1, 1, 2, 3, 5, 24, 0.5, 99, 4294967295, 4294967296, 1e15, 1e308,
        -1e308, "", "empty", "char1", "char3", "inactive", "Done", "village", "grotto", [], {}, [null], [[]], ["Rez", "Rez"]])");
    Json record = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!record.is_object() || record.empty() || random.below(20) == 0) {
        std::string bytes = text;
        anyOf(bytes, random) = static_cast<char>(random.below(256));
        return bytes;
    }
    const auto member = std::next(record.begin(), random.below(static_cast<int>(record.size())));
    Json& value = member->is_array() && !member->empty() && random.below(2) == 0 ? anyOf(*member, random) : *member;
    switch (random.below(6)) {
        case 0:
            record.erase(member);
            break;
        case 1:
            value = anyOf(donor, random);
            break;
        case 2:
            value = donor.value(member.key(), Json());
            break;
        case 3:
            value.is_array() ? value.push_back(anyOf(donor, random)) : void(value = random.below(60));
            break;
        default:
            value = anyOf(kOddities, random);
    }
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Edits that players make to a save by hand, each of a kind that has led the game astray before. A family gives a new
// record made from one of the game's own saves.

/// The key stem of each member, in roster order.
constexpr const char* kMembers[kRosterSize] = {"kestro", "ilvane",     "rizevira",      "lulu",
                                               "billix", "vondermeat", "spiritPrincess"};

/// Any three in the slots, or now and then one slot held twice or left empty, and anyone joined or not: the party that
/// the story's changes still to come must then move.
Json partyArranged(Json record, Random& random) {
    for (const char* member : kMembers) {
        record[std::string(member) + "Available"] = random.below(2) == 0;
        record[std::string(member) + "ActiveStatus"] = "inactive";
    }
    for (const char* slot : {"char1", "char2", "char3"}) {
        record[std::string(kMembers[random.below(kRosterSize)]) + "ActiveStatus"] = slot;
    }
    return record;
}

Json bonusesBelowZero(Json record, Random& random) {
    static const double kLows[] = {-1, -1'000'000, -kMostCount};
    for (int edits = 1 + random.below(3); edits > 0; --edits) {
        const char* bonus = std::array{"HP", "Pow", "Def", "Mind", "Res", "Speed"}[random.below(6)];
        record[std::string(kMembers[random.below(kRosterSize)]) + bonus] = kLows[random.below(3)];
    }
    return record;
}

Json countersAtTheirBound(Json record, Random& random) {
    const double most = kMostCount - random.below(2);
    switch (random.below(5)) {
        case 0:
            record["money"] = most;
            break;
        case 1:
            record["quicksilver"] = most;
            break;
        case 2:
            record["matsArray"][random.below(5)] = most;
            break;
        case 3:
            for (const char* member : kMembers) record[std::string(member) + "SP"] = most;
            break;
        default:
            for (auto& [key, value] : record.items()) {
                if (key.ends_with("UsePoints")) value = most;
            }
    }
    return record;
}

/// Inside or near the floor's picture, on its ground or not.
Json startOffTheGround(Json record, Random& random) {
    if (record["currentFloor"].is_null()) return record;
    record["startingX"] = random.below(4000) - 3000;
    record["startingY"] = random.below(4000) - 3000;
    return record;
}

/// One step of the story marked done or not done against the rest, a key lost, or the chapter moved.
Json storyContradicted(Json record, Random& random) {
    const auto milestones = storyMilestones();
    const Milestone& milestone = anyOf(milestones, random);
    static const std::map<Mark, const char*> kLists = {{Mark::cutsceneSeen, "cutsceneList"},
                                                       {Mark::bossBeaten, "bossList"},
                                                       {Mark::storyBoxHeard, "storyArray"},
                                                       {Mark::specialBoxTaken, "specialArray"}};
    switch (random.below(4)) {
        case 0: {
            const MilestoneMark& mark = anyOf(milestone.marks, random);
            if (mark.mark == Mark::questDone) {
                record["questStatusArray"][mark.quest] = random.below(2) == 0 ? "Done" : "Inactive";
                break;
            }
            Json& list = record[kLists.at(mark.mark)];
            const Json name(std::string(mark.name));
            const auto held = std::find(list.begin(), list.end(), name);
            held == list.end() ? list.push_back(name) : void(list.erase(held));
            break;
        }
        case 1: {
            Json& keys = record["keyArray"];
            if (!keys.empty()) keys.erase(keys.begin() + random.below(static_cast<int>(keys.size())));
            break;
        }
        case 2:
            record["gameChapter"] = std::clamp(record["gameChapter"].get<int>() + random.below(5) - 2, 1, 23);
            break;
        default: {
            const auto places = worldMapPlaces();
            const WorldMapPlace& place = anyOf(places, random);
            record["region"] = place.levelName;
            record["currentFloor"] = place.startFloor;
        }
    }
    return record;
}

struct Family {
    const char* name;
    Json (*make)(Json, Random&);
    bool throughTheStory = false;  ///< its records are played on to the next chapter, through the story's changes
    int tried = 0;
    int refused = 0;
    int played = 0;
};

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
            bot::Campaign(player, {.chapter = chapter + 1, .silent = true}).resume(save);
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

}  // namespace

bool loads(int seconds, const std::vector<std::string>& saves) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    SeededRandom random(1);
    std::vector<std::string> corpus = saves;
    Family families[] = {{"party arrangements", partyArranged, true},
                         {"bonuses below zero", bonusesBelowZero},
                         {"counters at their bound", countersAtTheirBound},
                         {"start points off the ground", startOffTheGround},
                         {"contradicting story lists", storyContradicted, true}};
    int tried = 0;
    int accepted = 0;
    int fought = 0;
    int faults = 0;
    for (; std::chrono::steady_clock::now() < end; ++tried) {
        // Every other record is of a family, in turn; the rest are mutations that the loader's coverage guides.
        Family* family = tried % 2 == 1 ? &families[(tried / 2) % std::size(families)] : nullptr;
        const std::string& parent = family ? anyOf(saves, random) : anyOf(corpus, random);
        const std::string save = family ? family->make(Json::parse(parent), random).dump()
                                        : mutated(parent, Json::parse(anyOf(saves, random)), random);
        MemoryStorage storage;
        storage.texts["QelcurrentGameSave"] = save;
        GameState state;
        coverage.grew = false;
        const bool sound = SaveSlots(storage).load(0, state).has_value();
        const bool keep = coverage.grew;
        bool battled = false;
        const std::string fault = sound ? faultInPlaying(save, battled, family && family->throughTheStory) : "";
        if (!fault.empty()) {
            std::cout << (family ? family->name : "a mutation") << ": " << fault << ", after "
                      << Json::diff(Json::parse(parent, nullptr, false), Json::parse(save)).dump().substr(0, 300)
                      << '\n';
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
