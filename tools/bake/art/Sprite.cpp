/*
 * Turns the symbols of sheets into sprites in two phases: each is described and flattened to plain
 * SVG of a known size, and only then drawn. The first phase yields all that the cache recipe
 * needs, so callers can work out recipes without drawing. Flattening and drawing run in parallel,
 * each call on its own sprite. A std::invalid_argument from below is raised again at the symbol,
 * which gives it a file and line. DrawPicture takes a whole file instead and goes past the cache.
 */
#include "bake/art/Sprite.h"

#include <fmt/format.h>

#include <cmath>

#include "bake/art/Flattener.h"
#include "bake/art/Rasterizer.h"
#include "bake/pipeline/Parallel.h"

namespace Bake {

namespace {

// A symbol 96 units wide is 2 world units and 96 pixels here, but 96 interface units and 135
// pixels in the space below.
constexpr Space kWorldSpace{.units = 1.0f / 48, .pixels = 1};
constexpr Space kInterfaceSpace{.units = 1, .pixels = 1080.0f / 768};

/// With its padding, a sprite this long still fits the largest texture that every device takes.
constexpr int kMaxPixels = 4088;

/// The symbol if it has the attribute, or else its sheet's root.
pugi::xml_node Holder(SvgElement symbol, const char* attribute) {
    return symbol.node.attribute(attribute) ? symbol.node : symbol.file->Root();
}

// With the attribute on neither the symbol nor the root, the name is empty and fails the check.
Space ReadSpace(SvgElement symbol) {
    const pugi::xml_node holder = Holder(symbol, "data-space");
    const std::string_view name = holder.attribute("data-space").value();
    if (name != "world" && name != "ui") symbol.file->Fail(holder, R"(data-space must be "world" or "ui")");
    return name == "world" ? kWorldSpace : kInterfaceSpace;
}

ViewBox ReadViewBox(SvgElement element) {
    const std::vector<float> numbers = element.file->Numbers(element.node, "viewBox", 4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

int ToPixels(SvgElement drawing, float length) {
    // Written as a negation so that NaN fails too. The limit is whole, so rounding up cannot pass
    // it: 100.2 becomes 101.
    if (!(length > 0 && length <= kMaxPixels)) {
        drawing.Fail(fmt::format("a side of {} pixels is not between 0 and {}", length, kMaxPixels));
    }
    return static_cast<int>(std::ceil(length));
}

Sprite Describe(SvgElement symbol) {
    Sprite sprite{.source = symbol,
                  .name = symbol.node.attribute("id").value(),
                  .space = ReadSpace(symbol),
                  .box = ReadViewBox(symbol),
                  .isTile = symbol.node.attribute("data-tile").as_bool(),
                  .texture = symbol.file->ResourcePath(symbol.node, "data-texture")};
    if (symbol.node.attribute("data-slice")) {
        const std::vector<float> borders = symbol.file->Numbers(symbol.node, "data-slice", 4);
        // Borders may meet but not cross: 20 and 20 fit a box 40 wide, 24 and 20 do not.
        if (borders[0] + borders[2] > sprite.box.width || borders[1] + borders[3] > sprite.box.height) {
            symbol.Fail("the borders of data-slice overlap");
        }
        sprite.slice = {borders[0], borders[1], borders[2], borders[3]};
    }
    return sprite;
}

void Flatten(const ArtLibrary& library, Sprite& sprite) try {
    // Density changes the pixels alone, not the size in units: 64 interface units at density 2
    // make 64 * 1.40625 * 2 = 180 pixels.
    const pugi::xml_node densityHolder = Holder(sprite.source, "data-density");
    const float pixelsPerUnit = sprite.space.pixels * densityHolder.attribute("data-density").as_float(1);
    sprite.width = ToPixels(sprite.source, sprite.box.width * pixelsPerUnit);
    sprite.height = ToPixels(sprite.source, sprite.box.height * pixelsPerUnit);

    FlatSvg flat = Flattener::Flatten(library, sprite.source);
    sprite.sources = std::move(flat.sources);
    sprite.drawing = std::move(flat.text);
} catch (const std::invalid_argument& fault) {
    sprite.source.Fail(fault.what());
}

// Needs the size and drawing that Flatten sets. The image is decoded from the PNG that the cache
// returns, and its colours were bled before it was stored.
void Draw(const Cache& cache, Sprite& sprite) try {
    sprite.image = Image::FromPng(cache.Remember(ImageRecipe(sprite), [&] {
        Image image = Rasterize(sprite.drawing, sprite.width, sprite.height);
        image.BleedColours();
        return image.ToPng();
    }));
} catch (const std::invalid_argument& fault) {
    sprite.source.Fail(fault.what());
}

}  // namespace

// Holds just what Rasterize is given, so a new name or new slice borders leave the stored image in
// use.
std::string ImageRecipe(const Sprite& sprite) {
    return fmt::format("sprite 1 {}x{} {}", sprite.width, sprite.height, sprite.drawing);
}

std::vector<Sprite> FlattenSprites(const ArtLibrary& library, const std::vector<const SvgFile*>& sheets) {
    std::vector<Sprite> sprites;
    std::map<std::string, const SvgFile*> sheetsByName;
    for (const SvgFile* sheet : sheets) {
        for (const pugi::xml_node symbol : sheet->Sprites()) {
            const Sprite& sprite = sprites.emplace_back(Describe({sheet, symbol}));
            // An emplace that finds the name taken changes nothing, so `first` still points at the
            // sheet that had it earlier.
            const auto [first, isNew] = sheetsByName.emplace(sprite.name, sheet);
            if (isNew) continue;
            sheet->Fail(symbol, fmt::format("'{}' is also in {}", sprite.name, first->second->Location().string()));
        }
    }
    // Starts once the vector has its final length, as growth would move the sprites under the
    // running calls.
    ParallelFor(sprites.size(), [&](size_t i) { Flatten(library, sprites[i]); });
    return sprites;
}

void DrawImages(std::vector<Sprite>& sprites, const Cache& cache) {
    ParallelFor(sprites.size(), [&](size_t i) { Draw(cache, sprites[i]); });
}

std::vector<Sprite> DrawSprites(const ArtLibrary& library, const std::vector<const SvgFile*>& sheets,
                                const Cache& cache) {
    std::vector<Sprite> sprites = FlattenSprites(library, sheets);
    DrawImages(sprites, cache);
    return sprites;
}

Image DrawPicture(const ArtLibrary& library, const SvgFile& file, float scale) {
    const SvgElement root{&file, file.Root()};
    // Without a view box the sizes fall back to 0, which ToPixels refuses unless width and height
    // are given.
    const ViewBox box = root.node.attribute("viewBox") ? ReadViewBox(root) : ViewBox();
    const int width = ToPixels(root, root.node.attribute("width").as_float(box.width) * scale);
    const int height = ToPixels(root, root.node.attribute("height").as_float(box.height) * scale);
    try {
        return Rasterize(Flattener::Flatten(library, root).text, width, height);
    } catch (const std::invalid_argument& fault) {
        root.Fail(fault.what());
    }
}

}  // namespace Bake
