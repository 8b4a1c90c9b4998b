#pragma once

#include <memory>

#include "stage/Text.h"

using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier): the name is cairo's

namespace rudi {

/// Lays text out and paints it. Lines break at the same places at every size of window.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    /// Whether all of the text lies inside its box.
    bool fits(const Text& text);
    /// The size its letters are set at: less than the format's for a text that shrinks to fit.
    double letterSize(const Text& text) { return set(text); }
    void paint(cairo_t* cr, const Text& text);

private:
    struct Pango;

    /// Lays the text out, shrinking it if it may be, and gives the size of its letters.
    double set(const Text& text);
    bool fitsAt(const TextFormat& format, double size) const;

    std::unique_ptr<Pango> pango_;
};

}  // namespace rudi
