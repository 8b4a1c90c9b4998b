#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "stage/Stage.h"

namespace rudi {

/// Lays captioned pictures out in rows and writes them as numbered PNG pages.
class ContactSheet {
public:
    /// `zoom` is the pixels to a unit of the design.
    ContactSheet(Stage& stage, std::filesystem::path folder, double zoom);

    /// Shows the part `bounds` of the clip, at no more than `scale`.
    void add(const ClipPtr& clip, const Rect& bounds, double scale, const std::string& caption);
    void newRow();
    /// Writes the page begun, if there is one.
    void finishPage();

private:
    Stage& stage_;
    std::filesystem::path folder_;
    double zoom_;
    Point size_;
    ClipPtr page_;
    Point cursor_;
    Point used_;
    int pages_ = 0;
};

}  // namespace rudi
