#pragma once

#include <sstream>

#include "platform/Svg.h"
#include "stage/Clip.h"
#include "stage/ClipDefinition.h"

namespace rudi {

/// What a clip draws itself, in the coordinates of `matrix`. A drawing that is turned is measured as turned, since the
/// upright box round its turned box reaches well beyond it.
inline Rect ownSeenBounds(const Clip& clip, const Matrix& matrix) {
    const ClipDefinition& definition = clip.definition();
    if (!definition.drawing || definition.box || (matrix.b == 0 && matrix.c == 0))
        return matrix.apply(clip.ownBounds());
    std::ostringstream turned;
    turned.precision(10);
    turned << "<g transform='matrix(" << matrix.a << ' ' << matrix.b << ' ' << matrix.c << ' ' << matrix.d << ' '
           << matrix.tx << ' ' << matrix.ty << ")'>" << definition.drawing->svg() << "</g>";
    static const SvgMeasurer measurer;
    return measurer.measure(std::move(turned).str());
}

/// How the parts are measured: quickly as the upright boxes round them, which may reach beyond what is drawn, or as
/// drawn.
enum class Measure { boxes, drawn };

/// What is seen of a clip: its parts that are shown, in the coordinates of `matrix`.
inline Rect seenBounds(const Clip& clip, const Matrix& matrix, Measure measure = Measure::boxes) {
    if (!clip.visible || clip.alpha < 0.05) return {};
    Rect bounds = measure == Measure::drawn ? ownSeenBounds(clip, matrix) : matrix.apply(clip.ownBounds());
    for (const ClipPtr& child : clip.children()) {
        const Rect part = seenBounds(*child, matrix * child->matrix(), measure);
        if (part.empty()) continue;
        bounds = bounds.empty() ? part : bounds.united(part);
    }
    return bounds;
}

/// The glow about a caster, the streak behind a blow and the blood that a blow sheds are not body.
inline bool isLight(const Clip& figure, std::size_t child) {
    if (figure.children()[child]->name == "blood") return true;
    const std::vector<Placement>& placements = figure.definition().placements;
    if (child >= placements.size()) return false;
    const std::string& follows = placements[child].follows;
    return follows.starts_with("aura") || follows.starts_with("swoosh");
}

/// What is seen of a figure but the flat things on the ground about its feet, such as its soft shadow, which may run
/// out of the picture; and, if asked, but its light.
inline Rect seenFigure(const Clip& figure, bool withLight = true, Measure measure = Measure::boxes) {
    Rect bounds;
    for (std::size_t i = 0; i < figure.children().size(); ++i) {
        const ClipPtr& child = figure.children()[i];
        if (!withLight && isLight(figure, i)) continue;
        const Rect own = seenBounds(*child, child->matrix());
        if (own.empty() || (own.y > -30 && own.bottom() > -2)) continue;
        const Rect part = seenBounds(*child, figure.matrix() * child->matrix(), measure);
        bounds = bounds.empty() ? part : bounds.united(part);
    }
    return bounds;
}

}  // namespace rudi
