/*
 * Keeps a tree of display nodes in step with their timelines, measures them and hands them pointer
 * events. A change of frame goes through `showFrame`: `advance` moves on by one and leaves the
 * script to a separate `runFrameScript`, while a jump does both at once. `showFrame` has `restage`
 * make and drop children where the cast changes, then writes the tracks' values into them. The
 * parent's list owns the children, while `parent_` and `placement_` are bare pointers that must be
 * cleared when a child leaves.
 */
#include "stage/Clip.h"

#include <algorithm>
#include <cmath>

#include "stage/ClipDefinition.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

// Direct children come first, so a name close by wins over the same name deeper down. Only unnamed
// placed groups are searched further; what lies inside a named child takes a dotted path to reach.
ClipPtr findNamed(const Clip& clip, std::string_view name) {
    for (const ClipPtr& child : clip.children()) {
        if (child->name == name) return child;
    }
    for (const ClipPtr& child : clip.children()) {
        if (!child->decoration() || child->children().empty()) continue;
        if (ClipPtr found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

std::string describe(const Clip& clip) {
    if (!clip.className().empty()) return clip.className();
    return (clip.parent() ? describe(*clip.parent()) + "." : "") + (clip.name.empty() ? "?" : clip.name);
}

}  // namespace

// The clip keeps a weak pointer and the `Handle` the strong one, so letting go of the handle ends
// the listening. `number` counts listeners across the whole stage, in the order they were made.
struct Clip::Listener : Subscription {
    Pointer kind = Pointer::click;
    PointerListener listener;
    std::size_t number = 0;
};

Clip::Clip(Stage& stage, std::shared_ptr<const ClipDefinition> definition)
    : stage_(stage), definition_(std::move(definition)), text_(definition_->text) {}

// A child held elsewhere may outlive this clip, and its bare pointers lead here and into this
// clip's definition.
Clip::~Clip() {
    removeChildren();
}

void Clip::set(Property property, double value) {
    switch (property) {
        case Property::x:
            x = value;
            break;
        case Property::y:
            y = value;
            break;
        case Property::scaleX:
            scaleX = value;
            break;
        case Property::scaleY:
            scaleY = value;
            break;
        case Property::rotation:
            rotation = value;
            break;
        case Property::alpha:
            alpha = value;
            break;
        case Property::width:
            setWidth(value);
            break;
        case Property::height:
            setHeight(value);
            break;
    }
}

const std::string& Clip::className() const {
    return definition_->className;
}

void Clip::addChild(ClipPtr child) {
    child->removeFromParent();
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void Clip::removeChild(const ClipPtr& child) {
    if (!child || child->parent_ != this) return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): `child` may be the very element erased
    const ClipPtr leaving = child;
    leaving->parent_ = nullptr;
    leaving->placement_ = nullptr;
    leaving->leader_.reset();
    std::erase(children_, leaving);
}

void Clip::removeChildren() {
    for (const ClipPtr& child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        child->placement_ = nullptr;
    }
}

void Clip::removeFromParent() {
    if (parent_) parent_->removeChild(shared_from_this());
}

ClipPtr Clip::find(std::string_view path) const {
    const auto dot = path.find('.');
    ClipPtr found = findNamed(*this, path.substr(0, dot));
    return found && dot != std::string_view::npos ? found->find(path.substr(dot + 1)) : found;
}

ClipPtr Clip::child(std::string_view path) const {
    if (ClipPtr found = find(path)) return found;
    stage_.complain(describe(*this) + " has no child " + std::string(path));
    return stage_.createContainer();
}

bool Clip::shown() const {
    return visible && (parent_ ? parent_->shown() : this == stage_.root().get());
}

void Clip::gotoAndPlay(std::string_view label) {
    jump(label, true);
}

void Clip::gotoAndStop(std::string_view label) {
    jump(label, false);
}

void Clip::gotoAndPlay(int frame) {
    jump(frame, true);
}

void Clip::gotoAndStop(int frame) {
    jump(frame, false);
}

int Clip::totalFrames() const {
    return static_cast<int>(definition_->frames.size());
}

const std::string& Clip::currentLabel() const {
    return definition_->frame(frame_).label;
}

bool Clip::hasLabel(std::string_view label) const {
    return definition_->labels.contains(label);
}

bool Clip::advance() {
    if (!playing_) return false;
    // Wraps round: of 10 frames, 3 leads to 4, and 10 leads to 10 % 10 + 1 = 1. A clip still at
    // frame 0 comes to 1.
    showFrame(frame_ % totalFrames() + 1);
    return true;
}

void Clip::runFrameScript() {
    const auto& script = definition_->frame(frame_).script;
    if (!script) return;
    // This placement lies in the script and not among the definition's own, so `restage` treats
    // the new child like one added by the program.
    if (script->add) children_.push_back(instantiate(*script->add));
    if (script->play) playing_ = *script->play;
    if (script->jumpTo != 0) jump(script->jumpTo, playing_);
}

void Clip::jump(std::string_view label, bool playOn) {
    const auto found = definition_->labels.find(label);
    if (found == definition_->labels.end()) {
        stage_.complain(describe(*this) + " has no label " + std::string(label));
        return;
    }
    jump(found->second, playOn);
}

void Clip::jump(int frame, bool playOn) {
    // Set before the script runs, since the script may override it with a play or stop of its own.
    playing_ = playOn;
    showFrame(std::clamp(frame, 1, totalFrames()));
    runFrameScript();
}

void Clip::showFrame(int frame) {
    const int before = std::exchange(frame_, frame);
    // Frame 0 means that nothing has been staged yet. Equal cast numbers mean that the same
    // placements are present, so only the tracks need applying.
    if (before == 0 || definition_->frame(before).cast != definition_->frame(frame).cast) restage(before);
    for (const ClipPtr& child : children_) {
        if (!child->placement_) continue;
        const std::vector<Track>& tracks = child->placement_->tracks;
        child->trackHints_.resize(tracks.size());
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            // Keys count from the placement's delay: with a delay of 12, frame 15 reads the track
            // at 3. What the program sets on a tracked property lasts only until the next frame is
            // shown.
            child->set(tracks[i].property, tracks[i].valueAt(frame - child->placement_->delay, child->trackHints_[i]));
        }
    }
}

// Rebuilds the list in the order of the placements, bottom to top. A child present on both frames
// stays the same clip with its state, one that returns after an absence is made anew, and children
// from outside the placements end on top.
void Clip::restage(int frameBefore) {
    std::vector<ClipPtr> others = std::exchange(children_, {});
    for (const Placement& placement : definition_->placements) {
        const bool wanted = placement.existsOn(frame_);
        if (frameBefore == 0 || !placement.existsOn(frameBefore)) {
            if (wanted) children_.push_back(instantiate(placement));
            continue;
        }
        const auto placed = std::find_if(others.begin(), others.end(), [&placement](const ClipPtr& child) {
            return child->placement_ == &placement;
        });
        if (placed == others.end()) continue;  // the program has taken it away
        if (wanted) {
            children_.push_back(*placed);
        } else {
            (*placed)->parent_ = nullptr;
            (*placed)->placement_ = nullptr;
        }
        others.erase(placed);
    }
    children_.insert(children_.end(), others.begin(), others.end());

    // Leaders are looked up once the list is complete, as a part may follow one placed after it.
    for (const ClipPtr& child : children_) {
        if (child->placement_ && !child->placement_->follows.empty()) child->leader_ = find(child->placement_->follows);
    }
}

ClipPtr Clip::instantiate(const Placement& placement) {
    ClipPtr clip = stage_.create(placement.definition);
    clip->parent_ = this;
    clip->placement_ = &placement;
    clip->name = placement.name;
    clip->moveTo(placement.at);
    clip->scaleX = placement.scale.x;
    clip->scaleY = placement.scale.y;
    clip->rotation = placement.rotation;
    clip->alpha = placement.alpha;
    clip->visible = placement.visible;
    clip->setClickable(!placement.deaf);
    // The jump comes before the paths below are looked up, since it can change which children
    // exist.
    if (placement.startFrame != 0) clip->jump(placement.startFrame, placement.startsPlaying);
    for (const auto& [path, label] : placement.show) clip->child(path)->gotoAndStop(label);
    for (const std::string& path : placement.hide) clip->child(path)->visible = false;
    return clip;
}

void Clip::setText(std::string words) {
    textFormat();
    text_->words = std::move(words);
}

const std::string& Clip::text() const {
    static const std::string kNone;
    return text_ ? text_->words : kNone;
}

TextFormat& Clip::textFormat() {
    if (!text_) text_.emplace();
    return text_->format;
}

Matrix Clip::matrix() const {
    Matrix own = Matrix::of({x, y}, {scaleX, scaleY}, rotation, placement_ ? placement_->pivot : Point{});
    if (!placement_) return own;
    // The copy's transform goes outside the part's own: a part at x 10, in a copy at x 100
    // mirrored left to right, lands at 90.
    if (placement_->copy) own = *placement_->copy * own;
    const ClipPtr leader = leader_.lock();
    return leader ? leader->matrix() * own : own;
}

Matrix Clip::stageMatrix() const {
    return parent_ ? parent_->stageMatrix() * matrix() : matrix();
}

Rect Clip::ownBounds() const {
    if (definition_->box) return *definition_->box;
    if (text_) return {0, 0, text_->format.width, text_->format.boxHeight()};
    if (definition_->drawing) return definition_->drawing->bounds();
    return definition_->scenery ? definition_->scenery->bounds() : Rect{};
}

// A fixed box settles the size alone: children and crop are then left out of account.
Rect Clip::boundsUnder(const Matrix& matrix) const {
    Rect bounds = matrix.apply(ownBounds());
    if (definition_->box) return bounds;
    for (const ClipPtr& child : children_) bounds = bounds.united(child->boundsUnder(matrix * child->matrix()));
    return definition_->crop ? bounds.intersected(matrix.apply(*definition_->crop)) : bounds;
}

// The scale is worked out from the unscaled width: a clip 200 wide, asked to be 50, gets 0.25. One
// without width keeps its scale, as there is nothing to divide by, and a negative request counts
// as 0.
void Clip::setWidth(double width) {
    const double natural = localBounds().width;
    if (natural > 0) scaleX = std::max(width, 0.0) / natural;
}

void Clip::setHeight(double height) {
    const double natural = localBounds().height;
    if (natural > 0) scaleY = std::max(height, 0.0) / natural;
}

Handle Clip::on(Pointer kind, PointerListener listener) {
    std::erase_if(listeners_, [](const auto& kept) { return kept.expired(); });
    auto added = std::make_shared<Listener>();
    added->kind = kind;
    added->listener = std::move(listener);
    added->number = stage_.listenersMade_++;
    listeners_.push_back(added);
    return Handle(std::move(added));
}

void Clip::deliver(Pointer kind, const PointerEvent& event, std::size_t listenersBefore) {
    // Works on a copy, because a listener may add others to the list while it runs. Those don't
    // hear the event under way: with `listenersBefore` at 5, numbers 0 to 4 are called and 5 is
    // not.
    for (const auto& kept : std::vector(listeners_)) {
        // Holding the entry keeps the listener alive even if it gives up its own handle while
        // running.
        const auto entry = kept.lock();
        if (!entry || !entry->live || entry->kind != kind || entry->number >= listenersBefore) continue;
        if (entry->listener) entry->listener(event);
        entry->fire();
    }
}

}  // namespace rudi
