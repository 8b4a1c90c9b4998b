/*
 * Searches a tree of clips depth first, from the last child to the first, carrying the tap into
 * each clip's own coordinates.
 */
#include "stage/HitTest.h"

#include "stage/ClipDefinition.h"

namespace rudi {

ClipPtr elementUnder(const ClipPtr& clip, Point position) {
    if (!clip->visible || (!clip->mouseEnabled && !clip->mouseChildren)) return nullptr;
    const Matrix matrix = clip->matrix();
    // A clip scaled to nothing has no inverse to carry the tap inwards.
    if (!matrix.invertible()) return nullptr;
    const Point local = matrix.inverse().apply(position);
    const ClipDefinition& definition = clip->definition();
    if (definition.crop && !definition.crop->contains(local)) return nullptr;

    const bool asAWhole = definition.whole || !clip->mouseChildren;
    for (auto child = clip->children().rbegin(); child != clip->children().rend(); ++child) {
        ClipPtr hit = elementUnder(*child, local);
        if (!hit) continue;
        if (!asAWhole && !hit->decoration()) return hit;
        // With a box defined, a child's hit does not count for the clip; ownBounds decides below.
        if (clip->mouseEnabled && !definition.box) return clip;
    }
    return clip->mouseEnabled && clip->ownBounds().contains(local) ? clip : nullptr;
}

}  // namespace rudi
