/*
 * Turns the bot's wishes into touches and waits on the harness. A named tap is retried through
 * `waitFor`, which throws `Stuck` when its time runs out, so callers need not test whether a tap
 * landed. The held finger's place is remembered, so that the stage gets one press, then moves,
 * then one release.
 */
#include "bot/Player.h"

#include <cctype>
#include <fstream>

namespace rudi::bot {
namespace {

/// A word that runs a small letter into a capital, or holds an underscore, is likelier a name in the code than one
/// for the player, such as "darkValkyrie".
bool looksLikeAKey(std::string_view words) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == '_' || (std::islower(static_cast<unsigned char>(words[i - 1])) &&
                                std::isupper(static_cast<unsigned char>(words[i]))))
            return true;
    }
    return false;
}

}  // namespace

// `shell_` is built on the harness's stage, so `harness_` must stay declared before it.
Player::Player(std::uint64_t seed, std::filesystem::path shots) : harness_(seed), shots_(std::move(shots)) {
    waitFor("the game to load", [this] { return shell_.isLoaded(); });
}

void Player::continueFrom(const std::string& save, std::size_t slot) {
    putInSlot(slot, save);
    tap("continueGameButton");
    tap("save" + std::to_string(slot + 1));
}

void Player::putInSlot(std::size_t slot, const std::string& text) {
    constexpr const char* kSlots[] = {"QelcurrentGameSave", "QelcurrentGameSave2"};
    harness_.storage.texts[kSlots[slot]] = text;
}

void Player::waitFor(std::string_view what, const std::function<bool()>& done) {
    constexpr int kPatience = 60 * kTicksPerSecond;
    if (!harness_.runUntil(done, kPatience)) throw Stuck("waited a minute for " + std::string(what));
}

void Player::tap(std::string_view name) {
    bool tapped = false;
    // The flag keeps a tap that has landed from being repeated if the condition is asked again.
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
    // Without a folder nothing is marked as seen, so `hasLooked` then stays false.
    if (shots_.empty() || !seen_.insert(sight).second) return;
    // Pads to three digits: the seventh sight gives 1007, and without its first digit 007.
    const std::string number = std::to_string(1000 + seen_.size()).substr(1);
    harness_.screenshot(shots_ / (number + "-" + sight + ".png"));
    std::vector<std::string> doubtful = harness_.smallTexts();
    for (const std::string& words : harness_.cutTexts()) doubtful.push_back("cut: " + words);
    for (const std::string& words : harness_.shownTexts()) {
        if (looksLikeAKey(words)) doubtful.push_back("a key? " + words);
    }
    if (doubtful.empty()) return;
    std::ofstream list(shots_ / "doubtful-texts.txt", std::ios::app);
    for (const std::string& words : doubtful) list << number << '-' << sight << ": " << words << '\n';
}

}  // namespace rudi::bot
