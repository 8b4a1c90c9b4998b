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
#include "game/NewGame.h"
#include "harness/FixedPoints.h"
#include "harness/ScratchFolder.h"
#include "platform/Folders.h"
#include "screens/GameMap/StoryBoxes.h"

namespace rudi::bench {
namespace {

constexpr double kFrame = 1000.0 / kTicksPerSecond;

struct Scene {
    std::string_view level;
    int floor = 0;
    std::string_view foe;  ///< what to walk to and fight
};

// Crowded floors, battles of three with many effects, and the last fight.
constexpr Scene kScenes[] = {{"forest", 2, "BOSS4"}, {"swamp", 2, "enemy3"}, {"keepersGate", 1, "BOSS2"}};

/// A late game with a strong party that has heard every story, standing at the stairs of a floor.
std::string saveAt(const Scene& scene) {
    GameState state;
    setUpNewGame(state);
    state.gameChapter = kLastChapter;
    state.magicActive = state.skillsActive = state.chargeActive = true;
    for (const StoryBox& box : allStoryBoxes()) state.acquiredStoryArray.emplace_back(box.floor);
    state.acquiredSpecialArray = {"deepForest"};

    const auto levels = allLevelDefinitions();
    const auto level = std::find_if(levels.begin(), levels.end(),
                                    [&](const LevelDefinition& l) { return l.levelName == scene.level; });
    const auto points = fixedPointsOf(*level);
    const auto point =
        std::find_if(points.begin(), points.end(), [&](const FixedPoint& p) { return p.floor == scene.floor; });
    for (CharacterClass& member : state.party.charRoster) {
        member.charAvailable = true;
        member.charLevel = scene.level == "keepersGate" ? 45 : 14;
        member.book->bookLevel = kMaxBookLevel;
    }
    return writeRecord(state, {true, {std::string(scene.level), scene.floor, underWalker(point->place)}}).dump();
}

void measure(const Scene& scene, Canvas& canvas, Readings& readings) {
    bot::Player player(1);
    player.continueFrom(saveAt(scene));
    const Meter meter(player, canvas, readings);
    bot::Onlooker onlooker(player);
    bot::Traveller traveller(player, onlooker);
    onlooker.settle();

    for (const char* name :
         {"StatusMB", "kestroButton", "skillsButton", "backButton", "backButton", "exitMenuButton"}) {
        player.tap(name);
        player.wait(kTicksPerSecond);
    }
    // The last fight would go on for minutes; its first half minute shows all that it has.
    const std::size_t enough = readings.battle.values.size() + 30 * kTicksPerSecond;
    struct Enough {};
    player.harness().perform = [&, metered = player.harness().perform](Harness::Work kind, const Callback& work) {
        if (readings.battle.values.size() > enough) throw Enough();
        metered(kind, work);
    };
    try {
        while (onlooker.battles == 0) traveller.use(scene.foe);
        traveller.use("STAIRDOWN");
    } catch (const Enough&) {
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
    std::clog.setstate(std::ios::failbit);
    const auto print = [](const char* name, double value, const char* unit) {
        std::cout << name << ' ' << std::fixed << std::setprecision(1) << value << ' ' << unit << std::endl;
    };
    print("first_frame", firstFrame(), "ms");

    Canvas canvas(960, 640);
    Readings readings;
    for (const Scene& scene : kScenes) measure(scene, canvas, readings);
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
