#pragma once

#include <utility>

#include "stage/Clip.h"

namespace rudi::combat {

/// Puts a clip on top of a parent.
inline ClipPtr place(const ClipPtr& parent, ClipPtr clip, Point at = {}, double scale = 1) {
    clip->moveTo(at);
    clip->setScale(scale);
    parent->addChild(clip);
    return clip;
}

/// Keeps a clip on top of a parent for as long as this lives.
class Shown {
public:
    Shown(const ClipPtr& parent, ClipPtr clip, Point at = {}, double scale = 1)
        : clip_(place(parent, std::move(clip), at, scale)) {}
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;
    ~Shown() { clip_->removeFromParent(); }

    const ClipPtr& clip() const { return clip_; }
    Clip* operator->() const { return clip_.get(); }

private:
    ClipPtr clip_;
};

inline Point shifted(Point point, double right, double down) {
    return {point.x + right, point.y + down};
}

}  // namespace rudi::combat
