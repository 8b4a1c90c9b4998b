#include "bot/Player.h"

#include <fstream>

namespace rudi::bot {

Player::Player(std::uint64_t seed, std::filesystem::path shots) : harness_(seed), shots_(std::move(shots)) {
    waitFor("the game to load", [this] { return shell_.isLoaded(); });
}

void Player::continueFrom(const std::string& save) {
    harness_.storage.texts["QelcurrentGameSave"] = save;
    tap("continueGameButton");
    tap("save1");
}

void Player::waitFor(std::string_view what, const std::function<bool()>& done) {
    constexpr int kPatience = 60 * kTicksPerSecond;
    if (!harness_.runUntil(done, kPatience)) throw Stuck("waited a minute for " + std::string(what));
}

void Player::tap(std::string_view name) {
    bool tapped = false;
    waitFor(name, [&] { return tapped = tapped || tryTap(name); });
}

void Player::hold(Point position) {
    if (!finger_) {
        harness_.stage.pointerDown(position);
    } else if (*finger_ != position) {
        harness_.stage.pointerMove(position);
    }
    finger_ = position;
}

void Player::lift() {
    if (finger_) harness_.stage.pointerUp(*finger_);
    finger_.reset();
}

void Player::look(const std::string& sight) {
    if (shots_.empty() || !seen_.insert(sight).second) return;
    const std::string number = std::to_string(1000 + seen_.size()).substr(1);
    harness_.screenshot(shots_ / (number + "-" + sight + ".png"));
    const std::vector<std::string> small = harness_.smallTexts();
    if (small.empty()) return;
    std::ofstream list(shots_ / "small-texts.txt", std::ios::app);
    for (const std::string& words : small) list << number << '-' << sight << ": " << words << '\n';
}

}  // namespace rudi::bot
