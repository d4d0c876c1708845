#pragma once

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine
class TavixSprite;
class TavixSpriteAtlasData;

/// Draws the icons that the run's panels show into one small texture, once, at the first query.
class InGameRenderTexture final : public Engine::Component {
public:
    enum class eIconType { EVENT, MISSION1, MISSION2, MISSION3, DROSK_LOGO, BOSS };
    friend ENGINE_ENUM(eIconType, EVENT, MISSION1, MISSION2, MISSION3, DROSK_LOGO, BOSS);

    static constexpr float SPRITE_MARGIN = 2.0f;
    static constexpr std::string_view CAPTURE_LAYER = "CharacterCapture";
    static constexpr std::string_view PORTRAIT_SPRITE_FORMAT = "{0}_Portrait";

    static void Describe(Engine::Fields<InGameRenderTexture>& fields);

    InGameRenderTexture() : Component(Passive{}) {}

    /// The sheet, drawn.
    Engine::Ref<Engine::RenderTexture> Texture();
    /// In pixels.
    Engine::Vector2 TextureSize() const;
    /// All zero for an icon that this run lacks.
    void GetIconUV(eIconType iconType, Engine::Vector2& uvMin, Engine::Vector2& uvMax);
    /// For the corners of Meshes/Quad, shown with Materials/Run/IconSheet. These turn the boss upright.
    std::array<Engine::Vector2, 4> GetIconUV(eIconType iconType);
    Engine::Vector3 GetIconSize(eIconType iconType);

    void TakeCapture();
    /// The union of the bounds of the active renderers on or below the object, each moved to the layer.
    static Engine::Bounds GetBoundsAndSetLayer(Engine::Transform& parent, int layer);
    /// Destroys the object, and lets go of the sprites' atlases once the sheet holds their icons.
    void UnloadAtlases(Engine::Ref<Engine::GameObject> toDestroy);

private:
    /// Puts that corner of the icon (0 to 1 on each axis) on a pixel of the sheet, and gives the icon's size.
    Engine::Vector2 Place(Engine::Transform& icon, Engine::Vector2 corner, Engine::Vector2 pixel) const;
    Engine::Vector2 SheetSize() const;
    Engine::Vector4 UVOf(eIconType iconType);
    void PlaceTopRow(Engine::Ref<Engine::Transform> icons);
    void PlaceMissions(Engine::Ref<Engine::Transform> icons);
    void PlaceBoss();

    Engine::Ref<Engine::Camera> m_CaptureCamera;
    Engine::Ref<TavixSpriteAtlasData> m_EventAtlas;
    Engine::Ref<TavixSpriteAtlasData> m_MissionAtlas;
    Engine::Ref<TavixSprite> m_DroskLogo;
    Engine::Ref<TavixSprite> m_BossPortrait;

    bool m_Initialized = false;
    std::map<eIconType, Engine::Vector4> m_UVs;
};
