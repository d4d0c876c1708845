#pragma once

#include "core/pools/GameObjectPool.h"
#include "engine/animation/Ease.h"
#include "engine/animation/tween/Tween.h"
#include "engine/canvas/Layout.h"

namespace Engine {
class CanvasImage;
class Graphic;
class GridLayoutGroup;
class Sprite;
}  // namespace Engine

namespace TavixStudios::TavixUI::Utilities {

/// Relays the layout passes that its rectangle takes part in as events.
class CanvasElementEvents final : public Engine::Component, public Engine::ICanvasElement {
public:
    CanvasElementEvents() : Component(Passive{}) {}
    /// Rebuilds at once, and asks to be told of the next pass too.
    void ForceRebuild();
    Engine::Event<> Rebuilt;
    Engine::Event<> LayoutCompleted;
    Engine::Event<> GraphicUpdateCompleted;

    void Rebuild(Engine::LayoutStage stage) override { Rebuilt.Raise(); }
    void LayoutComplete() override { LayoutCompleted.Raise(); }
    void GraphicUpdateComplete() override { GraphicUpdateCompleted.Raise(); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades the alpha of graphics, and with it whether they catch touches.
class GraphicFader final : public Engine::Component {
public:
    static void Describe(Engine::Fields<GraphicFader>& fields);
    void FadeIn();
    void FadeOut();
    void CrossFadeAlpha(float targetAlpha, float duration, Engine::Ease ease, Engine::Action<> onComplete = nullptr);
    float GetAlpha() const;
    void SetAlpha(float alpha);
    void SetTargetGraphicRaycastsEnabled(bool isEnabled);

private:
    void Start() override;

    std::vector<Engine::Ref<Engine::Graphic>> m_TargetGraphics;
    Engine::Ease m_EaseInType = Engine::Ease::InQuad;
    Engine::Ease m_EaseOutType = Engine::Ease::OutQuad;
    bool m_IsVisibleOnAwake = true;
    bool m_ToggleRaycastTarget = true;
    float m_EaseInDuration = 0.25f;
    float m_EaseOutDuration = 0.25f;
    float m_MaxAlpha = 1;
    float m_MinAlpha = 0;
    Engine::Tween m_Tween;
};

/// Square cells that fill the width of a grid with a fixed number of columns.
class GridLayoutGroupScaler final : public Engine::Component {
public:
    GridLayoutGroupScaler() : Component(Passive{}) {}
    static void Describe(Engine::Fields<GridLayoutGroupScaler>& fields);
    void BackupInitialValues();
    void RestoreInitialValues();
    void UpdateCellSize();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::CanvasRect> m_ParentRectTransform;
    Engine::Ref<Engine::GridLayoutGroup> m_LayoutGroup;
    Engine::Vector2 m_InitialCellSize{0.0f};
    Engine::Vector2 m_InitialSpacing{0.0f};
};

/// Multiplies its scale when the screen has the orientation.
class OrientationSpecificScaler final : public Engine::Component {
public:
    enum class eOrientation { LANDSCAPE, PORTRAIT };
    friend ENGINE_ENUM(eOrientation, LANDSCAPE, PORTRAIT);
    OrientationSpecificScaler() : Component(Passive{}) {}
    static void Describe(Engine::Fields<OrientationSpecificScaler>& fields);
    static bool IsEqualToScreenOrientation(eOrientation orientation);

private:
    void Awake() override;

    eOrientation m_Orientation = eOrientation::LANDSCAPE;
    Engine::Vector3 m_Scale{1.0f};
};

/// Keeps its rectangle inside the screen's safe area, taken once.
class SafeAreaPadding final : public Engine::Component {
public:
    SafeAreaPadding() : Component(Passive{}) {}
    static void ApplyPadding(const Engine::Ref<Engine::CanvasRect>& rect);
    static Engine::Vector2 GetSafePaddingRatio();

private:
    void Awake() override;
};

/// The screen in the units of the interface camera, measured on first use.
class ScreenUtility {
public:
    static float ScreenHeight();
    static float ScreenWidth();
    static float HalfScreenHeight() { return ScreenHeight() / 2; }
    static float HalfScreenWidth() { return ScreenWidth() / 2; }
    static bool IsPointOnScreen(Engine::Vector3 point, float edgeBuffer);
};

/// Cycles an image through sprites.
class SpriteSwapper final : public Engine::Component {
public:
    SpriteSwapper() : Component(Passive{}) {}
    static void Describe(Engine::Fields<SpriteSwapper>& fields);
    void Next();
    void Previous();
    void UpdateImage() { UpdateImage(m_Image, m_Sprites, m_Index); }
    static void UpdateImage(const Engine::Ref<Engine::CanvasImage>& image,
                            const std::vector<Engine::Ref<Engine::Sprite>>& sprites, int index);
    static int Modulo(int x, int n) { return ((x % n) + n) % n; }
    int Index() const { return m_Index; }

private:
    Engine::Ref<Engine::CanvasImage> m_Image;
    std::vector<Engine::Ref<Engine::Sprite>> m_Sprites;
    int m_Index = 0;
};

class PlatformUtility {
public:
    /// The values by which authored per-platform lists name platforms.
    static constexpr int OSX_EDITOR = 0;
    static constexpr int ANDROID = 11;
    /// The platform that the game runs as: the desktop stands in for Android, as the authoring tool does.
    static int GetTargetPlatform();
};

struct BuildInfo {
    static constexpr bool IsTavixGames = true;
};

}  // namespace TavixStudios::TavixUI::Utilities

namespace TavixStudios::TavixUI::Utilities::Pooling {

/// A pool of objects that carry an image, filled a few at a time.
class TXUIImagePool final : public GameObjectPool {
public:
    static void Describe(Engine::Fields<TXUIImagePool>& fields);
    static constexpr std::string_view DEFAULT_INSTANCE_NAME = "Image";

private:
    void Awake() override;
    void OnDestroy() override;
    void OnGameObjectCreated(Engine::Ref<Engine::GameObject> instance);

    bool m_PreserveAspect = true;
    bool m_RaycastTarget = false;
    float m_FillInterval = 0.1f;
    int m_FillCount = 0;
    std::string m_InstanceName{DEFAULT_INSTANCE_NAME};
};

}  // namespace TavixStudios::TavixUI::Utilities::Pooling
