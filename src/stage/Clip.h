#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Handle.h"
#include "stage/Text.h"

namespace rudi {

class Clip;
class Stage;
struct ClipDefinition;
struct Placement;
using ClipPtr = std::shared_ptr<Clip>;

enum class Pointer { press, release, over, click };

struct PointerEvent {
    ClipPtr target;    ///< the topmost element under the pointer
    std::string name;  ///< its instance name
    Point position;    ///< on the stage
};
using PointerListener = std::function<void(const PointerEvent&)>;

enum class Property { x, y, scaleX, scaleY, rotation, alpha, width, height };

/// A node of the display tree, with a timeline of its own. `Stage` makes them.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    Clip(Stage& stage, std::shared_ptr<const ClipDefinition> definition);
    Clip(const Clip&) = delete;
    ~Clip();

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  ///< degrees, clockwise
    double alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;   ///< false: deaf itself, though its children's taps still bubble through it
    bool mouseChildren = true;  ///< false: takes its children's taps as its own

    void moveTo(double newX, double newY) { x = newX, y = newY; }
    void moveTo(Point p) { moveTo(p.x, p.y); }
    Point position() const { return {x, y}; }
    void setScale(double scale) { scaleX = scaleY = scale; }
    /// False makes the clip and all in it deaf, so that taps reach what lies below.
    void setClickable(bool clickable) { mouseEnabled = mouseChildren = clickable; }
    void set(Property property, double value);

    /// The library class it was made from; empty for plain containers and inline parts.
    const std::string& className() const;

    // The tree

    /// Puts `child` on top, taking it from its former parent.
    void addChild(ClipPtr child);
    /// Does nothing if `child` is not a child.
    void removeChild(const ClipPtr& child);
    void removeChildren();
    void removeFromParent();
    Clip* parent() const { return parent_; }
    const std::vector<ClipPtr>& children() const { return children_; }
    /// The child of that instance name, or null. Looks through unnamed groups; "a.b" is child b of child a.
    ClipPtr find(std::string_view path) const;
    /// As `find`, for a child that the art must have: a missing one is complained of and an empty clip stands in.
    ClipPtr child(std::string_view path) const;
    /// Visible, with all its ancestors, and on the stage.
    bool shown() const;

    // The timeline; frames count from 1

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }
    /// A jump changes the frame at once and runs its script. An unknown label is complained of and changes nothing.
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    /// The label on the very frame shown; empty if it has none.
    const std::string& currentLabel() const;
    bool hasLabel(std::string_view label) const;

    // Text fields

    void setText(std::string words);
    const std::string& text() const;
    /// Makes the clip a text field if it is none.
    TextFormat& textFormat();

    // Measures; visibility plays no part

    /// From the clip's own coordinates to its parent's, and to the stage's.
    Matrix matrix() const;
    Matrix stageMatrix() const;
    Rect ownBounds() const;  ///< without its children
    Rect localBounds() const { return boundsUnder({}); }
    Rect stageBounds() const { return boundsUnder(stageMatrix()); }
    Rect boundsUnder(const Matrix& matrix) const;
    double width() const { return boundsUnder(matrix()).width; }
    double height() const { return boundsUnder(matrix()).height; }
    void setWidth(double width);
    void setHeight(double height);
    bool touches(const Clip& other) const { return stageBounds().overlaps(other.stageBounds()); }

    // Pointer events, on the clip or bubbling up from inside it

    Handle on(Pointer kind, PointerListener listener = {});
    Handle onClick(PointerListener listener = {}) { return on(Pointer::click, std::move(listener)); }

    // For the stage and the renderer

    const ClipDefinition& definition() const { return *definition_; }
    const std::optional<Text>& textField() const { return text_; }
    /// An unnamed part of its parent's artwork, whose taps are the parent's.
    bool decoration() const { return placement_ != nullptr && name.empty(); }
    /// Moves a playing clip one frame on, without running the script; says whether it moved.
    bool advance();
    void runFrameScript();
    void deliver(Pointer kind, const PointerEvent& event, std::size_t listenersBefore);

private:
    friend class Stage;
    struct Listener;

    void jump(int frame, bool playOn);
    void jump(std::string_view label, bool playOn);
    void showFrame(int frame);
    void restage(int frameBefore);
    ClipPtr instantiate(const Placement& placement);

    Stage& stage_;
    std::shared_ptr<const ClipDefinition> definition_;
    const Placement* placement_ = nullptr;  ///< where the parent's timeline put it, if it did
    std::vector<std::size_t> trackHints_;   ///< for the look-ups of its placement's tracks
    Clip* parent_ = nullptr;
    std::weak_ptr<Clip> leader_;  ///< the sibling whose motion it follows
    std::vector<ClipPtr> children_;
    std::vector<std::weak_ptr<Listener>> listeners_;
    std::optional<Text> text_;
    int frame_ = 0;
    bool playing_ = true;
};

}  // namespace rudi
