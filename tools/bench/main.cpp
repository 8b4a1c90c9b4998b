// Measures the game's renderer and its speed without a window. The frame times are tick and drawing; handing the
// changed pixels to the display server is not in them.

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>

#include "bench/Busy.h"
#include "bench/Meter.h"
#include "bot/Campaign.h"
#include "game/Hub/Milestones.h"
#include "game/NewGame.h"
#include "game/Save/SaveRecord.h"
#include "harness/FixedPoints.h"
#include "harness/ScratchFolder.h"
#include "platform/Folders.h"
#include "records/GeneralClasses/Lookup.h"
#include "stage/ClipLibrary.h"

namespace rudi::bench {
namespace {

struct Scene {
    std::string_view level;
    int floor = 0;
    std::string_view foe;   ///< what to walk to and fight
    std::string_view boss;  ///< who must be in that fight; empty for whoever the floor sends
    double partyLevel = 1;
    double battleCpuBudget = 0;  ///< in percent of a frame, for the scene's battle alone; 0 for none of its own
};

// Crowded floors, battles of three with many effects, and the last fight, which a party below level 70 loses within
// the half minute measured.
constexpr Scene kScenes[] = {
    {"forest", 2, "BOSS4", "giantBeetle", 14},
    {"swamp", 2, "enemy3", "", 14},
    {"keepersGate", 1, "BOSS2", "tevlaSpore", 80, 20},
};

std::string sceneName(const Scene& scene) {
    return std::string(scene.level) + " floor " + std::to_string(scene.floor);
}

/// A late game as the story makes it, with a strong party, standing at the stairs of a floor: all that happens before
/// the last chapter is done, and the last fight is still to come. A record that the game would refuse stops the bench.
std::string saveAt(const Scene& scene) {
    GameState state;
    setUpNewGame(state);
    tellTheStory(kLastChapter, state);
    state.magicActive = state.skillsActive = state.chargeActive = true;
    for (CharacterClass& member : state.party.charRoster) {
        member.charLevel = scene.partyLevel;
        member.book->bookLevel = kMaxBookLevel;
    }

    const LevelDefinition* level = findLevelDefinition(scene.level);
    if (level == nullptr) throw std::runtime_error("there is no level " + std::string(scene.level));
    const auto points = fixedPointsOf(*level);
    const auto point =
        std::find_if(points.begin(), points.end(), [&](const FixedPoint& p) { return p.floor == scene.floor; });
    if (point == points.end()) throw std::runtime_error(sceneName(scene) + " has no stairs to stand at");
    const Json record = writeRecord(state, {true, {std::string(scene.level), scene.floor, underWalker(point->place)}});
    if (!wouldLoad(record)) throw std::runtime_error("the game refuses the save of " + sceneName(scene));
    return record.dump();
}

/// Whether the thing stands on the floor to be walked to: a monster that has been fought or a boss that has been
/// beaten is hidden.
bool stands(const bot::Player& player, std::string_view thing) {
    const ClipPtr found = player.field().floorClip()->find(thing);
    return found && found->visible && found->alpha > 0;
}

/// The foes of the battle by their rows of the bestiary.
std::vector<std::string> foesOf(const combat::BattleState& battle) {
    std::vector<std::string> names;
    for (const combat::Combatant& foe : battle.foes) {
        if (foe.mob != nullptr && !foe.mob->mobType.empty()) names.push_back(foe.mob->mobType);
    }
    return names;
}

void measure(const Scene& scene, const std::string& save, Canvas& canvas, Readings& readings) {
    bot::Player player(1);
    player.continueFrom(save);
    const Meter meter(player, canvas, readings);
    bot::Onlooker onlooker(player);
    bot::Traveller traveller(player, onlooker);
    onlooker.settle();
    if (!traveller.isOn(scene.level, scene.floor)) {
        throw std::runtime_error("the game did not go on at " + sceneName(scene));
    }

    for (const char* name :
         {"StatusMB", "kestroButton", "skillsButton", "backButton", "backButton", "exitMenuButton"}) {
        player.tap(name);
        player.wait(kTicksPerSecond);
    }
    // The last fight would go on for minutes; its first half minute shows all that it has.
    const std::size_t enough = readings.battle.values.size() + 30 * kTicksPerSecond;
    std::vector<std::string> foes;  // of the first battle
    struct Enough {};
    player.harness().perform = [&, metered = player.harness().perform](Harness::Work kind, const Callback& work) {
        if (const auto* battle = player.screens().combat.battle(); battle != nullptr && foes.empty()) {
            foes = foesOf(*battle);
        }
        if (readings.battle.values.size() > enough) throw Enough();
        metered(kind, work);
    };
    // Each use is one walk, which anything on the way may cut short.
    constexpr int kWalks = 20;
    try {
        for (int walk = 0; onlooker.battles == 0; ++walk) {
            if (walk == kWalks || !stands(player, scene.foe)) {
                throw std::runtime_error("no " + std::string(scene.foe) + " to fight on " + sceneName(scene));
            }
            traveller.use(scene.foe);
        }
        traveller.use("STAIRDOWN");
    } catch (const Enough&) {
    }
    if (onlooker.defeats > 0) throw std::runtime_error("the party lost the fight on " + sceneName(scene));
    if (!scene.boss.empty() && !isListed(foes, scene.boss)) {
        throw std::runtime_error("the fight on " + sceneName(scene) + " is not with " + std::string(scene.boss));
    }
}

/// From launching the real program until the game is built and its first frame drawn.
double firstFrame() {
    const ScratchFolder saves;
    const std::string program = assetsFolder() / "../../../bin/rudiredazu";
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" + saves.path.string() +
                                "' timeout 1 '" + std::filesystem::path(program).lexically_normal().string() + "' 2>&1";
    FILE* output = nullptr;
    bool shown = false;
    const double time = timed([&] {
        output = popen(command.c_str(), "r");
        for (std::array<char, 200> line{}; !shown && std::fgets(line.data(), line.size(), output) != nullptr;) {
            shown = std::string_view(line.data()).starts_with("black screen removed");
        }
    });
    pclose(output);
    if (!shown) throw std::runtime_error("the game did not start");
    return time;
}

/// The game's speed without drawing, over the first chapter of a campaign, in ticks to a second of the processor's time
/// on the game's one thread. The library's classes are all compiled and kept, and the first floor is built, before the
/// clock starts: otherwise a few hundred heavy ticks of first uses weigh as much as all the rest. Other programs on the
/// machine slow the thread down even so, through the caches and cores they share, and now here, now there. The same
/// seed plays the same campaign each time, tick for tick, so each tick counts with the least time it took in several.
/// A campaign takes about a second. With three, the figure moved between 46,000 and 66,000 from run to run with 12 of
/// 15 cores busy; with nine, between 67,000 and 72,000.
double headlessTicksPerSecond() {
    constexpr int kCampaigns = 9;
    ClipLibrary& library = sharedLibrary();
    std::vector<std::shared_ptr<const ClipDefinition>> compiled;
    for (const std::string& name : library.classNames()) compiled.push_back(library.definition(name));
    std::vector<double> least;  // for each tick and tap
    std::size_t ticks = 0;
    for (int campaign = 0; campaign < kCampaigns; ++campaign) {
        bot::Player player(1);
        bool timing = false;
        std::vector<double> times;
        player.harness().perform = [&](Harness::Work kind, const Callback& work) {
            timing = timing || player.field().visiting();
            if (!timing) {
                work();
                return;
            }
            times.push_back(threadTime(work));
            if (campaign == 0 && kind == Harness::Work::tick) ++ticks;
        };
        std::cout.setstate(std::ios::failbit);  // the campaign's own report
        bot::Campaign(player, {.chapter = 2}).play();
        std::cout.clear();
        if (times.empty()) throw std::runtime_error("the campaign never reached a floor");
        if (campaign > 0 && times.size() != least.size()) throw std::runtime_error("the campaign went otherwise");
        if (campaign == 0) least = times;
        for (std::size_t i = 0; i < times.size(); ++i) least[i] = std::min(least[i], times[i]);
    }
    return static_cast<double>(ticks) * 1000 / std::accumulate(least.begin(), least.end(), 0.0);
}

/// Prints a figure and, if it has one, its budget on this kind of machine: `most` for one that must stay at or below,
/// `least` for one that must reach it.
void print(const std::string& name, double value, const char* unit, std::optional<double> most = {},
           std::optional<double> least = {}) {
    std::cout << name << ' ' << std::fixed << std::setprecision(1) << value << ' ' << unit;
    if (most) std::cout << "  (budget <= " << std::setprecision(0) << *most << ' ' << unit << ')';
    if (least) std::cout << "  (budget >= " << std::setprecision(0) << *least << ' ' << unit << ')';
    std::cout << std::endl;
}

double cpuShare(const Samples& samples) {
    return 100 * samples.meanCpu() / kFrame;
}

/// The most memory that the bench has held at once, in MiB.
double peakRss() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// A scene's own figures, for what it showed.
void printScene(const Scene& scene, const Readings& readings) {
    std::cout << sceneName(scene) << ':';
    const auto figure = [](const char* name, const Samples& samples, double value, const char* unit) {
        if (samples.values.empty()) return;
        std::cout << ' ' << name << ' ' << std::fixed << std::setprecision(1) << value << ' ' << unit;
    };
    figure("draw_p99_field", readings.field, readings.field.quantile(0.99), "ms");
    figure("draw_p99_battle", readings.battle, readings.battle.quantile(0.99), "ms");
    figure("screen_change_max", readings.screenChanges, readings.screenChanges.quantile(1), "ms");
    figure("cpu_field", readings.field, cpuShare(readings.field), "%");
    figure("cpu_battle", readings.battle, cpuShare(readings.battle), "%");
    std::cout << " peak_rss_so_far " << std::setprecision(1) << peakRss() << " MiB";
    if (scene.battleCpuBudget > 0) {
        std::cout << "  (budget cpu_battle <= " << std::setprecision(0) << scene.battleCpuBudget << " %)";
    }
    std::cout << std::endl;
}

void run(int busyCores) {
    // Before any thread of the bench's own.
    const BusyCores busy(busyCores);
    // Made first, so that the game's reason for refusing one is shown.
    std::vector<std::string> saves;
    for (const Scene& scene : kScenes) saves.push_back(saveAt(scene));
    std::clog.setstate(std::ios::failbit);
    if (busyCores > 0) std::cout << "busy_cores " << busyCores << std::endl;
    print("first_frame", firstFrame(), "ms");

    Canvas canvas(960, 640);
    Readings all;
    for (std::size_t i = 0; i < std::size(kScenes); ++i) {
        Readings readings;
        measure(kScenes[i], saves[i], canvas, readings);
        printScene(kScenes[i], readings);
        all.add(readings);
    }
    // A figure of no frames would be no measurement.
    for (const auto& [kind, samples] : {std::pair<const char*, const Samples&>{"field", all.field},
                                        {"battle", all.battle},
                                        {"still", all.still},
                                        {"screen change", all.screenChanges}}) {
        if (samples.values.empty()) throw std::runtime_error(std::string("the scenes showed no ") + kind + " frames");
    }
    constexpr double kMostChange = 60;
    constexpr double kMostChangeBusy = 100;  // with 12 of 15 cores busy
    print("draw_p99_field", all.field.quantile(0.99), "ms", 12);
    print("draw_p99_battle", all.battle.quantile(0.99), "ms", 12);
    print("screen_change_max", all.screenChanges.quantile(1), "ms", busyCores > 0 ? kMostChangeBusy : kMostChange);
    print("peak_rss", peakRss(), "MiB", 70);
    print("cpu_moving", std::max(cpuShare(all.field), cpuShare(all.battle)), "%", 16);
    print("cpu_still", cpuShare(all.still), "%", 2);
    print("headless_ticks", headlessTicksPerSecond(), "1/s", {}, 40000);
}

/// The number of cores to keep busy, from `--busy N`; none without it.
int busyCoresFrom(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) return 0;
    int cores = -1;
    if (args.size() == 2 && args[0] == "--busy") {
        const auto [end, error] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), cores);
        if (error != std::errc{} || end != args[1].data() + args[1].size()) cores = -1;
    }
    if (cores < 0) throw std::runtime_error("usage: bench [--busy CORES]");
    return cores;
}

}  // namespace
}  // namespace rudi::bench

int main(int argc, char** argv) {
    try {
        rudi::bench::run(rudi::bench::busyCoresFrom(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
