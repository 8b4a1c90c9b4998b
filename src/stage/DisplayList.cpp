/*
 * Flattens a tree of clips into a list of items to paint. Collector walks depth first and carries
 * the matrix down, adding a clip's own content before its children so that it lies beneath them. A
 * clip that fades or crops gets a group item in front of what it added. The search for unmeasured
 * drawings is a separate walk that skips hidden and fully transparent clips in the same way.
 */
#include "stage/DisplayList.h"

#include <algorithm>
#include <functional>
#include <set>

#include "stage/ClipDefinition.h"

namespace rudi {
namespace {

class Collector {
public:
    explicit Collector(const Rect& viewport) : viewport_(viewport) {}

    void visit(const Clip& clip, const Matrix& outer) {
        if (!clip.visible || clip.alpha <= 0) return;
        const Matrix matrix = outer * clip.matrix();
        // A clip scaled to 0 on an axis has no area, and neither have its children, whose matrices
        // build on this one.
        if (!matrix.invertible()) return;

        const ClipDefinition& definition = clip.definition();
        // Marks where this clip's items begin, for the group made at the end.
        const std::size_t first = items.size();
        // A definition with a fill must have a box too, which is the area filled.
        if (definition.fill) add({DisplayItem::Fill{*definition.box, *definition.fill}, matrix}, *definition.box);
        if (definition.scenery) add({definition.scenery, matrix}, definition.scenery->bounds());
        if (definition.drawing) add({definition.drawing, matrix}, definition.drawing->bounds());
        if (const auto& text = clip.textField(); text && !text->words.empty())
            add({*text, matrix}, text->format.reach());
        for (const ClipPtr& child : clip.children()) visit(*child, matrix);
        if (clip.alpha < 1 || definition.crop) group(first, matrix, std::min(clip.alpha, 1.0), definition.crop);
    }

    std::vector<DisplayItem> items;

private:
    void add(DisplayItem item, const Rect& localBounds) {
        item.bounds = item.matrix.apply(localBounds);
        // Only the item is left out, not the clip's children, which may reach into the viewport
        // from outside.
        if (item.bounds.overlaps(viewport_)) items.push_back(std::move(item));
    }

    void group(std::size_t first, const Matrix& matrix, double alpha, const std::optional<Rect>& crop) {
        const std::size_t size = items.size() - first;
        // A lone item takes the fade itself: 0.5 within a clip of 0.5 ends at 0.25. It cannot be a
        // group, as a group always has items after it.
        if (size == 1 && !crop) items.back().alpha *= alpha;
        if (size == 0 || (size == 1 && !crop)) return;

        Rect bounds;
        for (std::size_t i = first; i < items.size(); ++i) bounds = bounds.united(items[i].bounds);
        if (crop) bounds = bounds.intersected(matrix.apply(*crop));
        // Goes in front of its items, and its size counts nested groups as well: a drawing
        // followed by a group of two makes 4. Nothing before first moves, so the marks of outer
        // clips stay right.
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(first),
                     {DisplayItem::Group{size, crop}, matrix, alpha, bounds});
    }

    Rect viewport_;
};

}  // namespace

std::vector<DisplayItem> displayList(const Clip& root, const Matrix& view, const Rect& viewport) {
    Collector collector(viewport);
    collector.visit(root, view);
    return std::move(collector.items);
}

std::vector<const Drawing*> unmeasuredDrawings(const Clip& root) {
    std::vector<const Drawing*> found;
    std::set<const Drawing*> seen;
    const auto note = [&](const std::shared_ptr<const Drawing>& drawing) {
        if (drawing && !drawing->measured() && seen.insert(drawing.get()).second) found.push_back(drawing.get());
    };
    const std::function<void(const Clip&)> visit = [&](const Clip& clip) {
        if (!clip.visible || clip.alpha <= 0) return;
        const ClipDefinition& definition = clip.definition();
        note(definition.drawing);
        if (definition.scenery) {
            for (const Scenery::Piece& piece : definition.scenery->pieces()) note(piece.drawing);
        }
        for (const ClipPtr& child : clip.children()) visit(*child);
    };
    visit(root);
    return found;
}

}  // namespace rudi
