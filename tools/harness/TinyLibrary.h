#pragma once

#include "harness/ScratchFolder.h"
#include "platform/Svg.h"
#include "stage/ClipLibrary.h"

namespace rudi {

/// A library of just the clips written in place, for a test that must not depend on the game's art.
class TinyLibrary {
    ScratchFolder folder_;
    SvgMeasurer measurer_;

    std::filesystem::path assetsWith(const std::string& clips) const {
        folder_.write("library/common.svg", "<svg/>");
        folder_.write("library/clips.json", clips);
        return folder_.path;
    }

public:
    explicit TinyLibrary(const std::string& clips) : library(assetsWith(clips), measurer_) {}

    ClipLibrary library;
};

}  // namespace rudi
