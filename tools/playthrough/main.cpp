/*
 * Plays the game through by a bot from the command line and turns the outcome into an exit code.
 * readOptions fills the seed, the picture folder and the goal, and run lets a Campaign drive a
 * Player towards that goal. The code is 0 if the bot arrived and the stage had no complaints, 1 if
 * it got stuck, the stage complained or an exception came through, and 2 if the options could not
 * be read.
 */
#include <charconv>
#include <iostream>

#include "bot/Campaign.h"

namespace rudi::bot {
namespace {

constexpr const char* kUsage =
    "usage: playthrough [--seed N] [--until CHAPTER|end] [--quick] [--shots DIR] [--saves DIR]\n";

struct Options {
    unsigned seed = 1;
    std::filesystem::path shots;
    Goal goal;
};

bool readNumber(std::string_view word, unsigned& number) {
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The number must fill the whole word: from_chars stops at the x of "12x", so that is refused,
    // as are an empty word and a number too large.
    return error == std::errc() && end == word.end();
}

std::optional<Options> readOptions(const std::vector<std::string_view>& words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view option = words[i];
        if (option == "--quick") {
            options.goal.quick = true;
            continue;
        }
        // The options from here on take the next word as their value, so one that stands last is
        // refused.
        if (++i == words.size()) return std::nullopt;
        const std::string_view value = words[i];
        if (option == "--shots") {
            options.shots = value;
        } else if (option == "--saves") {
            options.goal.saves = value;
        } else if (option == "--until") {
            // "end" leaves the goal's chapter as it was. Otherwise emplace makes the chapter
            // first, so that readNumber can write straight into it.
            if (value != "end" &&
                (!readNumber(value, options.goal.chapter.emplace()) || options.goal.chapter > kLastChapter))
                return std::nullopt;
        } else if (option != "--seed" || !readNumber(value, options.seed)) {
            return std::nullopt;
        }
    }
    return options;
}

int run(const Options& options) {
    std::clog.setstate(std::ios::failbit);  // the game's debug lines would bury the report
    Player player(options.seed, options.shots);
    // Declared outside the try block, so that it can still tell where it was when the bot got
    // stuck.
    Campaign campaign(player, options.goal);
    bool arrived = true;
    try {
        campaign.play();
    } catch (const Stuck& stuck) {
        std::cerr << "stuck in " << campaign.whereabouts() << ": " << stuck.what() << '\n';
        player.look("stuck");
        arrived = false;
    }
    // Looked at even after the bot got stuck, so both kinds of trouble are reported in one run.
    const auto& complaints = player.harness().stage.complaints();
    for (const std::string& complaint : complaints) std::cerr << complaint << '\n';
    return arrived && complaints.empty() ? 0 : 1;
}

}  // namespace
}  // namespace rudi::bot

int main(int argc, char** argv) {
    const auto options = rudi::bot::readOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << rudi::bot::kUsage;
        return 2;
    }
    try {
        return rudi::bot::run(*options);
    } catch (const std::exception& error) {
        std::cerr << "playthrough: " << error.what() << '\n';
        return 1;
    }
}
