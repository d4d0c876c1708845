#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bake/art/ArtLibrary.h"
#include "bake/art/Image.h"
#include "bake/pipeline/Cache.h"

namespace Bake {

/// A sheet's `data-space`: what one SVG unit is worth.
struct Space {
    /// World or interface units.
    float units;
    /// Pixels of a screen 1080 wide.
    float pixels;
};

/// In SVG units, y down.
struct ViewBox {
    float x = 0, y = 0, width = 0, height = 0;
};

/// One <symbol> of a sheet, drawn.
struct Sprite {
    SvgElement source;
    std::string name;
    Space space;
    ViewBox box;
    bool isTile = false;
    /// Nine-slice borders in SVG units: left, top, right, bottom.
    std::optional<std::array<float, 4>> slice;
    /// The resource path of its own texture; empty for a sprite of the atlas.
    std::string texture;

    /// Its flattened SVG and its size in pixels, which the image is drawn from.
    std::string drawing;
    int width = 0, height = 0;
    /// The whole view box.
    Image image;
    /// The other files that it drew on.
    std::set<Path> sources;
};

/// What a sprite's image is kept by in the bake cache: the same recipe draws the same image.
std::string ImageRecipe(const Sprite& sprite);

/// Describes and flattens the sprites of `sheets`, in their order, without drawing them.
std::vector<Sprite> FlattenSprites(const ArtLibrary& library, const std::vector<const SvgFile*>& sheets);

/// Draws the images of flattened sprites, or takes them from the cache.
void DrawImages(std::vector<Sprite>& sprites, const Cache& cache);

/// Draws the sprites of `sheets`, in their order.
std::vector<Sprite> DrawSprites(const ArtLibrary& library, const std::vector<const SvgFile*>& sheets,
                                const Cache& cache);

/// Draws a whole file, at `scale` times its width and height or, lacking those, its view box.
Image DrawPicture(const ArtLibrary& library, const SvgFile& file, float scale);

}  // namespace Bake
