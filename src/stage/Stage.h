#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Clip.h"
#include "stage/Devices.h"
#include "stage/Easing.h"
#include "stage/Handle.h"
#include "stage/Random.h"
#include "stage/Sequence.h"

namespace rudi {

class ClipLibrary;
class Clock;

constexpr int kTicksPerSecond = 30;

/// The display tree, the clock that moves it and the devices that the game may use.
class Stage {
public:
    Stage(ClipLibrary& library, Random& random, Mixer& mixer, Storage& storage);
    ~Stage();

    ClipLibrary& library;
    Random& random;
    Mixer& mixer;
    Storage& storage;
    /// The window's canvas, or nothing where nobody paints.
    Foresight* foresight = nullptr;

    /// Hears every pointer event, also one that hits nothing.
    const ClipPtr& root() const { return root_; }

    /// Held for the game's set-up; nothing is drawn in depth.
    struct Perspective {
        double fieldOfView = 0;
        Point projectionCenter;
    } perspective;

    // Making clips

    /// A new clip of a library class, playing from frame 1. An unknown class is complained of and gives an empty clip.
    ClipPtr create(std::string_view className);
    ClipPtr create(std::shared_ptr<const ClipDefinition> definition);
    ClipPtr createContainer();
    ClipPtr createText(std::string words, const TextFormat& format);

    /// Tells the foresight, if there is one, that `clip`, placed as it stands, is shown soon.
    void foresee(const Clip& clip) const {
        if (foresight != nullptr) foresight->foresee(clip);
    }

    // Time. Each handle can be given a callback, or be awaited by a sequence.

    /// Calls back in every tick from the next on, in the order added.
    Handle everyFrame(Callback callback = {});
    /// A watcher that fires once, in the first tick from the next on in which `condition` holds.
    Handle when(std::function<bool()> condition, Callback callback = {});
    /// As `when`, for a clip showing a label.
    Handle label(ClipPtr clip, std::string_view label, Callback callback = {});
    /// Sets the property to `from` at once and moves it to `to`. Stops any tween that still moves that property.
    Handle tween(ClipPtr clip, Property property, Ease ease, double from, double to, double seconds,
                 Callback finished = {});
    /// A one-shot timer.
    Handle after(double seconds, Callback callback = {});

    /// Advances the playing clips, runs their frame scripts, then the watchers, the tweens and the timers.
    void tick();
    std::uint64_t ticks() const;
    /// How many watchers, tweens and timers are running.
    std::size_t pending() const;

    // The pointer, in stage coordinates, between ticks

    void pointerDown(Point position);
    void pointerMove(Point position);
    void pointerUp(Point position);
    /// The element that a tap there would go to; the root if there is none.
    ClipPtr elementAt(Point position) const;

    // Faults of the art: a missing class, child or label. Each gets one debug line, and the game goes on.

    void complain(const std::string& complaint);
    const std::vector<std::string>& complaints() const { return complaints_; }

private:
    friend class Clip;

    void send(Pointer kind, const ClipPtr& target, Point position);

    std::unique_ptr<Clock> clock_;
    std::shared_ptr<const ClipDefinition> blank_;
    std::weak_ptr<Clip> hovered_;
    std::weak_ptr<Clip> pressed_;
    std::vector<std::weak_ptr<Clip>> timelines_;
    std::vector<ClipPtr> advanced_;
    std::vector<std::string> complaints_;
    std::size_t listenersMade_ = 0;
    ClipPtr root_;
};

}  // namespace rudi
