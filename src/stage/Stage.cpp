/*
 * Creates clips, moves them on tick by tick and turns pointer positions into events that climb the
 * display tree. Clips with several frames are listed on creation and advanced by the tick, which
 * then hands over to the clock for watchers, tweens and timers. The stage refers to those clips,
 * and to the hovered and pressed ones, through weak pointers, so it does not keep them alive
 * between ticks.
 */
#include "stage/Stage.h"

#include <algorithm>

#include "stage/ClipDefinition.h"
#include "stage/ClipLibrary.h"
#include "stage/Clock.h"
#include "stage/Debug.h"
#include "stage/HitTest.h"

namespace rudi {

// Making the root reads blank_ and goes through create(), which can touch timelines_, so root_ has
// to stay the last member declared.
Stage::Stage(ClipLibrary& library, Random& random, Mixer& mixer, Storage& storage)
    : library(library),
      random(random),
      mixer(mixer),
      storage(storage),
      clock_(std::make_unique<Clock>()),
      blank_(std::make_shared<ClipDefinition>()),
      root_(createContainer()) {}

// Defined here because the header only declares Clock, and unique_ptr needs the whole type to
// destroy it.
Stage::~Stage() = default;

ClipPtr Stage::create(std::string_view className) {
    if (auto definition = library.definition(className)) return create(std::move(definition));
    complain("there is no clip " + std::string(className));
    return createContainer();
}

ClipPtr Stage::create(std::shared_ptr<const ClipDefinition> definition) {
    auto clip = std::make_shared<Clip>(*this, std::move(definition));
    // A clip of a single frame has nothing to advance and stays off the list.
    if (clip->totalFrames() > 1) timelines_.push_back(clip);
    clip->gotoAndPlay(1);
    return clip;
}

ClipPtr Stage::createContainer() {
    return create(blank_);
}

ClipPtr Stage::createText(std::string words, const TextFormat& format) {
    ClipPtr clip = createContainer();
    clip->textFormat() = format;
    clip->setText(std::move(words));
    return clip;
}

Handle Stage::everyFrame(Callback callback) {
    return clock_->watch(nullptr, std::move(callback));
}

Handle Stage::when(std::function<bool()> condition, Callback callback) {
    return clock_->watch(std::move(condition), std::move(callback));
}

// The condition owns the clip and a copy of the label, so both last as long as the watcher keeps
// it.
Handle Stage::label(ClipPtr clip, std::string_view label, Callback callback) {
    return when([clip = std::move(clip), cue = std::string(label)] { return clip->currentLabel() == cue; },
                std::move(callback));
}

Handle Stage::tween(ClipPtr clip, Property property, Ease ease, double from, double to, double seconds,
                    Callback finished) {
    return clock_->tween(std::move(clip), property, ease, from, to, seconds, std::move(finished));
}

Handle Stage::after(double seconds, Callback callback) {
    return clock_->after(seconds, std::move(callback));
}

void Stage::tick() {
    std::erase_if(timelines_, [](const auto& kept) { return kept.expired(); });
    // A frame may bring new clips; they show their first frame in this tick.
    for (std::size_t i = 0, count = timelines_.size(); i < count; ++i) {
        ClipPtr clip = timelines_[i].lock();
        if (clip && clip->advance()) advanced_.push_back(std::move(clip));
    }
    // Scripts run after the whole advance, so each sees the other clips already on their new
    // frames. The strong pointers in advanced_ keep a clip alive even if an earlier script drops
    // it.
    for (const ClipPtr& clip : advanced_) clip->runFrameScript();
    advanced_.clear();
    clock_->tick();
}

std::uint64_t Stage::ticks() const {
    return clock_->now();
}

std::size_t Stage::pending() const {
    return clock_->pending();
}

void Stage::pointerDown(Point position) {
    // A finger comes from nowhere, so a press is always a roll-over too.
    const ClipPtr target = elementAt(position);
    hovered_ = pressed_ = target;
    send(Pointer::over, target, position);
    send(Pointer::press, target, position);
}

void Stage::pointerMove(Point position) {
    const ClipPtr target = elementAt(position);
    // The new target is stored before the event goes out. A hovered clip that has since died locks
    // to null and so counts as a change.
    if (std::exchange(hovered_, target).lock() != target) send(Pointer::over, target, position);
}

void Stage::pointerUp(Point position) {
    const ClipPtr target = elementAt(position);
    // Taking the pressed clip out allows one click at most per press. Without a press, or if that
    // clip has died, this is null and matches no target, since elementAt falls back to the root.
    const ClipPtr pressed = std::exchange(pressed_, {}).lock();
    send(Pointer::release, target, position);
    if (target == pressed) send(Pointer::click, target, position);
}

ClipPtr Stage::elementAt(Point position) const {
    ClipPtr hit = elementUnder(root_, position);
    return hit ? hit : root_;
}

void Stage::send(Pointer kind, const ClipPtr& target, Point position) {
    std::vector<ClipPtr> path;
    // The whole path, target first and root last, is held before the first delivery, so a listener
    // that moves or removes clips does not change who hears this event. The listener count is
    // likewise read once for the whole path.
    for (Clip* clip = target.get(); clip != nullptr; clip = clip->parent()) path.push_back(clip->shared_from_this());
    const PointerEvent event{target, target->name, position};
    const std::size_t listenersBefore = listenersMade_;
    for (const ClipPtr& clip : path) clip->deliver(kind, event, listenersBefore);
}

void Stage::complain(const std::string& complaint) {
    // The same words are reported once, even if the fault recurs in every tick.
    if (std::find(complaints_.begin(), complaints_.end(), complaint) != complaints_.end()) return;
    complaints_.push_back(complaint);
    debugLine(complaint);
}

}  // namespace rudi
