/*
 * Packs sprites on pages in rounds: each round arranges the cells still left, copies those that
 * fitted to a new page and drops them from the list. A cell's id is its sprite's index, which also
 * finds its placement, however few cells remain.
 */
#include "bake/art/AtlasPacker.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace Bake {

namespace {

constexpr int kPageSize = 2048;
constexpr int kPadding = 4;  // enough for two levels of mipmaps
/// A transparent rim that trimming leaves, so that a turned sprite's edges stay smooth.
constexpr int kTrimMargin = 1;

PixelRect KeptArea(const Sprite& sprite) {
    // Trimming would move the edges at which a tile repeats, so tiles stay whole, as do sliced
    // sprites.
    if (sprite.isTile || sprite.slice) return {0, 0, sprite.image.Width(), sprite.image.Height()};
    return sprite.image.VisibleBounds(kTrimMargin);
}

/// Fits as many cells as it can on one page, and at least one.
void Arrange(std::vector<stbrp_rect>& cells) {
    double area = 0;
    int widest = 0, tallest = 0;
    for (const stbrp_rect& cell : cells) {
        area += double(cell.w) * cell.h;
        widest = std::max(widest, cell.w);
        tallest = std::max(tallest, cell.h);
    }
    // The 15% is slack for gaps. Ten cells of 108 by 108 cover 116640 pixels, whose root is 341,
    // so the width becomes 392.
    const int roughlySquare = static_cast<int>(std::sqrt(area) * 1.15);
    // A cell larger than a page widens or heightens it, so at least one cell fits and PackAtlas's
    // loop ends.
    const int width = std::max(std::min(roughlySquare, kPageSize), widest);

    // With one node for each pixel of width, the packer need not round widths.
    std::vector<stbrp_node> skyline(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, std::max(kPageSize, tallest), skyline.data(), width);
    stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()));
}

void AddPage(PackedAtlas& atlas, const std::vector<Sprite>& sprites, const std::vector<stbrp_rect>& cells) {
    int width = 0, height = 0;
    for (const stbrp_rect& cell : cells) {
        if (!cell.was_packed) continue;
        width = std::max(width, cell.x + cell.w);
        height = std::max(height, cell.y + cell.h);
    }

    Image& page = atlas.pages.emplace_back(width, height);
    for (const stbrp_rect& cell : cells) {
        if (!cell.was_packed) continue;
        const Sprite& sprite = sprites[cell.id];
        Placement& placement = atlas.placements[cell.id];
        placement.page = atlas.pages.size() - 1;
        // The placement skips the rim: a cell at 0 puts its sprite at 4.
        placement.x = cell.x + kPadding;
        placement.y = cell.y + kPadding;
        page.Paste(sprite.image, placement.kept, placement.x, placement.y, kPadding,
                   sprite.isTile ? Edge::Wrap : Edge::Clamp);
    }
}

}  // namespace

PackedAtlas PackAtlas(const std::vector<Sprite>& sprites) {
    PackedAtlas atlas;
    std::vector<stbrp_rect> cells;
    for (const Sprite& sprite : sprites) {
        const PixelRect kept = KeptArea(sprite);
        cells.push_back({.id = int(cells.size()), .w = kept.width + 2 * kPadding, .h = kept.height + 2 * kPadding});
        atlas.placements.push_back({.kept = kept});
    }
    while (!cells.empty()) {
        Arrange(cells);
        AddPage(atlas, sprites, cells);
        std::erase_if(cells, [](const stbrp_rect& cell) { return cell.was_packed; });
    }
    return atlas;
}

}  // namespace Bake
