/*
 * Breaks text into lines with Pango and paints them with cairo as outlined, filled paths. `set`
 * loads the text into one shared layout and finds the letter size, shrinking where the format
 * allows; `fitsAt` and `paint` then read the lines from that layout, so they depend on `set`
 * having run for the same text. Widths are measured at the setting size and scaled to the size
 * wanted.
 */
#include "platform/Typesetter.h"

#include <pango/pangocairo.h>

#include "platform/Cairo.h"

namespace rudi {
namespace {

constexpr double kSmallestSize = 10;
constexpr double kBaseline = 0.93;  // of the size, below the top of a line
// Everything is set in one size of font and scaled, so that each face is loaded once.
constexpr double kSettingSize = 64;

double shareOfSpace(Align align) {
    return align == Align::start ? 0 : align == Align::centre ? 0.5 : 1;
}

double widthOf(PangoLayoutLine* line, double size) {
    PangoRectangle logical{};
    pango_layout_line_get_extents(line, nullptr, &logical);
    return pango_units_to_double(logical.width) * size / kSettingSize;
}

}  // namespace

struct Typesetter::Pango {
    Owned<PangoContext, g_object_unref> context{pango_font_map_create_context(pango_cairo_font_map_get_default())};
    Owned<PangoLayout, g_object_unref> layout{pango_layout_new(context.get())};
};

Typesetter::Typesetter() : pango_(std::make_unique<Pango>()) {
    // Hinting and rounding would shift glyphs by amounts that depend on the size, and widths
    // measured at one size would not scale to another.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_->context.get(), options.get());
    pango_context_set_round_glyph_positions(pango_->context.get(), FALSE);

    // Vollkorn's own figures dip below the line, which makes statistics hard to read.
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("lnum"));
    pango_layout_set_attributes(pango_->layout.get(), attributes.get());
}

Typesetter::~Typesetter() = default;

bool Typesetter::fits(const Text& text) {
    // `set` runs before `fitsAt` is entered, so the layout already holds this text.
    return fitsAt(text.format, set(text));
}

void Typesetter::paint(cairo_t* cr, const Text& text) {
    const TextFormat& format = text.format;
    const double size = set(text);
    const int lines = pango_layout_get_line_count(pango_->layout.get());
    const double lineHeight = size * TextFormat::kLineSpacing;
    // A box without a height of its own centres its lines, whatever `valign` says.
    const double top =
        (format.boxHeight() - lines * lineHeight) * (format.height > 0 ? shareOfSpace(format.valign) : 0.5);
    for (int i = 0; i < lines; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(pango_->layout.get(), i);
        cairo_save(cr);
        // The position is in box units, so it is set before scaling. Restoring brings back the
        // scale but keeps the path, which gathers all the lines.
        cairo_move_to(cr, (format.width - widthOf(line, size)) * shareOfSpace(format.align),
                      top + i * lineHeight + size * kBaseline);
        cairo_scale(cr, size / kSettingSize, size / kSettingSize);
        pango_cairo_layout_line_path(cr, line);
        cairo_restore(cr);
    }
    if (format.outline > 0) {
        setColor(cr, kInk);
        // Half of the stroke falls inside the letters, where the fill covers it, hence the doubled
        // width.
        cairo_set_line_width(cr, 2 * format.outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, format.color);
    cairo_fill(cr);
}

double Typesetter::set(const Text& text) {
    const TextFormat& format = text.format;
    PangoLayout* layout = pango_->layout.get();
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), format.font == Font::heading ? "Vollkorn" : "Cabin");
    pango_font_description_set_weight(font.get(), format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.get(), format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(font.get(), kSettingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
    pango_layout_set_text(layout, text.words.c_str(), -1);

    // A size of 12 is tried as 12, 11.5, 11 and so on; at 10 or below it is taken even if the text
    // does not fit.
    for (double size = format.size;; size -= 0.5) {
        // The width is converted to the setting size: 200 at size 32 becomes 400. Smaller letters
        // thus get more room and may break elsewhere. Without a height, lines do not wrap.
        pango_layout_set_width(layout,
                               format.height > 0 ? pango_units_from_double(format.width * kSettingSize / size) : -1);
        if (!format.shrink || size <= kSmallestSize || fitsAt(format, size)) return size;
    }
}

bool Typesetter::fitsAt(const TextFormat& format, double size) const {
    constexpr double kSlack = 1;
    const int lines = pango_layout_get_line_count(pango_->layout.get());
    for (int i = 0; i < lines; ++i) {
        if (widthOf(pango_layout_get_line_readonly(pango_->layout.get(), i), size) > format.width + kSlack)
            return false;
    }
    // The gap below the last line is not needed.
    return (lines - 1) * size * TextFormat::kLineSpacing + size <= format.boxHeight() + kSlack;
}

}  // namespace rudi
