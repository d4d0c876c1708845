#pragma once

#include <string>
#include <vector>

#include "bake/art/AtlasPacker.h"
#include "engine/assets/Node.h"

namespace Bake {

/// The resource paths of an atlas and of its pages. Bundles find a material by its file name, so that is unique.
std::string AtlasPath(const std::string& atlas);
std::string PageTexturePath(const std::string& atlas, size_t page);
std::string PageMaterialPath(const std::string& atlas, size_t page);

/// The template of the object that holds the atlas's TavixSpriteAtlasData.
Engine::Node DescribeAtlas(const std::string& atlas, const std::vector<Sprite>& sprites, const PackedAtlas& packed);

Engine::Node DescribePageMaterial(const std::string& atlas, size_t page, const std::string& shader);

}  // namespace Bake
