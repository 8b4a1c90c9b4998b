/*
 * Plays sound files through SdlMixer, mostly on SDL's dummy driver, which needs no sound hardware.
 * One test collects the file names from the program's own sources and plays each of them. The
 * others check that a voice handle affects only its own sound and that failures stay quiet. The
 * driver is put in the environment before each mixer is made.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "harness/ScratchFolder.h"
#include "platform/Folders.h"
#include "platform/SdlMixer.h"

namespace rudi {
namespace {

/// Every quoted sound path in the program's sources, which lie beside the assets.
std::set<std::string> namedSounds() {
    std::set<std::string> paths;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(std::filesystem::canonical(assetsFolder()) / "../src")) {
        std::ifstream source(file.is_regular_file() ? file.path() : "");
        // Splitting at quotes turns play("SFX/a.mp3", 1) into three pieces, of which only
        // SFX/a.mp3 has the ending. A folder gives a stream that fails to open, and so no pieces.
        for (std::string piece; std::getline(source, piece, '"');) {
            if (piece.ends_with(".mp3")) paths.insert(piece);
        }
    }
    return paths;
}

TEST(Sound, EveryFileThatTheGameNamesDecodesAndPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlMixer mixer(assetsFolder());
    const auto paths = namedSounds();
    // Without this, a scan that found nothing would let the loop pass untested.
    EXPECT_GT(paths.size(), 30U);
    for (const std::string& path : paths) {
        testing::internal::CaptureStderr();
        const auto voice = path.starts_with("Themes/") ? mixer.playTheme(path, 0.1) : mixer.playEffect(path, 0.2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << path;
        mixer.stop(voice);
    }
}

TEST(Sound, StoppingAVoiceLeavesTheOthers) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlMixer mixer(assetsFolder());
    const auto oldTheme = mixer.playTheme("Themes/Qeltheme3.mp3", 0.1);
    const auto theme = mixer.playTheme("Themes/Qeltheme4.mp3", 0.1);
    const auto first = mixer.playEffect("SFX/VictoryMusic.mp3", 0.2);
    mixer.stop(first);
    const auto onTheSameChannel = mixer.playEffect("SFX/VictoryMusic.mp3", 0.2);
    // This voice has already been stopped, so stopping it again must not silence the effect
    // started since.
    mixer.stop(first);
    mixer.stop(oldTheme);
    EXPECT_FALSE(mixer.playing(first));
    EXPECT_TRUE(mixer.playing(onTheSameChannel));
    EXPECT_TRUE(mixer.playing(theme));
}

TEST(Sound, AMissingDeviceOrABadFileCostsOneDebugLine) {
    const ScratchFolder folder;
    folder.write("damaged.mp3", "not a sound");
    const struct {
        const char* driver;
        const char* file;
    } cases[] = {{"none-such", "damaged.mp3"}, {"dummy", "damaged.mp3"}, {"dummy", "missing.mp3"}};
    for (const auto& test : cases) {
        setenv("SDL_AUDIODRIVER", test.driver, 1);
        // Only the game's own lines count; the decoder may grumble on the terminal too.
        std::ostringstream debug;
        // Swapped before the mixer is made, so that lines from its constructor count too, and
        // restored before the buffer in debug is destroyed.
        auto* const terminal = std::clog.rdbuf(debug.rdbuf());
        SdlMixer mixer(folder.path);
        // Three failed plays must still share one line, and their voices must be accepted by the
        // calls below.
        for (const auto voice :
             {mixer.playEffect(test.file, 1), mixer.playEffect(test.file, 1), mixer.playTheme(test.file, 1)}) {
            EXPECT_FALSE(mixer.playing(voice));
            mixer.setVolume(voice, 0);
            mixer.stop(voice);
        }
        std::clog.rdbuf(terminal);
        const std::string lines = debug.str();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << test.driver << ' ' << test.file;
    }
}

}  // namespace
}  // namespace rudi
