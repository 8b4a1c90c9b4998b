#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/Painter.h"

namespace rudi {
namespace {

using Items = std::vector<DisplayItem>;

/// What changed between two frames, as boxes of whole pixels that do not overlap, so that no pixel is painted twice
/// and few that stayed as they were are painted at all: merged into the one box round them, the sprites of a battle
/// repainted three quarters of the picture. Boxes that overlap are merged where the box round them adds little, as
/// each box costs a walk over all that is shown.
class Damage {
public:
    void add(Rect box) {
        if (box.empty()) return;
        for (auto other = boxes_.begin(); other != boxes_.end();) {
            const Rect both = box.united(*other);
            if (!other->overlaps(box) || area(both) > area(box) + area(*other) + kSlack) {
                ++other;
                continue;
            }
            box = both;
            boxes_.erase(other);
            other = boxes_.begin();
        }
        boxes_.push_back(box);
    }

    std::vector<Rect> boxes() const {
        const Owned<cairo_region_t, cairo_region_destroy> region(cairo_region_create());
        for (const Rect& box : boxes_) {
            const cairo_rectangle_int_t whole{static_cast<int>(box.x), static_cast<int>(box.y),
                                              static_cast<int>(box.width), static_cast<int>(box.height)};
            cairo_region_union_rectangle(region.get(), &whole);
        }
        std::vector<Rect> boxes;
        for (int i = 0; i < cairo_region_num_rectangles(region.get()); ++i) {
            cairo_rectangle_int_t box{};
            cairo_region_get_rectangle(region.get(), i, &box);
            boxes.push_back({1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height});
        }
        return boxes;
    }

private:
    static constexpr double kSlack = 48 * 48;  // pixels that a merge may add, for a walk fewer
    static double area(const Rect& box) { return box.width * box.height; }

    std::vector<Rect> boxes_;
};

/// The item moved by `shift` pixels.
DisplayItem shifted(DisplayItem item, Point shift) {
    item.matrix.tx += shift.x;
    item.matrix.ty += shift.y;
    item.bounds.x += shift.x;
    item.bounds.y += shift.y;
    return item;
}

/// Whether an item paints the pixels that it painted before, `shift` pixels further on: the same but for where it
/// stands, and placed by the painter as far away. A piece shown pixel on pixel is placed on whole pixels, so it may
/// have moved by a fraction of one, as the view does when it eases after the walker.
bool movedBy(const DisplayItem& was, const DisplayItem& is, Point shift, const RasterPlanner& planner) {
    if (shifted(was, shift) == is) return true;
    const Matrix& before = was.matrix;
    const Matrix& after = is.matrix;
    if (was.content != is.content || was.alpha != is.alpha || before.a != after.a || before.b != after.b ||
        before.c != after.c || before.d != after.d) {
        return false;
    }
    Matrix placed = planner.placementOf(was);
    placed.tx += shift.x;
    placed.ty += shift.y;
    return placed == planner.placementOf(is);
}

/// How far the view scrolled between two frames: as far as the first scenery that both show was moved, where it was
/// moved by whole pixels and stayed as it was otherwise. None where it did not move.
std::optional<Point> scrollBetween(std::span<const DisplayItem> before, std::span<const DisplayItem> after,
                                   const RasterPlanner& planner) {
    const auto scenery = [](std::span<const DisplayItem> items) {
        return std::ranges::find_if(items, [](const DisplayItem& item) {
            return std::holds_alternative<std::shared_ptr<const Scenery>>(item.content);
        });
    };
    const auto was = scenery(before);
    const auto is = scenery(after);
    if (was == before.end() || is == after.end() || was->content != is->content) return std::nullopt;
    const Matrix placedWas = planner.placementOf(*was);
    const Matrix placedIs = planner.placementOf(*is);
    const Point shift{placedIs.tx - placedWas.tx, placedIs.ty - placedWas.ty};
    if (shift == Point{} || shift.x != std::round(shift.x) || shift.y != std::round(shift.y)) return std::nullopt;
    if (!movedBy(*was, *is, shift, planner)) return std::nullopt;
    return shift;
}

/// Whether the item is a box of one colour with upright sides, whose pixels depend only on where those sides are.
bool isUprightFill(const DisplayItem& item) {
    return std::holds_alternative<DisplayItem::Fill>(item.content) && item.matrix.b == 0 && item.matrix.c == 0;
}

/// The parts of two boxes that lie in one and not the other: at most a strip beside each side of the box round both.
std::vector<Rect> uncovered(const Rect& one, const Rect& other) {
    const Rect both = one.intersected(other);
    if (both.empty()) return {one, other};
    const Rect round = one.united(other);
    std::vector<Rect> strips{{round.x, round.y, round.width, both.y - round.y},
                             {round.x, both.bottom(), round.width, round.bottom() - both.bottom()},
                             {round.x, both.y, both.x - round.x, both.height},
                             {both.right(), both.y, round.right() - both.right(), both.height}};
    std::erase_if(strips, [](const Rect& strip) { return strip.empty(); });
    return strips;
}

/// What changed between two frames, once the pixels of the first have been moved by `shift`: the edges that the move
/// uncovers, and each item that did not move with the rest, where it was and where it is. An item that stayed where it
/// was, such as a button over the floor, changed too, as its pixels moved; but a box of one colour that stayed, such as
/// the backdrop under a floor, changed only where the moved pixels lay outside it or the new ones inside.
std::vector<Rect> damageBetween(std::span<const DisplayItem> before, std::span<const DisplayItem> after,
                                const Rect& all, const RasterPlanner& planner, Point shift = {}) {
    Damage boxes;
    const auto damage = [&](const DisplayItem& item) { boxes.add(wholePixels(item.bounds.grown(2)).intersected(all)); };
    const auto same = [&](const DisplayItem& was, const DisplayItem& is) { return movedBy(was, is, shift, planner); };
    if (shift.x > 0) boxes.add(Rect{all.x, all.y, shift.x, all.height}.intersected(all));
    if (shift.x < 0) boxes.add(Rect{all.right() + shift.x, all.y, -shift.x, all.height}.intersected(all));
    if (shift.y > 0) boxes.add(Rect{all.x, all.y, all.width, shift.y}.intersected(all));
    if (shift.y < 0) boxes.add(Rect{all.x, all.bottom() + shift.y, all.width, -shift.y}.intersected(all));
    // Items come and go in runs, so the common end is set aside and the rest is compared place by place.
    while (!before.empty() && !after.empty() && same(before.back(), after.back())) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && same(before[i], after[i])) continue;
        if (i < before.size() && i < after.size() && before[i] == after[i] && isUprightFill(after[i])) {
            for (const Rect& edge : uncovered(after[i].bounds, shifted(after[i], shift).bounds)) {
                boxes.add(wholePixels(edge).intersected(all));
            }
            continue;
        }
        if (i < before.size()) damage(shifted(before[i], shift));
        if (i < after.size()) damage(after[i]);
    }
    return boxes.boxes();
}

/// Moves the pixels of the picture by `shift`, which is whole pixels; what comes in from beyond is left as it was.
void scrollPixels(cairo_surface_t* surface, Point shift) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const auto dx = static_cast<int>(shift.x);
    const auto dy = static_cast<int>(shift.y);
    const int columns = width - std::abs(dx);
    if (columns > 0 && std::abs(dy) < height) {
        const auto row = [&](int y) { return data + static_cast<std::ptrdiff_t>(y) * stride; };
        const std::size_t bytes = static_cast<std::size_t>(columns) * 4;
        // Rows are moved in the order that reads each before it is written over.
        for (int i = 0; i < height - std::abs(dy); ++i) {
            const int to = dy > 0 ? height - 1 - i : i;
            std::memmove(row(to) + std::max(dx, 0) * 4, row(to - dy) + std::max(-dx, 0) * 4, bytes);
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

struct Canvas::State {
    Surface surface;
    Painter painter;
    std::optional<Items> shown;
};

Canvas::Canvas(int width, int height, const Rect& design)
    : width_(width),
      height_(height),
      view_(Matrix{.a = width / design.width, .d = height / design.height} * Matrix{.tx = -design.x, .ty = -design.y}),
      state_(new State{Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
                       Painter({view_.a, view_.d}, {0, 0, 1.0 * width, 1.0 * height})}) {}

Canvas::~Canvas() = default;

// As the view scrolls over a floor, the picture is moved as it stands, and only what changed beside the scrolling is
// painted: the edges that come into view, and what moves over the floor or stays put on top of it.
std::vector<Rect> Canvas::draw(const Clip& root) {
    const Rect all{0, 0, 1.0 * width_, 1.0 * height_};
    state_->painter.measure(unmeasuredDrawings(root));
    Items items = displayList(root, view_, all);
    std::vector<Rect> damage{all};
    std::vector<Rect> changed{all};
    if (const auto& shown = state_->shown; shown) {
        const RasterPlanner& planner = state_->painter.planner();
        if (const std::optional<Point> shift = scrollBetween(*shown, items, planner)) {
            scrollPixels(state_->surface.get(), *shift);
            damage = damageBetween(*shown, items, all, planner, *shift);
        } else {
            damage = changed = damageBetween(*shown, items, all, planner);
        }
    }
    state_->painter.prepare(items, damage);
    state_->painter.paint(state_->surface.get(), items, damage);
    cairo_surface_flush(state_->surface.get());
    state_->shown = std::move(items);
    return changed;
}

void Canvas::foresee(const Clip& clip) {
    const Rect all{0, 0, 1.0 * width_, 1.0 * height_};
    state_->painter.measure(unmeasuredDrawings(clip));
    state_->painter.foresee(displayList(clip, view_, all), all);
}

std::uint8_t* Canvas::pixels() const {
    return cairo_image_surface_get_data(state_->surface.get());
}

int Canvas::pitch() const {
    return cairo_image_surface_get_stride(state_->surface.get());
}

std::size_t Canvas::cachedBytes() const {
    return state_->painter.cachedBytes();
}

void Canvas::writePng(const std::filesystem::path& file) const {
    const cairo_status_t status = cairo_surface_write_to_png(state_->surface.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
}

}  // namespace rudi
