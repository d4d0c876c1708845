/*
 * Describes a packed atlas and its page materials as trees of nodes. DescribeAtlas walks sprites
 * and placements side by side, so both must have the same order, and it looks up each sprite's
 * page to scale its texture coordinates. The path functions are the link between the parts: a
 * sprite record names its material, and a material its texture, by the page's index.
 */
#include "bake/art/AtlasRecord.h"

#include <fmt/format.h>

namespace Bake {

namespace {

using Engine::Node;

Node Text(std::string text) {
    return Node::Scalar(std::move(text), true);
}

Node Numbers(std::initializer_list<float> numbers) {
    Node list(Node::Kind::List);
    // fmt writes the shortest text that reads back as the same float, such as 0.1.
    for (const float number : numbers) list.Append(Node::Scalar(fmt::to_string(number)));
    return list;
}

Node List(std::initializer_list<Node> items) {
    Node list(Node::Kind::List);
    for (const Node& item : items) list.Append(item);
    return list;
}

Node Map(std::initializer_list<std::pair<const char*, Node>> entries) {
    Node map(Node::Kind::Map);
    for (const auto& [key, value] : entries) map.Set(key, value);
    return map;
}

/// In the order that the default triangles of a sprite expect.
Node Corners(float left, float bottom, float right, float top) {
    // Vertices and uvs both take their order from here, which keeps each corner paired with its
    // own point on the texture.
    return List({Numbers({left, bottom}), Numbers({right, bottom}), Numbers({left, top}), Numbers({right, top})});
}

/// In the game y points up, both in space and on a texture.
Node DescribeSprite(const std::string& atlas, const Sprite& sprite, const Placement& placement, const Image& page) {
    const ViewBox& box = sprite.box;
    const float units = sprite.space.units;
    // Columns and rows count from the untrimmed image's corner, so a trimmed sprite stays in
    // place. With x -50, width 100, 200 pixels and 0.01 units, column 50 lies at -0.25.
    const auto toX = [&](int column) { return (box.x + box.width * column / sprite.image.Width()) * units; };
    // The sign flips because y points down in SVG: the top row of a box with y -50 lies at 0.5
    // when units is 0.01.
    const auto toY = [&](int row) { return -(box.y + box.height * row / sprite.image.Height()) * units; };
    // Unlike toX, this counts from the kept part's corner, where the placement points. Placed at 4
    // on a page 128 wide, a part 100 wide runs from 0.03125 to 0.8125.
    const auto toU = [&](int column) { return float(placement.x + column) / page.Width(); };
    const auto toV = [&](int row) { return 1 - float(placement.y + row) / page.Height(); };

    const PixelRect& kept = placement.kept;
    // The vertices span only the kept part, while the size is that of the whole box.
    Node record = Map({
        {"name", Text(sprite.name)},
        {"vertices", Corners(toX(kept.x), toY(kept.y + kept.height), toX(kept.x + kept.width), toY(kept.y))},
        {"uvs", Corners(toU(0), toV(kept.height), toU(kept.width), toV(0))},
        {"material", Text(PageMaterialPath(atlas, placement.page))},
        {"anchor", Text("CUSTOM")},
        {"size", Numbers({box.width * units, box.height * units})},
    });
    if (sprite.slice) {
        const auto [left, top, right, bottom] = *sprite.slice;
        record.Set("border", Numbers({left * units, top * units, right * units, bottom * units}));
    }
    return record;
}

}  // namespace

std::string AtlasPath(const std::string& atlas) {
    return "Atlases/" + atlas;
}

std::string PageTexturePath(const std::string& atlas, size_t page) {
    return fmt::format("Atlases/Pages/{}_Page{}", atlas, page);
}

std::string PageMaterialPath(const std::string& atlas, size_t page) {
    return fmt::format("Atlases/Pages/{}_Material{}", atlas, page);
}

Node DescribeAtlas(const std::string& atlas, const std::vector<Sprite>& sprites, const PackedAtlas& packed) {
    Node names(Node::Kind::List);
    Node records(Node::Kind::List);
    // Names and records grow in step, so that the same index in m_Keys and m_Values means the same
    // sprite.
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Placement& placement = packed.placements[i];
        names.Append(Text(sprites[i].name));
        records.Append(DescribeSprite(atlas, sprites[i], placement, packed.pages[placement.page]));
    }
    const Node resolution = Map({
        {"m_Scale", Node::Scalar("1")},
        {"m_SpriteDataList", Map({{"m_Keys", names}, {"m_Values", records}})},
    });
    const Node data = Map({
        {"m_Resolutions", List({resolution})},
        {"m_Sprites", names},
        {"m_AtlasName", Text(atlas)},
        {"m_CreatedVersion", Text("1")},
    });
    return Map({{"TavixSpriteAtlasData", data}});
}

Node DescribePageMaterial(const std::string& atlas, size_t page, const std::string& shader) {
    return Map({
        {"class", Text("Material")},
        {"shader", Text(shader)},
        {"mainTexture", Text(PageTexturePath(atlas, page))},
    });
}

}  // namespace Bake
