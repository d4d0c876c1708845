#pragma once

#include <string>
#include <vector>

#include "bake/art/Sprite.h"

namespace Bake {

struct ContactSheetOptions {
    /// 1 shows sprites as large as on a screen 1080 pixels wide.
    float scale = 1;
    std::string background = "#59627a";
};

/// The sprites in rows, each with its box, its pivot and its name.
Image DrawContactSheet(const std::vector<Sprite>& sprites, const ContactSheetOptions& options);

}  // namespace Bake
