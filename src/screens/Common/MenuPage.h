#pragma once

#include <string>
#include <string_view>

#include "records/GeneralClasses/Vocabulary.h"
#include "stage/Clip.h"
#include "stage/Sequence.h"
#include "stage/SoundChannel.h"

namespace rudi {

/// A page or popup of a menu. It lies on top of its parent for as long as the object lives, so the sequence that runs
/// a page holds it as a local and leaves nothing behind when it ends or is dropped.
class MenuPage {
public:
    MenuPage(Stage& stage, const ClipPtr& parent, std::string_view className);
    MenuPage(const MenuPage&) = delete;
    ~MenuPage() { clip->removeFromParent(); }

    Stage& stage;
    const ClipPtr clip;

    ClipPtr child(std::string_view path) const { return clip->child(path); }
    void show(std::string_view path, bool visible) const { child(path)->visible = visible; }
    /// Makes a button deaf and faint, or brings it back.
    void enable(std::string_view path, bool enabled) const;
    void write(std::string_view path, std::string words) const;
    void write(std::string_view path, double number) const;
    /// Fills the fields `boneCount` to `essenceCount` of the child at `path`.
    void write(std::string_view path, const Materials& counts) const;
    /// Puts a card on top of the page, and gives it back.
    ClipPtr place(ClipPtr card, Point position) const;

    /// Await it for the next tap anywhere on the page; `tap` then tells what was hit.
    const Handle& nextTap() const { return taps_; }
    const PointerEvent& tap() const { return tap_; }
    bool tapped(std::string_view name) const { return tap_.name == name; }

private:
    PointerEvent tap_;
    Handle taps_;
};

/// Keeps all taps from what lies below a popup.
class ClickShield : private MenuPage {
public:
    static constexpr double kClear = 0;
    static constexpr double kDimmed = 0.15;

    ClickShield(Stage& stage, const ClipPtr& parent, double alpha) : MenuPage(stage, parent, "BLACK") {
        clip->alpha = alpha;
    }
};

/// The sound of a menu's buttons.
class ClickSound {
public:
    explicit ClickSound(Mixer& mixer) : channel_(mixer, 0.5) {}

    void play() { channel_.play("SFX/ButtonClickRev.mp3"); }

private:
    SoundChannel channel_;
};

}  // namespace rudi
