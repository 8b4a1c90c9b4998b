#include <algorithm>
#include <filesystem>
#include <iostream>

#include "soak/Trials.h"
#include "stage/ClipLibrary.h"

namespace rudi::soak {
namespace {

constexpr const char* kUsage = R"(usage: soak battles COUNT
       soak taps COUNT SAVES
       soak loads SECONDS SAVES
       soak resumes SAVES
       soak everything SAVE

SAVES is a folder that `playthrough --saves` has filled. SAVE is one of its files: the first chapter's, or one in which
the prologue's chests are open. scripts/soak runs the long form of all five.
)";

std::vector<std::string> savesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) names.push_back(file.path().filename());
    if (names.empty()) throw std::runtime_error("there are no saves in " + folder.string());
    std::sort(names.begin(), names.end());
    for (std::string& name : names) name = readAsset(folder, name);
    return names;
}

int run(const std::vector<std::string>& words) {
    std::clog.setstate(std::ios::failbit);
    const auto is = [&words](const char* trial, std::size_t length) {
        return words.size() == length && words[0] == trial;
    };
    if (is("battles", 2)) return battles(std::stoi(words[1])) ? 0 : 1;
    if (is("taps", 3)) return taps(std::stoi(words[1]), savesIn(words[2])) ? 0 : 1;
    if (is("loads", 3)) return loads(std::stoi(words[1]), savesIn(words[2])) ? 0 : 1;
    if (is("resumes", 2)) return resumes(savesIn(words[1])) ? 0 : 1;
    if (is("everything", 2)) {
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
