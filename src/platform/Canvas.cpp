#include "platform/Canvas.h"

#include <algorithm>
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

std::vector<Rect> damageBetween(std::span<const DisplayItem> before, std::span<const DisplayItem> after,
                                const Rect& all) {
    Damage boxes;
    const auto damage = [&](const DisplayItem& item) { boxes.add(wholePixels(item.bounds.grown(2)).intersected(all)); };
    // Items come and go in runs, so the common end is set aside and the rest is compared place by place.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i]) continue;
        if (i < before.size()) damage(before[i]);
        if (i < after.size()) damage(after[i]);
    }
    return boxes.boxes();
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
                       Painter({view_.a, view_.d}, 1.0 * width * height)}) {}

Canvas::~Canvas() = default;

std::vector<Rect> Canvas::draw(const Clip& root) {
    const Rect all{0, 0, 1.0 * width_, 1.0 * height_};
    Items items = displayList(root, view_, all);
    std::vector<Rect> damage = state_->shown ? damageBetween(*state_->shown, items, all) : std::vector{all};
    state_->painter.prepare(items, damage);
    state_->painter.paint(state_->surface.get(), items, damage);
    cairo_surface_flush(state_->surface.get());
    state_->shown = std::move(items);
    return damage;
}

void Canvas::foresee(const Clip& clip) {
    const Rect all{0, 0, 1.0 * width_, 1.0 * height_};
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
