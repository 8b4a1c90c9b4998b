/*
 * Turns the command line into one soak trial and the trial's verdict into the exit status: 0 if
 * all was well, 1 if the trial found a fault or an exception ended it, 2 if the words fit no
 * trial. Saves are read and checked before a trial that takes a folder of them begins, so a bad
 * file ends the run at once.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "soak/Trials.h"
#include "stage/ClipLibrary.h"
#include "stage/Json.h"

namespace rudi::soak {
namespace {

constexpr const char* kUsage = R"(usage: soak battles COUNT
       soak taps COUNT SAVES [--full-disk]
       soak loads SECONDS SAVES
       soak resumes SAVES
       soak wanders STEPS EDITS SAVES
       soak everything SAVE

SAVES is a folder that `playthrough --saves` has filled, of which only the chapter-NN.json files are read. SAVE is one
of them: the first chapter's, or one in which the prologue's chests are open. --full-disk lets no save be written, so
that the taps must find the notice that says so. STEPS is the number of moves off the story's route from each save and
from each of its edits, of which EDITS are made in each family. scripts/soak runs the long form of all six.
)";

/// The text of a chapter save, which must at least be a JSON object. Any fault names the file.
std::string saveText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Only a file that did not open is caught here. An empty one leaves `in` good and fails in the
    // parser below, whose error is given the file's name.
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    try {
        if (!Json::parse(text.str()).is_object()) throw std::runtime_error(file.string() + ": not a save");
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    return std::move(text).str();
}

/// The chapter saves that `playthrough --saves` has written to the folder, in the story's order. Its other files are
/// none of the trials' business.
std::vector<std::string> savesIn(const std::filesystem::path& folder) {
    // The whole name must match, so chapter-07.json is taken, but chapter-7.json and
    // chapter-07.json.bak are passed over.
    static const std::regex kChapterSave(R"(chapter-\d\d\.json)");
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (std::regex_match(file.path().filename().string(), kChapterSave)) files.push_back(file.path());
    }
    // With no saves a trial such as `wanders` would walk nowhere, count no faults and pass.
    if (files.empty()) throw std::runtime_error("there are no chapter saves in " + folder.string());
    // A directory is listed in no set order. Two digits make the order of the text that of the
    // numbers: 02 comes before 10.
    std::sort(files.begin(), files.end());
    std::vector<std::string> saves(files.size());
    std::ranges::transform(files, saves.begin(), saveText);
    return saves;
}

int run(const std::vector<std::string>& words) {
    // Silences the debug stream for the whole run. `wanders` lifts this while it saves and then
    // sets it again.
    std::clog.setstate(std::ios::failbit);
    // The length counts the trial's own name, and is compared first so that `words[0]` is not read
    // when there are no words.
    const auto is = [&words](const char* trial, std::size_t length) {
        return words.size() == length && words[0] == trial;
    };
    if (is("battles", 2)) return battles(std::stoi(words[1])) ? 0 : 1;
    if (is("taps", 3)) return taps(std::stoi(words[1]), savesIn(words[2])) ? 0 : 1;
    if (is("taps", 4) && words[3] == "--full-disk") return taps(std::stoi(words[1]), savesIn(words[2]), true) ? 0 : 1;
    if (is("loads", 3)) return loads(std::stoi(words[1]), savesIn(words[2])) ? 0 : 1;
    if (is("resumes", 2)) return resumes(savesIn(words[1])) ? 0 : 1;
    if (is("wanders", 4)) return wanders(std::stoi(words[1]), std::stoi(words[2]), savesIn(words[3])) ? 0 : 1;
    if (is("everything", 2)) {
        // A bare file name has an empty parent path, so it is made absolute before it is split
        // into folder and name.
        const std::filesystem::path file = std::filesystem::absolute(words[1]);
        return everything(readAsset(file.parent_path(), file.filename().string())) ? 0 : 1;
    }
    std::cerr << kUsage;
    return 2;
}

}  // namespace
}  // namespace rudi::soak

int main(int argc, char** argv) {
    try {
        return rudi::soak::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "soak: " << error.what() << '\n';
        return 1;
    }
}
