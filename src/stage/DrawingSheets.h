#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "stage/Devices.h"
#include "stage/Drawing.h"

namespace rudi {

struct Sheet;

/// The SVG files of the library. A reference such as "heroes/kestro#head" names an element of one by its id, and
/// "battle/barge" a whole file.
class DrawingSheets {
public:
    DrawingSheets(std::filesystem::path assets, const DrawingMeasurer& measurer);
    ~DrawingSheets();

    /// Whether the element exists. Its file must.
    bool has(std::string_view reference);
    /// An attribute of an element, such as "data-pivot".
    std::optional<std::string> attribute(std::string_view reference, std::string_view name);

    /// The same reference and paint always give the same drawing, so its pixels are made only once.
    std::shared_ptr<const Drawing> drawing(std::string_view reference, const Paint& paint);
    /// SVG elements written in a description of `file`. Giving `bounds` spares measuring them.
    std::shared_ptr<const Drawing> inlineDrawing(const std::string& elements, const Paint& paint,
                                                 const std::string& file, std::optional<Rect> bounds);

private:
    friend class Drawing;

    const Sheet& sheet(std::string_view path);
    std::string_view elementsOf(std::string_view reference);
    std::string standalone(std::string_view elements, std::string_view sheetPath, const Paint& paint);

    std::filesystem::path assets_;
    const DrawingMeasurer& measurer_;
    std::map<std::string, std::unique_ptr<Sheet>, std::less<>> sheets_;
    std::map<std::string, std::shared_ptr<const Drawing>> drawings_;
};

}  // namespace rudi
