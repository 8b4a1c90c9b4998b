/*
 * Packs captioned clips into rows from left to right, and writes a page when the next one no
 * longer fits. Positions are in design units; `cursor_` is the next free corner and `used_` how
 * far the page is filled, from which new rows and the final picture size follow. The last page is
 * written only by `finishPage`, so it must be called after the last `add`.
 */
#include "gallery/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/Canvas.h"
#include "stage/ClipLibrary.h"

namespace rudi {
namespace {

constexpr Point kPagePixels{1960, 1400};
constexpr double kGapPixels = 8;
constexpr double kCaptionPixels = 14;

}  // namespace

// The zoom must be above 0. At 2, a page of 1960 by 1400 pixels measures 980 by 700 units.
ContactSheet::ContactSheet(Stage& stage, std::filesystem::path folder, double zoom)
    : stage_(stage), folder_(std::move(folder)), zoom_(zoom), size_{kPagePixels.x / zoom, kPagePixels.y / zoom} {
    std::filesystem::create_directories(folder_);
}

void ContactSheet::add(const ClipPtr& clip, const Rect& bounds, double scale, const std::string& caption) {
    const double gap = kGapPixels / zoom_;
    const TextFormat format{.size = kCaptionPixels / zoom_, .color = kParchment, .width = size_.x};
    // Shrinks a clip that is larger than a page, leaving room for the gap and the caption.
    scale = std::min({scale, (size_.x - gap) / bounds.width, (size_.y - gap - format.boxHeight()) / bounds.height});
    // An estimate of half the letter size for each byte: 20 letters at size 7 take 70 units.
    const double captionWidth = format.size * 0.5 * static_cast<double>(caption.size());
    const Point cell{std::ceil(std::max(bounds.width * scale, captionWidth) + gap),
                     std::ceil(bounds.height * scale + format.boxHeight() + gap)};
    // The row is broken before the page is checked, because a new row moves the cursor down. The 1
    // to spare allows for the rounding up of the cell.
    if (cursor_.x + cell.x > size_.x + 1) newRow();
    if (cursor_.y + cell.y > size_.y + 1) finishPage();
    if (!page_) page_ = stage_.createContainer();

    const Json box = {bounds.x, bounds.y, bounds.width, bounds.height};
    const ClipPtr picture = stage_.create(stage_.library.compile({{"box", box}, {"crop", box}, {"fill", "#7d8496"}}));
    picture->addChild(clip);
    picture->setScale(scale);
    // Takes off the scaled origin of the bounds, so that their corner, wherever it lies in the
    // clip, lands just below the caption.
    picture->moveTo(cursor_.x - bounds.x * scale, cursor_.y + format.boxHeight() - bounds.y * scale);
    page_->addChild(picture);
    const ClipPtr words = stage_.createText(caption, format);
    words->moveTo(cursor_);
    page_->addChild(words);

    // Takes the maximum, so the tallest cell of a row decides where the next one starts.
    used_ = {std::max(used_.x, cursor_.x + cell.x), std::max(used_.y, cursor_.y + cell.y)};
    cursor_.x += cell.x;
}

void ContactSheet::newRow() {
    cursor_ = {0, used_.y};
}

void ContactSheet::finishPage() {
    if (!page_) return;
    // The picture is cut to the part in use, so a page that is not full gives a smaller file.
    const Point pixels{std::ceil(used_.x * zoom_), std::ceil(used_.y * zoom_)};
    Canvas canvas(static_cast<int>(pixels.x), static_cast<int>(pixels.y), {0, 0, pixels.x / zoom_, pixels.y / zoom_});
    canvas.draw(*page_);
    const auto file = folder_ / ("sheet-" + std::to_string(++pages_) + ".png");
    canvas.writePng(file);
    std::cout << file.string() << '\n';
    page_.reset();
    cursor_ = used_ = {};
}

}  // namespace rudi
