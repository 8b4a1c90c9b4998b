/*
 * Drives a Stage without window or sound and reports what it shows. Ticks and taps both go through
 * `perform`, so a caller can wrap each of them. Random numbers, sounds and saved texts go to
 * objects that can be scripted beforehand or read afterwards. The queries walk the clip tree or
 * build the display list anew on each call, so they show the stage as it is at that moment.
 */
#include "harness/Harness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "clips/Forms.h"
#include "platform/Canvas.h"
#include "platform/Folders.h"
#include "platform/Svg.h"
#include "platform/Typesetter.h"
#include "stage/ClipLibrary.h"
#include "stage/DisplayList.h"

namespace rudi {
namespace {

constexpr Rect kScreen{0, 0, kStageWidth, kStageHeight};

// Goes through the children from last to first, and through them before their parent, which gives
// the topmost first. An invisible clip ends the search for all that is inside it.
void collectShown(const ClipPtr& clip, std::string_view name, std::vector<ClipPtr>& found) {
    if (!clip->visible) return;
    for (auto child = clip->children().rbegin(); child != clip->children().rend(); ++child)
        collectShown(*child, name, found);
    if (clip->name == name || clip->className() == name) found.push_back(clip);
}

std::vector<Text> textsOn(const Stage& stage) {
    std::vector<Text> texts;
    for (const DisplayItem& item : displayList(*stage.root(), {}, kScreen)) {
        if (const auto* text = std::get_if<Text>(&item.content)) texts.push_back(*text);
    }
    return texts;
}

}  // namespace

ClipLibrary& sharedLibrary() {
    // Members are built in the order they are declared, so `measurer` must stay ahead of
    // `library`, which is built with it. The forms are added once both exist.
    struct Shared {
        SvgMeasurer measurer;
        ClipLibrary library{assetsFolder(), measurer};
        Shared() { addForms(library); }
    };
    static Shared shared;
    return shared.library;
}

// A queued number does not advance the seeded ones. With 0.2 queued, the first call gives 0.2 and
// the second gives what the seed would have given first.
double ScriptedRandom::next() {
    if (queued.empty()) return seeded_.next();
    const double value = queued.front();
    queued.pop_front();
    return value;
}

Mixer::Voice RecordingMixer::playEffect(std::string_view path, double volume) {
    sounds.push_back({std::string(path), volume});
    // A voice is the sound's index plus one, which leaves 0 to mean no voice: the first sound is
    // voice 1 at index 0. Sounds must therefore not be taken out of the list while their voices
    // are in use.
    return sounds.size();
}

Mixer::Voice RecordingMixer::playTheme(std::string_view path, double volume) {
    // The former theme stays in the list, marked as stopped. Before the first theme theme_ is 0,
    // and stopping that does nothing.
    stop(theme_);
    sounds.push_back({std::string(path), volume, /*theme=*/true});
    return theme_ = sounds.size();
}

void RecordingMixer::setVolume(Voice voice, double volume) {
    // Overwrites the recorded volume, so a sound shows the last one it was given and not the one
    // it began with.
    if (voice != 0) sounds.at(voice - 1).volume = volume;
}

void RecordingMixer::stop(Voice voice) {
    if (voice != 0) sounds.at(voice - 1).stopped = true;
}

const RecordingMixer::Sound* RecordingMixer::theme() const {
    // theme_ still names the last theme after it has been stopped, so the flag has to be looked at
    // too.
    return theme_ == 0 || sounds.at(theme_ - 1).stopped ? nullptr : &sounds.at(theme_ - 1);
}

bool RecordingMixer::played(std::string_view path) const {
    // Sounds that have been stopped count as well, and so do themes.
    return std::any_of(sounds.begin(), sounds.end(), [path](const Sound& sound) { return sound.path == path; });
}

std::optional<std::string> MemoryStorage::read(const std::string& name) {
    const auto found = texts.find(name);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

bool MemoryStorage::replace(const std::string& name, const std::string& text) {
    // A refused write leaves the old text in place and is not counted.
    if (!writable) return false;
    texts[name] = text;
    ++writes;
    return true;
}

// The header declares `random`, `mixer` and `storage` before `stage`, so they exist when the stage
// is built with them and go only after it.
Harness::Harness(std::uint64_t seed, ClipLibrary& library) : random(seed), stage(library, random, mixer, storage) {}

// Defined here because the header only declares Canvas, and the unique_ptr needs the whole type to
// delete it.
Harness::~Harness() = default;

void Harness::run(int ticks) {
    for (int i = 0; i < ticks; ++i) perform(Work::tick, [this] { stage.tick(); });
}

bool Harness::runUntil(const std::function<bool()>& done, int mostTicks) {
    // The condition is asked before the first tick, so nothing runs if it holds already. It is
    // asked once more at the end, so it should not change anything itself.
    for (int i = 0; i < mostTicks && !done(); ++i) run(1);
    return done();
}

void Harness::tap(Point position) {
    // The press and the release make one piece of work, so nothing that wraps `perform` can come
    // between them.
    perform(Work::tap, [&] {
        stage.pointerDown(position);
        stage.pointerUp(position);
    });
}

bool Harness::tap(const ClipPtr& clip) {
    const auto point = reach(clip);
    if (point) tap(*point);
    return point.has_value();
}

bool Harness::tap(std::string_view name) {
    const auto clips = shown(name);
    // Stops at the first clip that takes the tap, so at most one is tapped.
    return std::any_of(clips.begin(), clips.end(), [this](const ClipPtr& clip) { return tap(clip); });
}

std::optional<Point> Harness::reach(const ClipPtr& clip) const {
    if (!clip || !clip->shown()) return std::nullopt;
    const Rect box = clip->stageBounds().intersected(kScreen);
    if (box.empty()) return std::nullopt;
    // Tries 25 points, the centre first. In a box 100 wide they lie 50, 30, 70, 10 and 90 across,
    // clear of the edges.
    constexpr double kShares[] = {0.5, 0.3, 0.7, 0.1, 0.9};
    for (const double down : kShares) {
        for (const double across : kShares) {
            const Point point{box.x + box.width * across, box.y + box.height * down};
            // The element hit may be a part deep inside the clip, so its parents are followed up
            // until the clip itself turns up.
            for (const Clip* hit = stage.elementAt(point).get(); hit != nullptr; hit = hit->parent()) {
                if (hit == clip.get()) return point;
            }
        }
    }
    return std::nullopt;
}

std::vector<ClipPtr> Harness::shown(std::string_view name) const {
    std::vector<ClipPtr> found;
    collectShown(stage.root(), name, found);
    return found;
}

std::vector<std::string> Harness::shownTexts() const {
    std::vector<std::string> words;
    for (const Text& text : textsOn(stage)) words.push_back(text.words);
    return words;
}

std::vector<std::string> Harness::cutTexts() const {
    Typesetter typesetter;
    std::vector<std::string> words;
    for (const Text& text : textsOn(stage)) {
        if (!typesetter.fits(text)) words.push_back(text.words);
    }
    return words;
}

std::vector<std::string> Harness::smallTexts() const {
    constexpr double kSmallest = 10;
    constexpr double kLeeway = 0.25;  // for scales written to two places
    Typesetter typesetter;
    std::vector<std::string> words;
    for (const DisplayItem& item : displayList(*stage.root(), {}, kScreen)) {
        const auto* text = std::get_if<Text>(&item.content);
        if (!text || text->words.empty() || item.alpha <= 0) continue;
        // The length of (c, d) is the scale along the letters' height, and turning the text does
        // not change it. Letters of 20 under a scale of 0.48 come to 9.6, below 9.75, and are
        // listed; at 0.49 they come to 9.8 and pass.
        const double shown = typesetter.letterSize(*text) * std::hypot(item.matrix.c, item.matrix.d);
        if (shown < kSmallest - kLeeway) {
            char size[16];
            std::snprintf(size, sizeof size, "%.1f", shown);
            words.push_back(std::string(size) + " px: " + text->words);
        }
    }
    return words;
}

void Harness::screenshot(const std::filesystem::path& file, int width, int height) {
    // The canvas is kept from one picture to the next and made anew only when the size changes.
    if (!canvas_ || canvas_->width() != width || canvas_->height() != height)
        canvas_ = std::make_unique<Canvas>(width, height);
    canvas_->draw(*stage.root());
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    canvas_->writePng(file);
}

}  // namespace rudi
