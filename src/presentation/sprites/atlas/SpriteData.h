#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "presentation/sprites/builder/TavixSpriteAtlasBuilderTextureInfo.h"

namespace Engine {
class Material;
}

/// The geometry of one sprite at one resolution.
struct SpriteData {
    static void Describe(Engine::Fields<SpriteData>& fields);

    std::string name;
    /// In local units, with the anchor already applied. A quad runs bottom left, bottom right, top left, top right.
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Vector2> uvs;
    std::vector<int> indices{0, 3, 1, 2, 3, 0};
    /// The resource path of the page's material. Empty when this resolution lacks the sprite.
    std::string material;
    std::string sourceTextureGUID;
    TavixSpriteAtlasBuilderTextureInfo::eSpriteAnchor anchor{};

    /// Of the picture before it was trimmed, in local units.
    Engine::Vector2 size;
    /// Left, top, right and bottom of a nine-slice quad, in local units. Zero for any other sprite.
    Engine::Vector4 border;
};

namespace Tavix::Sprites::Legacy {

/// The form that older atlases stored. It still loads, but nothing draws it.
struct LegacySpriteData {
    static void Describe(Engine::Fields<LegacySpriteData>& fields);

    std::string name;
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Vector2> uvs;
    std::vector<int> indices{0, 3, 1, 2, 3, 0};
    Engine::Ref<Engine::Material> material;
    std::string sourceTextureGUID;
};

}  // namespace Tavix::Sprites::Legacy
