#include "bench/Meter.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <utility>

namespace rudi::bench {

double timed(const Callback& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Samples::mean() const {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Samples::quantile(double share) const {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
}

Meter::Meter(bot::Player& player, Canvas& canvas, Readings& readings)
    : player_(player), canvas_(canvas), readings_(readings) {
    player.harness().perform = [this](Harness::Work kind, const Callback& work) {
        frame_ += timed(work);
        if (kind == Harness::Work::tick) endFrame();
    };
}

Meter::~Meter() {
    player_.harness().perform = [](Harness::Work, const Callback& work) { work(); };
}

void Meter::endFrame() {
    bool moved = false;
    const double time =
        std::exchange(frame_, 0) + timed([&] { moved = !canvas_.draw(*player_.harness().stage.root()).empty(); });
    const std::string screen = screenShown();
    if (std::exchange(screen_, screen) != screen) {
        readings_.screenChanges.values.push_back(time);
    } else if (screen == "battle") {
        readings_.battle.values.push_back(time);
    } else if (player_.field().visiting()) {
        readings_.field.values.push_back(time);
    } else if (!moved) {
        readings_.still.values.push_back(time);
    }
}

std::string Meter::screenShown() const {
    const Screens& screens = player_.screens();
    if (screens.combat.battle() != nullptr) return player_.sees("COMBATDISPLAY") ? "battle" : "spoils";
    if (screens.gameMap.visiting()) return screens.gameMap.floorClip()->className();
    if (const auto& pages = screens.statusMenu.view->children(); !pages.empty()) return pages.back()->className();
    return player_.onWorldMap() ? "map" : "";
}

}  // namespace rudi::bench
