#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage/Stage.h"

namespace rudi {

class Canvas;

/// The library of the source tree, with all its forms. Read once and shared by every harness of the process.
ClipLibrary& sharedLibrary();

/// Gives the queued numbers first, then seeded ones.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::uint64_t seed) : seeded_(seed) {}
    double next() override;

    std::deque<double> queued;

private:
    SeededRandom seeded_;
};

/// Makes no sound, but remembers what it was asked to play.
class RecordingMixer final : public Mixer {
public:
    struct Sound {
        std::string path;
        double volume = 0;
        bool theme = false;
        bool stopped = false;
    };

    Voice playEffect(std::string_view path, double volume) override;
    Voice playTheme(std::string_view path, double volume) override;
    void setVolume(Voice voice, double volume) override;
    void stop(Voice voice) override;

    /// The theme playing now, or null.
    const Sound* theme() const;
    bool played(std::string_view path) const;

    std::vector<Sound> sounds;

private:
    Voice theme_ = 0;
};

class MemoryStorage final : public Storage {
public:
    std::optional<std::string> read(const std::string& name) override;
    bool replace(const std::string& name, const std::string& text) override;

    std::map<std::string, std::string> texts;
    bool writable = true;
    int writes = 0;  ///< taken, so that a program can show that it saved
};

/// A stage with no window and no sound, driven tick by tick: for the tests and the developers' programs.
class Harness {
public:
    explicit Harness(std::uint64_t seed = 1, ClipLibrary& library = sharedLibrary());
    ~Harness();

    ScriptedRandom random;
    RecordingMixer mixer;
    MemoryStorage storage;
    Stage stage;

    enum class Work { tick, tap };
    /// Does each tick and tap. Whoever wants to time them, or to draw after each, puts something in between.
    std::function<void(Work, const Callback&)> perform = [](Work, const Callback& work) { work(); };

    void run(int ticks);
    /// Ticks until `done` holds; false if it still does not after `mostTicks`.
    bool runUntil(const std::function<bool()>& done, int mostTicks = 3000);

    /// Presses and releases, without a tick.
    void tap(Point position);
    /// Taps a point of the clip that a finger can really reach; false if it is hidden, deaf, covered or off screen.
    bool tap(const ClipPtr& clip);
    /// Taps the topmost reachable clip with that instance name or class name; false if there is none.
    bool tap(std::string_view name);
    /// A point at which a tap lands on the clip or inside it.
    std::optional<Point> reach(const ClipPtr& clip) const;
    /// The shown clips with that instance name or class name, topmost first.
    std::vector<ClipPtr> shown(std::string_view name) const;
    /// The words of every text field that is shown on screen, bottom to top.
    std::vector<std::string> shownTexts() const;
    /// Those of `shownTexts` that do not fit their boxes.
    std::vector<std::string> cutTexts() const;
    /// Those of `shownTexts` whose letters are shown smaller than the smallest the design allows, with their sizes.
    std::vector<std::string> smallTexts() const;

    /// Writes what a window of that size would show as a PNG.
    void screenshot(const std::filesystem::path& file, int width = 960, int height = 640);

private:
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace rudi
