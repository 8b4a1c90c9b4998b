/*
 * Checks composeBilinear against Cairo's own bilinear painting. Each case paints the same small
 * piece on two equal backdrops, once by each painter, with one matrix, clip and alpha. The two
 * results are then compared channel by channel, with a small allowance for rounding and for the
 * rim.
 */
#include "platform/Resample.h"

#include <gtest/gtest.h>

#include <numbers>

#include "platform/Cairo.h"

namespace rudi {
namespace {

Surface piece() {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 61, 37));
    const Context cr(cairo_create(surface.get()));
    cairo_arc(cr.get(), 30, 18, 16, 0, 2 * std::numbers::pi);
    cairo_set_source_rgba(cr.get(), 0.9, 0.4, 0.1, 0.8);
    // Preserving the path lets the stroke below outline the same circle.
    cairo_fill_preserve(cr.get());
    cairo_set_source_rgb(cr.get(), 0.16, 0.1, 0.18);
    cairo_set_line_width(cr.get(), 3);
    cairo_stroke(cr.get());
    // The bar touches the left, top and right edges, so sampling at the piece's rim meets opaque
    // colour as well as empty pixels.
    cairo_rectangle(cr.get(), 0, 0, 61, 5);
    cairo_set_source_rgb(cr.get(), 0.2, 0.6, 0.9);
    cairo_fill(cr.get());
    cairo_surface_flush(surface.get());
    return surface;
}

Surface backdrop() {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 120, 100));
    const Context cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 0.3, 0.5, 0.2);
    cairo_paint(cr.get());
    return surface;
}

// The view borrows the surface's memory, so the surface must outlive it. Flushing first completes
// any drawing that Cairo still has pending.
PixelView viewOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return {cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
            cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
}

/// How many pixels differ by more than `tolerance` in some channel.
int pixelsApart(cairo_surface_t* a, cairo_surface_t* b, int tolerance) {
    const PixelView one = viewOf(a);
    const PixelView other = viewOf(b);
    int count = 0;
    for (int y = 0; y < one.height; ++y) {
        for (int x = 0; x < one.width; ++x) {
            bool apart = false;
            for (int channel = 0; channel < 3; ++channel) {  // the fourth byte of the backdrop is unused
                const int at = y * one.stride + x * 4 + channel;
                apart = apart || std::abs(one.data[at] - other.data[at]) > tolerance;
            }
            count += static_cast<int>(apart);
        }
    }
    return count;
}

TEST(Resampling, TurnedAndStretchedPiecesLookAsCairoPaintsThem) {
    const Surface source = piece();
    const Rect clip{10, 8, 95, 80};
    // The cases cover turning alone, stretching alone, both together, and fading. Mirroring x and
    // turning by 180 degrees amounts to flipping y, so that piece stays upright to the pixel grid.
    const struct {
        Point scale;
        double degrees;
        double alpha;
    } cases[] = {{{1, 1}, 17, 1},    {{0.98, 1.04}, 0, 1}, {{1.3, 0.7}, -65, 1}, {{1, 1}, 0.5, 0.6},
                 {{1.3, 0.7}, 0, 1}, {{1, 1}, -65, 1},     {{-1, 1}, 180, 1},    {{0.5, 0.5}, 3, 0.3}};
    for (const auto& c : cases) {
        const Matrix placed = Matrix::of({58.3, 47.6}, c.scale, c.degrees, {30, 18});
        const Surface byCairo = backdrop();
        {
            const Context cr(cairo_create(byCairo.get()));
            // The clip is set before the transform, which keeps it in backdrop pixels instead of
            // turning with the piece.
            cairo_rectangle(cr.get(), clip.x, clip.y, clip.width, clip.height);
            cairo_clip(cr.get());
            transform(cr.get(), placed);
            cairo_set_source_surface(cr.get(), source.get(), 0, 0);
            // The filter belongs to the pattern that setting the source has just created, so it
            // has to follow that call.
            cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_BILINEAR);
            cairo_paint_with_alpha(cr.get(), c.alpha);
        }
        const Surface byUs = backdrop();
        composeBilinear(viewOf(byUs.get()), clip, viewOf(source.get()), placed, c.alpha);
        // Cairo must be told that the pixels were written without it.
        cairo_surface_mark_dirty(byUs.get());

        // Cairo leaves out the outer half of the rim's pixels, where sampling reaches past the piece's edge.
        EXPECT_LE(pixelsApart(byCairo.get(), byUs.get(), 3), 2) << c.degrees;
        // Two untouched backdrops would also agree, so this makes sure that something was drawn.
        EXPECT_GT(pixelsApart(byUs.get(), backdrop().get(), 20), 100) << "the piece is painted";
    }
}

}  // namespace
}  // namespace rudi
