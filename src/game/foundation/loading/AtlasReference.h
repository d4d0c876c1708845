#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

/// On an entity whose materials get their textures at run time: it holds them only while the entity shows.
class AtlasReference final : public Engine::Component {
public:
    struct sMaterialReference {
        static void Describe(Engine::Fields<sMaterialReference>& fields);

        Engine::Ref<Engine::Material> Material;
        std::string TexturePath;
    };

    /// Where the textures that are loaded as entities show lie among the resources.
    static constexpr std::string_view TEXTURE_PATH = "SpriteAtlases/InGame/DynamicLoading";

    AtlasReference() : Component(Passive{}) {}
    static void Describe(Engine::Fields<AtlasReference>& fields);

    const std::vector<sMaterialReference>& MaterialReferences() const { return m_MaterialReferences; }
    void LoadTextureReferences();
    void UnloadTextureReferences();

private:
    void OnDestroy() override;

    std::vector<sMaterialReference> m_MaterialReferences;
    bool m_HasTextureReferences = false;
};
