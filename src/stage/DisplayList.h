#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "stage/Clip.h"
#include "stage/Drawing.h"

namespace rudi {

/// One thing to paint. A list of them is all that a canvas needs to know of the display tree.
struct DisplayItem {
    struct Fill {
        Rect box;
        Color color = 0;
        bool operator==(const Fill&) const = default;
    };
    /// The next `size` items, which are cropped or faded as one picture.
    struct Group {
        std::size_t size = 0;
        std::optional<Rect> crop;
        bool operator==(const Group&) const = default;
    };

    std::variant<Fill, Group, Text, std::shared_ptr<const Drawing>, std::shared_ptr<const Scenery>> content;
    Matrix matrix;  ///< into the viewport's coordinates
    double alpha = 1;
    Rect bounds;  ///< in those coordinates

    bool operator==(const DisplayItem&) const = default;
};

/// What shows of `root` inside `viewport` when it is mapped by `view`, bottom to top.
std::vector<DisplayItem> displayList(const Clip& root, const Matrix& view, const Rect& viewport);

/// The drawings that `displayList` would measure on its way, each once: those of the clips shown, and of their
/// scenery, that have not been measured. A new screen has dozens, which may be measured at once beforehand.
std::vector<const Drawing*> unmeasuredDrawings(const Clip& root);

}  // namespace rudi
