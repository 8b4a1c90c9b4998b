#include <bitset>
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

#include "bot/Outfitter.h"
#include "bot/Traveller.h"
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
/// loaded again. `fought` says whether a battle was.
std::string faultInPlaying(const std::string& save, bool& fought) {
    try {
        bot::Player player(1);
        player.continueFrom(save);
        bot::Onlooker onlooker(player);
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
    int tried = 0;
    int accepted = 0;
    int fought = 0;
    int faults = 0;
    for (; std::chrono::steady_clock::now() < end; ++tried) {
        const std::string& parent = anyOf(corpus, random);
        const std::string save = mutated(parent, Json::parse(anyOf(saves, random)), random);
        MemoryStorage storage;
        storage.texts["QelcurrentGameSave"] = save;
        GameState state;
        coverage.grew = false;
        const bool sound = SaveSlots(storage).load(0, state).has_value();
        const bool keep = coverage.grew;
        bool battled = false;
        if (const std::string fault = sound ? faultInPlaying(save, battled) : ""; !fault.empty()) {
            std::cout << fault << ", after "
                      << Json::diff(Json::parse(parent, nullptr, false), Json::parse(save)).dump().substr(0, 300)
                      << '\n';
            ++faults;
        } else if (keep) {
            corpus.push_back(save);
        }
        accepted += static_cast<int>(sound);
        fought += static_cast<int>(battled);
    }
    std::cout << tried << " saves, " << coverage.edges.count() << " edges of the loader: " << accepted
              << " accepted and played, " << fought << " of them through a battle, " << faults << " faults\n";
    return faults == 0;
}

}  // namespace rudi::soak
