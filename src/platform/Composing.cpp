/*
 * Composites cached rasters onto a cairo target, and builds tiles by compositing layers onto a
 * blank one. `bake` runs `blit` once per layer, in list order, so later layers cover earlier ones.
 * `blit` tries `blitResampled` for turned, unpadded rasters and falls back to cairo when that
 * gives false, which it does before touching a pixel.
 */
#include "platform/Composing.h"

#include <span>

#include "platform/Resample.h"

namespace rudi {
namespace {

PixelView viewOf(cairo_surface_t* surface) {
    return {cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
            cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
}

/// Paints a turned raster with our own sampler where the target is plain memory and the clip is whole
/// boxes; gives false where only cairo can.
bool blitResampled(cairo_t* cr, const Raster& raster, const Matrix& placed, double alpha) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    const cairo_format_t format = cairo_image_surface_get_format(target);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
    cairo_matrix_t user{};
    cairo_get_matrix(cr, &user);
    // With no scale or turn left in the user's matrix, adding `shift` alone carries the clip boxes
    // to pixels.
    if (user.xx != 1 || user.yy != 1 || user.xy != 0 || user.yx != 0) return false;
    const Owned<cairo_rectangle_list_t, cairo_rectangle_list_destroy> boxes(cairo_copy_clip_rectangle_list(cr));
    if (boxes->status != CAIRO_STATUS_SUCCESS) return false;

    // From the user's coordinates to the target's pixels.
    Point shift;
    cairo_surface_get_device_offset(target, &shift.x, &shift.y);
    shift = {shift.x + user.x0, shift.y + user.y0};
    // Read from the right: raster pixel to its place in `area`, through `placed`, then to the
    // target. In a bake of a tile at x = 512, `shift.x` is -512, so a box starting at 512 lands in
    // column 0.
    const Matrix toTarget =
        Matrix{.tx = shift.x, .ty = shift.y} * placed * Matrix{.tx = raster.area.x, .ty = raster.area.y};
    // Cairo's pending drawing must reach memory before the pixels are written directly, and
    // `cairo_surface_mark_dirty` tells it of the change afterwards.
    cairo_surface_flush(target);
    const PixelView into = viewOf(target);
    const PixelView from = viewOf(raster.pixels.get());
    for (const cairo_rectangle_t& box : std::span(boxes->rectangles, static_cast<std::size_t>(boxes->num_rectangles))) {
        composeBilinear(into, {box.x + shift.x, box.y + shift.y, box.width, box.height}, from, toTarget, alpha);
    }
    cairo_surface_mark_dirty(target);
    return true;
}

}  // namespace

void blit(cairo_t* cr, const Raster& raster, const Matrix& placed, double alpha, cairo_extend_t edge) {
    // Cairo is quick at pieces that are only moved or stretched, but slow at turned ones.
    const bool turned = placed.b != 0 || placed.c != 0;
    if (edge == CAIRO_EXTEND_NONE && turned && blitResampled(cr, raster, placed, alpha)) return;
    cairo_save(cr);
    transform(cr, placed);
    cairo_set_source_surface(cr, raster.opaque ? raster.opaque.get() : raster.pixels.get(), raster.area.x,
                             raster.area.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    if (edge != CAIRO_EXTEND_NONE) {
        // A padded source has no end, so the clip confines it to the raster's own area. Without
        // antialiasing, that clip leaves no half-covered pixels along the edge.
        cairo_pattern_set_extend(cairo_get_source(cr), edge);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        addRectangle(cr, raster.area);
        cairo_clip(cr);
    }
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

Raster bake(const std::vector<Layer>& layers, const Rect& tile) {
    Raster baked = blankRaster(tile);
    const Context cr(cairo_create(baked.pixels.get()));
    cairo_translate(cr.get(), -tile.x, -tile.y);
    for (const Layer& layer : layers) blit(cr.get(), layer.raster, layer.placed, layer.alpha);
    return baked;
}

Raster blankRaster(const Rect& area) {
    return {Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width),
                                               static_cast<int>(area.height))),
            area};
}

}  // namespace rudi
