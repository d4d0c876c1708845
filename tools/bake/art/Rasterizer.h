#pragma once

#include <string>

#include "bake/art/Image.h"

namespace Bake {

/// Draws plain SVG into an image of the given size. Throws std::invalid_argument when it cannot be drawn.
Image Rasterize(const std::string& svg, int width, int height);

}  // namespace Bake
