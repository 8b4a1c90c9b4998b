/*
 * Declares the measurer that finds the bounds of SVG elements.
 */
#pragma once

#include "stage/Devices.h"

namespace rudi {

class SvgMeasurer final : public DrawingMeasurer {
public:
    Rect measure(const std::string& svgElements) const override;
};

}  // namespace rudi
