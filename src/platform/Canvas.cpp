#include "platform/Canvas.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/Painter.h"

namespace rudi {
namespace {

using Items = std::vector<DisplayItem>;

/// Adds a box, merging it with those it overlaps, so that no pixel is painted twice.
void addDamage(std::vector<Rect>& boxes, Rect box) {
    if (box.empty()) return;
    for (auto other = boxes.begin(); other != boxes.end();) {
        if (!other->overlaps(box)) {
            ++other;
            continue;
        }
        box = box.united(*other);
        boxes.erase(other);
        other = boxes.begin();
    }
    boxes.push_back(box);
}

std::vector<Rect> damageBetween(std::span<const DisplayItem> before, std::span<const DisplayItem> after,
                                const Rect& all) {
    std::vector<Rect> boxes;
    const auto damage = [&](const DisplayItem& item) {
        addDamage(boxes, wholePixels(item.bounds.grown(2)).intersected(all));
    };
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
    return boxes;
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
