// Measures the game's renderer and its speed without a window. The frame times are tick and drawing; handing the
// changed pixels to the display server is not in them.

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>

#include "bench/Meter.h"
#include "bot/Campaign.h"
#include "game/Hub/Milestones.h"
#include "game/NewGame.h"
#include "game/Save/SaveRecord.h"
#include "harness/FixedPoints.h"
#include "harness/ScratchFolder.h"
#include "platform/Folders.h"
#include "records/GeneralClasses/Lookup.h"

namespace rudi::bench {
namespace {

constexpr double kFrame = 1000.0 / kTicksPerSecond;

struct Scene {
    std::string_view level;
    int floor = 0;
    std::string_view foe;   ///< what to walk to and fight
    std::string_view boss;  ///< who must be in that fight; empty for whoever the floor sends
    double partyLevel = 1;
};

// Crowded floors, battles of three with many effects, and the last fight, which a party below level 70 loses within
// the half minute measured.
constexpr Scene kScenes[] = {
    {"forest", 2, "BOSS4", "giantBeetle", 14},
    {"swamp", 2, "enemy3", "", 14},
    {"keepersGate", 1, "BOSS2", "tevlaSpore", 80},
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

double headlessTicksPerSecond() {
    bot::Player player(1);
    double time = 0;
    player.harness().perform = [&time](Harness::Work, const Callback& work) { time += timed(work); };
    std::cout.setstate(std::ios::failbit);  // the campaign's own report
    bot::Campaign(player, {.chapter = 2}).play();
    std::cout.clear();
    return static_cast<double>(player.harness().stage.ticks()) * 1000 / time;
}

void run() {
    // Made first, so that the game's reason for refusing one is shown.
    std::vector<std::string> saves;
    for (const Scene& scene : kScenes) saves.push_back(saveAt(scene));
    std::clog.setstate(std::ios::failbit);
    const auto print = [](const char* name, double value, const char* unit) {
        std::cout << name << ' ' << std::fixed << std::setprecision(1) << value << ' ' << unit << std::endl;
    };
    print("first_frame", firstFrame(), "ms");

    Canvas canvas(960, 640);
    Readings readings;
    for (std::size_t i = 0; i < std::size(kScenes); ++i) measure(kScenes[i], saves[i], canvas, readings);
    // A figure of no frames would be no measurement.
    for (const auto& [kind, samples] : {std::pair<const char*, const Samples&>{"field", readings.field},
                                        {"battle", readings.battle},
                                        {"still", readings.still},
                                        {"screen change", readings.screenChanges}}) {
        if (samples.values.empty()) throw std::runtime_error(std::string("the scenes showed no ") + kind + " frames");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    print("draw_p99_field", readings.field.quantile(0.99), "ms");
    print("draw_p99_battle", readings.battle.quantile(0.99), "ms");
    print("screen_change_max", readings.screenChanges.quantile(1), "ms");
    print("peak_rss", static_cast<double>(usage.ru_maxrss) / 1024, "MiB");
    print("cpu_moving", 100 * std::max(readings.field.meanCpu(), readings.battle.meanCpu()) / kFrame, "%");
    print("cpu_still", 100 * readings.still.meanCpu() / kFrame, "%");
    print("headless_ticks", headlessTicksPerSecond(), "1/s");
}

}  // namespace
}  // namespace rudi::bench

int main() {
    try {
        rudi::bench::run();
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
