#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "presentation/sprites/builder/AtlasBuilderResolution.h"
#include "presentation/sprites/builder/TavixSpriteAtlasBuildSettings.h"
#include "presentation/sprites/builder/TavixSpriteAtlasBuilderTextureListContainer.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine
class TavixSpriteAtlasData;

/// What an atlas is built from and what its last build gave. The game only carries this, so that an atlas object
/// that has it loads.
class TavixSpriteAtlasBuilder final : public Engine::Component {
public:
    using TextureList = TavixSpriteAtlasBuilderTextureListContainer;
    using eShaderType = TavixSpriteAtlasBuildSettings::eShaderType;
    using eTextureCompression = TavixSpriteAtlasBuildSettings::eTextureCompression;
    using ePackingAlgorithm = TavixSpriteAtlasBuildSettings::ePackingAlgorithm;

    static constexpr std::string_view DEBUG_TAG = TavixSpriteAtlasBuildSettings::DEBUG_TAG;
    static constexpr int DEFAULT_PVRTC_EXTRA_PADDING = TavixSpriteAtlasBuildSettings::DEFAULT_PVRTC_EXTRA_PADDING;
    static constexpr int DEFAULT_MAX_VERTICES_COUNT = TavixSpriteAtlasBuildSettings::DEFAULT_MAX_VERTICES_COUNT;
    static constexpr float DEFAULT_COLOR_TOLERANCE = TavixSpriteAtlasBuildSettings::DEFAULT_COLOR_TOLERANCE;
    static constexpr float DEFAULT_ALPHA_TOLERANCE = TavixSpriteAtlasBuildSettings::DEFAULT_ALPHA_TOLERANCE;
    static constexpr int DEFAULT_TEXTURE_MAXIMUM_SIZE = TavixSpriteAtlasBuildSettings::DEFAULT_TEXTURE_MAXIMUM_SIZE;

    static void Describe(Engine::Fields<TavixSpriteAtlasBuilder>& fields);

    TavixSpriteAtlasBuilder() : Component(Passive{}) {}

    TextureList& TextureInfoContainer() { return m_TextureInfoContainer; }
    std::vector<TextureList>& TextureGroupInfoContainers() { return m_TextureGroupInfoContainers; }
    std::vector<AtlasBuilderResolution>& Resolutions() { return m_Resolutions; }
    TavixSpriteAtlasBuildSettings& Settings() { return m_Settings; }

    int FinalAtlasWidth() const { return m_FinalAtlasWidth; }
    int FinalAtlasHeight() const { return m_FinalAtlasHeight; }
    float FinalAtlasWastage() const { return m_FinalAtlasWastage; }
    Engine::Ref<TavixSpriteAtlasData> AtlasData() const { return m_AtlasData; }
    int NumberOfAtlases() const { return static_cast<int>(m_AtlasTextures.size()); }

    /// Readies a new builder: one resolution, and settings that nothing older will overwrite.
    void Initialize();
    /// Moves the settings of an object from before the settings record into that record, once.
    void CheckSettingsFormat();

    void OnAfterLoad() override { CheckSettingsFormat(); }

private:
    TextureList m_TextureInfoContainer;
    std::vector<TextureList> m_TextureGroupInfoContainers{1};
    std::vector<AtlasBuilderResolution> m_Resolutions;
    TavixSpriteAtlasBuildSettings m_OlderSettings;  // content has these as loose fields
    TavixSpriteAtlasBuildSettings m_Settings;
    int m_FinalAtlasWidth = 0;
    int m_FinalAtlasHeight = 0;
    float m_FinalAtlasWastage = 0.0f;
    Engine::Ref<TavixSpriteAtlasData> m_AtlasData;
    std::vector<Engine::Ref<Engine::Material>> m_AtlasMaterials;
    std::vector<Engine::Ref<Engine::Texture>> m_AtlasTextures;
};
