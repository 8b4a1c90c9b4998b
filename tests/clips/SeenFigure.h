#pragma once

#include "stage/Clip.h"
#include "stage/ClipDefinition.h"

namespace rudi {

/// What is seen of a clip: its parts that are shown, in the coordinates of `matrix`.
inline Rect seenBounds(const Clip& clip, const Matrix& matrix) {
    if (!clip.visible || clip.alpha < 0.05) return {};
    Rect bounds = matrix.apply(clip.ownBounds());
    for (const ClipPtr& child : clip.children()) {
        const Rect part = seenBounds(*child, matrix * child->matrix());
        if (part.empty()) continue;
        bounds = bounds.empty() ? part : bounds.united(part);
    }
    return bounds;
}

/// The glow about a caster and the streak behind a blow are light, not body.
inline bool isLight(const Clip& figure, std::size_t child) {
    const std::vector<Placement>& placements = figure.definition().placements;
    if (child >= placements.size()) return false;
    const std::string& follows = placements[child].follows;
    return follows.starts_with("aura") || follows.starts_with("swoosh");
}

/// What is seen of a figure but the flat things on the ground about its feet, such as its soft shadow, which may run
/// out of the picture; and, if asked, but its light.
inline Rect seenFigure(const Clip& figure, bool withLight = true) {
    Rect bounds;
    for (std::size_t i = 0; i < figure.children().size(); ++i) {
        const ClipPtr& child = figure.children()[i];
        if (!withLight && isLight(figure, i)) continue;
        const Rect own = seenBounds(*child, child->matrix());
        if (own.empty() || (own.y > -30 && own.bottom() > -2)) continue;
        const Rect part = seenBounds(*child, figure.matrix() * child->matrix());
        bounds = bounds.empty() ? part : bounds.united(part);
    }
    return bounds;
}

}  // namespace rudi
