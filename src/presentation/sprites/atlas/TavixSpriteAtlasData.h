#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/particles/SpriteSource.h"
#include "engine/scene/Component.h"
#include "presentation/sprites/atlas/AtlasDataResolution.h"

namespace Engine {
class AssetBundle;
}

/// The record of one atlas, as the baker writes it. A sprite's id is its index in Sprites().
class TavixSpriteAtlasData : public Engine::Component, public Engine::ISpriteSource {
public:
    using LegacySpriteData = Tavix::Sprites::Legacy::LegacySpriteData;

    static constexpr int INVALID_RESOLITION_INDEX = -1;

    static void Describe(Engine::Fields<TavixSpriteAtlasData>& fields);
    /// The atlas baked from content/Art/<name>. Empty when there is none.
    static Engine::Ref<TavixSpriteAtlasData> Load(std::string_view name);

    TavixSpriteAtlasData() : Component(Passive{}) {}

    const std::string& AtlasName() const { return m_AtlasName; }
    void SetAtlasName(std::string name) { m_AtlasName = std::move(name); }
    const std::vector<std::string>& Sprites() const { return m_Sprites; }
    int SpriteCount() const { return static_cast<int>(m_Sprites.size()); }
    /// -1 for a name that the atlas lacks.
    int IndexOf(const std::string& sprite) const;
    /// For the content check: throws when the atlas lacks the sprite.
    void ExpectSprite(const std::string& sprite) const;

    /// The largest scale first. The last is the default.
    const std::vector<AtlasDataResolution>& Resolutions() const { return m_Resolutions; }
    /// Empty for an atlas from the resources.
    Engine::Ref<Engine::AssetBundle> SourceBundle() const { return m_SourceBundle; }
    void SetSourceBundle(Engine::Ref<Engine::AssetBundle> bundle) { m_SourceBundle = bundle; }
    const std::string& CreatedVersion() const { return m_CreatedVersion; }
    const std::string& GeneratedVersion() const { return m_GeneratedVersion; }
    const std::vector<LegacySpriteData>& LegacySpriteDataList() const { return m_SpriteDataList; }
    void SetLegacySpriteDataList(std::vector<LegacySpriteData> list) { m_SpriteDataList = std::move(list); }
    const std::vector<SpriteData>& SpriteDataList() const { return GetCurrentResolutionSpriteDatas(); }

    /// Keeps to the resolution that was current at its first call.
    virtual const SpriteData& GetCurrentResolutionSpriteDataByIndex(int index);
    virtual const std::vector<SpriteData>& GetCurrentResolutionSpriteDatas() const;
    /// The largest scale that is not above the screen's, or else the default. -1 without resolutions.
    virtual int GetCurrentResolutionIndex() const;

    /// An atlas without resolutions gives a blank record.
    const SpriteData& GetSpriteDataByIndex(int index) const;
    const SpriteData& GetSpriteDataByIndex(int resolution, int index) const;

    std::optional<Engine::SpriteQuad> FindQuad(std::string_view spriteName) override;
    void OnAfterLoad() override;

private:
    std::vector<AtlasDataResolution> m_Resolutions;
    std::vector<std::string> m_Sprites;
    std::string m_AtlasName;
    int m_CurrentResolutionIndex = INVALID_RESOLITION_INDEX;
    Engine::Ref<Engine::AssetBundle> m_SourceBundle;
    std::string m_CreatedVersion;
    std::string m_GeneratedVersion;
    std::vector<LegacySpriteData> m_SpriteDataList;
    std::unordered_map<std::string, int> m_IdsByName;
};

/// Content names an atlas by its folder alone ("Road"), or by a path like any other reference.
template <>
struct Engine::Codec<Engine::Ref<TavixSpriteAtlasData>> {
    static void Read(Ref<TavixSpriteAtlasData>& atlas, const Node& node, ContentReader& reader);
};
