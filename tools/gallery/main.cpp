/*
 * Lists the drawable clips whose names match, or paints chosen frames of them on contact sheets.
 * `run` goes through the library and passes each clip to `drawClass`, which picks frames with
 * `framesToShow`, plays to each with `clipOn`, measures them with `paintedBounds` and adds them to
 * the sheet. The stage collects complaints along the way, and `run` counts them at the end, so
 * they turn the exit code to 1 even though the pictures are written.
 */
#include <fnmatch.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>

#include "gallery/ContactSheet.h"
#include "harness/Harness.h"
#include "stage/ClipDefinition.h"
#include "stage/ClipLibrary.h"
#include "stage/DisplayList.h"

namespace rudi {
namespace {

constexpr const char* kUsage = R"(usage: gallery --list
       gallery OUTDIR [PATTERN] [options]

Draws the clips whose class names match PATTERN (such as 'Wolf*,Thug?') to contact sheets: every labelled frame, or a
strip of an animation that has few labels.

  --frames PATTERN   only the frames whose labels or numbers match, such as 'idleStart,fight*' or '1'
  --every N          every Nth frame, too
  --wait N           N ticks later, for a frame that stops while things move inside it, such as a cutscene's shot
  --zoom Z           pixels to a unit of the design (2, as in the game's first window)
  --view X,Y,W,H     this part of each clip in place of all of it; may be given several times
  --over CLASS       on top of that clip, such as a battle background
  --at X,Y,SCALE     where the clip stands for --view and --over
)";

struct Options {
    std::string folder;
    std::string classes = "*";
    // Empty means the labelled frames, or a strip if there are few labels.
    std::string frames;
    int every = 0;
    int wait = 0;
    double zoom = 2;
    std::vector<Rect> views;
    std::string over;
    Point at;
    double scale = 1;
};

// Gives nothing for an unknown option, a missing or unreadable value, or a wrong number of plain
// words; `run` then shows the usage.
std::optional<Options> readOptions(const std::vector<std::string>& words) {
    Options options;
    std::vector<std::string> plain;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!word.starts_with("--")) {
            plain.push_back(word);
            continue;
        }
        // Each option takes exactly one value, so the index moves on to it here, and an option at
        // the very end is refused.
        if (++i == words.size()) return std::nullopt;
        std::istringstream value(words[i]);
        char comma = 0;
        if (word == "--frames") {
            value >> options.frames;
        } else if (word == "--every") {
            value >> options.every;
        } else if (word == "--wait") {
            value >> options.wait;
        } else if (word == "--zoom") {
            value >> options.zoom;
        } else if (word == "--view") {
            // Appends, which is what lets --view be given several times.
            Rect& view = options.views.emplace_back();
            value >> view.x >> comma >> view.y >> comma >> view.width >> comma >> view.height;
        } else if (word == "--over") {
            value >> options.over;
        } else if (word == "--at") {
            value >> options.at.x >> comma >> options.at.y >> comma >> options.scale;
        } else {
            return std::nullopt;
        }
        // A value that runs short fails as well: "10,20,30" for --view has no height to read.
        if (!value) return std::nullopt;
    }
    if (plain.empty() || plain.size() > 2 || options.zoom <= 0) return std::nullopt;
    options.folder = plain[0];
    if (plain.size() == 2) options.classes = plain[1];
    return options;
}

// One match in the list is enough. 'Wolf*,Thug?' takes "Thug2" but not "Thug", and an empty list
// matches nothing.
bool matches(const std::string& patterns, const std::string& name) {
    std::istringstream list(patterns);
    for (std::string pattern; std::getline(list, pattern, ',');) {
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
    }
    return false;
}

/// Whether a clip shows anything, or has a box, on any frame.
bool drawn(const ClipDefinition& definition) {
    return definition.drawing || definition.scenery || definition.text || definition.fill ||
           std::any_of(definition.placements.begin(), definition.placements.end(),
                       [](const Placement& child) { return drawn(*child.definition); });
}

// A set, so that a frame both labelled and on the strip is shown once, and the frames come out in
// order.
std::set<int> framesToShow(const ClipDefinition& definition, const Options& options) {
    constexpr int kStripLength = 12;
    constexpr std::size_t kFewLabels = 5;
    const int total = static_cast<int>(definition.frames.size());
    const bool strip = options.frames.empty() && definition.labels.size() < kFewLabels;
    // Rounds up to keep the strip within 12 frames: 30 frames give (30 + 11) / 12 = 3, so 1, 4, 7
    // and on to 28, ten in all. An interval given by --every takes precedence.
    const int every = options.every == 0 && strip ? (total + kStripLength - 1) / kStripLength : options.every;
    std::set<int> frames;
    for (int frame = 1; frame <= total; ++frame) {
        const std::string& label = definition.frame(frame).label;
        // Without a pattern, having a label is enough; with one, either the number or the label
        // may match.
        const bool picked = options.frames.empty()
                                ? !label.empty()
                                : matches(options.frames, std::to_string(frame)) || matches(options.frames, label);
        if (picked || (every > 0 && (frame - 1) % every == 0)) frames.insert(frame);
    }
    return frames;
}

/// The clip as it looks on a frame. It plays there from the label before, so that the timelines inside it run too.
ClipPtr clipOn(Stage& stage, const std::string& className, int frame, int wait) {
    ClipPtr clip = stage.create(className);
    const ClipDefinition& definition = clip->definition();
    // Goes back until the frame before has a script, or to frame 1. If frame 10 has one and 15 is
    // wanted, play starts at 11, so no script lies between the start and the frame wanted.
    int start = frame;
    while (start > 1 && !definition.frame(start - 1).script) --start;
    clip->gotoAndPlay(start);
    // A `std::function`, because the step has to call itself for the children.
    const std::function<void(Clip&)> step = [&step](Clip& node) {
        // Copied before the clip advances, as that may change its children. Those that appear in
        // this tick are not stepped until the next.
        const std::vector<ClipPtr> children = node.children();
        if (node.advance()) node.runFrameScript();
        for (const ClipPtr& child : children) step(*child);
    };
    // From 11 to 15 with a wait of 5 makes 9 ticks.
    for (; start < frame + wait; ++start) step(*clip);
    return clip;
}

Rect paintedBounds(const Clip& clip) {
    // Large enough that nothing is left out for lying off the screen.
    constexpr Rect kEverywhere{-1e6, -1e6, 2e6, 2e6};
    Rect bounds;
    const auto items = displayList(clip, {}, kEverywhere);
    for (std::size_t i = 0; i < items.size(); ++i) {
        bounds = bounds.united(items[i].bounds);
        // A group's bounds stand for the items in it, which follow it in the list and are skipped.
        if (const auto* group = std::get_if<DisplayItem::Group>(&items[i].content)) i += group->size;
    }
    return bounds;
}

void drawClass(Harness& harness, ContactSheet& sheet, const std::string& name, const Options& options) {
    Stage& stage = harness.stage;
    std::vector<std::pair<ClipPtr, std::string>> pictures;
    // Shared by the frames of the class, so that they are cut alike and can be compared side by
    // side.
    Rect bounds;
    const auto definition = stage.library.definition(name);
    for (const int frame : framesToShow(*definition, options)) {
        const ClipPtr clip = clipOn(stage, name, frame, options.wait);
        clip->moveTo(options.at);
        clip->setScale(options.scale);
        const ClipPtr picture = stage.createContainer();
        if (!options.over.empty()) picture->addChild(stage.create(options.over));
        picture->addChild(clip);
        bounds = bounds.united(paintedBounds(*picture));

        const std::string& label = definition->frame(frame).label;
        const std::string which = definition->frames.size() == 1 ? "" : label.empty() ? std::to_string(frame) : label;
        // The first picture carries the name of the class, the rest just their label or number.
        pictures.emplace_back(picture, pictures.empty() ? name + " " + which : which);

        // On the stage for as long as the check for cut texts takes. `pictures` keeps the clip
        // alive after it is removed.
        stage.root()->addChild(picture);
        for (const std::string& words : harness.cutTexts()) stage.complain(name + ": does not fit its box: " + words);
        stage.root()->removeChildren();
    }
    // A long series starts on a row of its own; up to four pictures share a row with what came
    // before.
    if (pictures.size() > 4) sheet.newRow();
    for (const auto& [picture, caption] : pictures) {
        // With several views the frames above are still played and checked, but the sheet gets one
        // fresh clip for each view instead.
        if (options.views.size() > 1) break;
        // United with a unit square so that a clip that paints nothing still has a size to be
        // scaled by.
        sheet.add(picture, options.views.empty() ? bounds.united({0, 0, 1, 1}) : options.views[0], 1, caption);
    }
    for (std::size_t i = 0; options.views.size() > 1 && i < options.views.size(); ++i) {
        sheet.add(stage.create(name), options.views[i], 1, name);
    }
}

int run(const std::vector<std::string>& words) {
    // Listing needs --list to be the one word given; beside others it is refused as an unknown
    // option.
    const bool listing = words == std::vector<std::string>{"--list"};
    const auto options = listing ? Options{} : readOptions(words);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }

    Harness harness;
    // Declared after the harness, whose stage it refers to, so that it is destroyed first.
    std::optional<ContactSheet> sheet;
    if (!listing) sheet.emplace(harness.stage, options->folder, options->zoom);
    int faults = 0;
    int shown = 0;
    for (const std::string& name : harness.stage.library.classNames()) {
        if (!matches(options->classes, name)) continue;
        try {
            if (!drawn(*harness.stage.library.definition(name))) continue;
            ++shown;
            if (listing) std::cout << name << '\n';
            // A clip that cannot be loaded is reported and counted, and the loop goes on with the
            // next name.
            if (sheet) drawClass(harness, *sheet, name, *options);
        } catch (const AssetError& error) {
            std::cerr << error.what() << '\n';
            ++faults;
        }
    }
    if (sheet) sheet->finishPage();
    // A clip drawn over them that is not there, or a pattern that matches nothing, is a mistake to tell of too.
    if (shown == 0) std::cerr << "no clip that is drawn matches\n";
    // Complaints count as faults, among them the texts that `drawClass` found too long for their
    // boxes.
    faults += static_cast<int>(harness.stage.complaints().size());
    return faults == 0 && shown > 0 ? 0 : 1;
}

}  // namespace
}  // namespace rudi

int main(int argc, char** argv) {
    try {
        return rudi::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "gallery: " << error.what() << '\n';
        return 1;
    }
}
