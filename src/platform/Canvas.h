#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "stage/Clip.h"
#include "stage/Devices.h"

namespace rudi {

/// A picture in memory that follows a display tree, repainting only what has changed, and making ahead the rasters
/// of what the game says it will show.
class Canvas final : public Foresight {
public:
    /// Shows `design` stretched over all its pixels.
    Canvas(int width, int height, const Rect& design = {0, 0, kStageWidth, kStageHeight});
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// Brings the picture up to date and gives the boxes of pixels that changed.
    std::vector<Rect> draw(const Clip& root);
    /// Makes the rasters of `clip`, as this picture would show it, on helper threads between frames.
    void foresee(const Clip& clip) override;

    int width() const { return width_; }
    int height() const { return height_; }
    /// Rows of 0x00RRGGBB, `pitch` bytes apart.
    std::uint8_t* pixels() const;
    int pitch() const;
    std::size_t cachedBytes() const;
    /// Throws `std::runtime_error` if the file cannot be written.
    void writePng(const std::filesystem::path& file) const;

private:
    struct State;

    int width_;
    int height_;
    Matrix view_;
    std::unique_ptr<State> state_;
};

}  // namespace rudi
