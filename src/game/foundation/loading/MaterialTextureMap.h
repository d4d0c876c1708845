#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

/// Remembers which texture each material shows, so that the materials can do without them for a while.
class MaterialTextureMap final : public Engine::Asset {
public:
    struct sMaterialTexturePair {
        static void Describe(Engine::Fields<sMaterialTexturePair>& fields);

        Engine::Ref<Engine::Material> Material;
        Engine::Ref<Engine::Texture> Texture;
    };

    /// Where the map lies among the game's sources.
    static constexpr std::string_view MATERIAL_TEXTURE_MAP_PATH =
        "Assets/OtherResources/ScriptableObjects/MaterialTextureMap.asset";

    static void Describe(Engine::Fields<MaterialTextureMap>& fields);

    void ClearTextureReferences() const;
    void RestoreTextureReferences() const;

    std::vector<std::string> m_ReferenceSources;
    std::vector<sMaterialTexturePair> m_MaterialTexturePairs;
};
