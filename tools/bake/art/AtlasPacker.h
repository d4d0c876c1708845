#pragma once

#include <vector>

#include "bake/art/Sprite.h"

namespace Bake {

/// Where a sprite went.
struct Placement {
    size_t page = 0;
    /// The part of the sprite's image that was kept.
    PixelRect kept;
    /// Where that part's top left corner lies on the page.
    int x = 0, y = 0;
};

struct PackedAtlas {
    std::vector<Image> pages;
    /// One for each sprite, in the sprites' order.
    std::vector<Placement> placements;
};

/// Trims and pads the sprites and packs them on pages that are no larger than they need to be.
PackedAtlas PackAtlas(const std::vector<Sprite>& sprites);

}  // namespace Bake
