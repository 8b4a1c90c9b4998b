/*
 * Puts a drawing's SVG together through its sheets and measures bounds when first asked, keeping
 * them in mutable fields so that const calls can fill them.
 */
#include "stage/Drawing.h"

#include "stage/ClipLibrary.h"
#include "stage/DrawingSheets.h"

namespace rudi {

std::string Drawing::svg() const {
    try {
        if (source_.reference.empty()) return sheets_.standalone(source_.elements, "common", paint_);
        // For a/b#c this is a/b; without a # it is the whole reference.
        const std::string sheet = source_.reference.substr(0, source_.reference.find('#'));
        return sheets_.standalone(sheets_.elementsOf(source_.reference), sheet, paint_);
    } catch (const std::invalid_argument& error) {
        throw AssetError(source_.file, error.what());
    }
}

const Rect& Drawing::bounds() const {
    if (!bounds_) measure(svg());
    return *bounds_;
}

void Drawing::measure(const std::string& elements) const {
    try {
        bounds_ = sheets_.measurer_.measure(elements);
    } catch (const std::runtime_error& error) {
        throw AssetError(source_.file, source_.reference + " " + error.what());
    }
}

const Rect& Scenery::bounds() const {
    if (!bounds_) {
        Rect all;
        // Measures any piece whose drawing has no bounds yet, so the first call may be slow.
        for (const Piece& piece : pieces_) all = all.united(piece.bounds());
        bounds_ = all;
    }
    return *bounds_;
}

}  // namespace rudi
