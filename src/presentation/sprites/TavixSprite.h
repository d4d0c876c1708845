#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace Engine {
class AssetBundle;
}
class AtlasDataResolution;
class TavixSpriteAtlasData;
struct SpriteData;

/// Shows one sprite of an atlas through the object's MeshRenderer. See docs/sprites.md.
///
///     TavixSprite: {m_AtlasData: Road, m_CurrentSprite: BeaconLamp}
class TavixSprite : public Engine::Component {
public:
    static constexpr float DEFAULT_DPI = 132.0f;
    static constexpr float DEFAULT_SCREEN_SCALE = 1.0f;

    static void Describe(Engine::Fields<TavixSprite>& fields);

    /// Chooses among an atlas's resolutions. It follows the screen's density until it is set to a value above 0.
    static float ScreenScale();
    static void SetScreenScale(float scale);
    /// Empty when no shader has the name.
    static Engine::Ref<Engine::Shader> FindShader(const std::string& name);

    TavixSprite() : Component(Passive{}) {}

    Engine::Ref<TavixSpriteAtlasData> AtlasData() const { return m_AtlasData; }
    void SetAtlasData(Engine::Ref<TavixSpriteAtlasData> atlas);
    const std::string& CurrentSprite() const { return m_CurrentSprite; }
    void SetCurrentSprite(const std::string& name);
    int SpriteId() const { return GetSpriteIdFromName(m_CurrentSprite); }
    /// An id past the last sprite changes nothing.
    void SetSpriteId(int id);
    /// 0 for a name that the atlas lacks, so such a name shows the first sprite.
    int GetSpriteIdFromName(const std::string& name) const;

    virtual void SwitchSprite(const std::string& name);
    /// Shows nothing new until a sprite is selected.
    virtual void SwitchCollection(Engine::Ref<TavixSpriteAtlasData> newAtlas);
    void SwitchCollectionAndSprite(Engine::Ref<TavixSpriteAtlasData> newAtlas, int newSpriteId);
    void SwitchCollectionAndSprite(Engine::Ref<TavixSpriteAtlasData> newAtlas, const std::string& newSpriteName);

    Engine::Color GetColor() const { return m_Color; }
    void SetColor(Engine::Color color);
    float Alpha() const { return m_Alpha; }
    virtual void SetAlpha(float alpha);
    bool UseVertexColor() const { return m_UseVertexColor; }
    void SetUseVertexColor(bool useVertexColor);

    /// The size of the sprite's box in local units. A nine-slice sprite keeps its borders; any other is stretched.
    Engine::Vector2 Size() const;
    /// A side of 0 goes back to the size that it was drawn at.
    void SetSize(Engine::Vector2 size);

    Engine::Ref<Engine::MeshRenderer> GetMeshRenderer();
    /// Both build a sprite that has not woken yet.
    Engine::Ref<Engine::Mesh> SpriteMesh();
    Engine::Ref<Engine::Material> SharedMaterial();
    const std::vector<SpriteData>& SpriteDataList() const;
    Engine::Ref<Engine::AssetBundle> SourceBundle() const { return m_SourceBundle; }
    void SetSourceBundle(Engine::Ref<Engine::AssetBundle> bundle) { m_SourceBundle = bundle; }

    const AtlasDataResolution& Resolution();
    /// The largest scale that has this sprite and is not above the screen's, or else the atlas's default.
    const AtlasDataResolution& GetResolution(bool getDefaultResolution) const;
    bool AtlasDataExists(const AtlasDataResolution& resolution) const;

    /// Call this after giving the renderer a material of your own. That material then stays when the sprite changes,
    /// and only receives the atlas page.
    void CheckForOriginalMaterial() { m_UsingOriginalMaterial = IsCurrentMaterialOriginal(); }
    /// Does nothing.
    void RevertToOriginalMaterial() {}

    virtual void Refresh(bool checkForOriginalMaterial);
    virtual void Build(bool checkForOriginalMaterial);
    /// Lets go of the atlas, and with `resourceUnload` frees its page. The renderer keeps what it shows.
    virtual void Unload(bool resourceUnload);
    /// Destroys the mesh and takes the material off the renderer.
    virtual void Clean();

    void OnAfterLoad() override;
    void OnFieldsChanged() override;
    void OnValidate() override;

protected:
    /// For subclasses that need Start and the updates, which a plain sprite does without.
    struct Updated {};
    explicit TavixSprite(Updated) {}

    void Awake() override;

    virtual void PreBuild();
    virtual void UpdateMaterial();
    virtual void UpdateColors();
    virtual bool IsCurrentMaterialOriginal();
    Engine::Ref<Engine::Material> GetMaterial(const std::string& resourcesPath);

private:
    static constexpr int kNone = -1;

    int ChooseResolution() const;
    const SpriteData& CurrentSpriteData();
    void ConvertSpriteId();

    Engine::Ref<TavixSpriteAtlasData> m_AtlasData;
    Engine::Color m_Color = Engine::Color::White;
    float m_Alpha = 1.0f;
    std::string m_CurrentSprite;
    Engine::Vector2 m_Size;
    Engine::Ref<Engine::AssetBundle> m_SourceBundle;
    bool m_UsingOriginalMaterial = true;
    int m_SpriteId = kNone;  // how older content names its sprite; nothing is built until it has become a name

    std::string m_CurrentMaterialPath;
    Engine::Ref<Engine::Material> m_CurrentMaterial;
    Engine::Owned<Engine::Mesh> m_Mesh;
    int m_Resolution = kNone;
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
    bool m_UseVertexColor = true;

    // What the mesh shows, to tell which fields a clip has written.
    std::string m_ShownSprite;
    Engine::Vector2 m_ShownSize;
    float m_ShownAlpha = 1.0f;
};
