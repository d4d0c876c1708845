#pragma once

#include "engine/animation/Ease.h"
#include "engine/canvas/Controls.h"

namespace Engine {
class Canvas;
class CanvasRect;
}  // namespace Engine

namespace TavixStudios::TavixUI {

namespace Utilities {
class CanvasElementEvents;
}
class ITXUIButton;
class TXUIEventSystem;
class TXUIScrollRect;

/// Links selectables by where they lie on the screen.
namespace SelectableExtensions {
enum class eDirection { UP, DOWN, LEFT, RIGHT };
ENGINE_ENUM(eDirection, UP, DOWN, LEFT, RIGHT);

/// The two corners of the edge that faces the direction, as seen looking along it, and the direction.
struct sQuadrantInfo {
    Engine::Vector3 LeftCorner;
    Engine::Vector3 RightCorner;
    Engine::Vector3 Direction;
};
using Candidates = std::vector<Engine::Ref<Engine::Selectable>>;

Engine::Ref<Engine::Selectable> FindNearestSelectable(const Engine::Ref<Engine::Selectable>& selectable,
                                                      const Candidates& others);
Engine::Ref<Engine::Selectable> FindNearestSelectable(const Engine::Ref<Engine::Selectable>& selectable,
                                                      const Candidates& others, eDirection direction);
Engine::Ref<Engine::Selectable> FindSelectableOnUp(const Engine::Ref<Engine::Selectable>& selectable,
                                                   const Candidates& others);
Engine::Ref<Engine::Selectable> FindSelectableOnDown(const Engine::Ref<Engine::Selectable>& selectable,
                                                     const Candidates& others);
Engine::Ref<Engine::Selectable> FindSelectableOnLeft(const Engine::Ref<Engine::Selectable>& selectable,
                                                     const Candidates& others);
Engine::Ref<Engine::Selectable> FindSelectableOnRight(const Engine::Ref<Engine::Selectable>& selectable,
                                                      const Candidates& others);
Engine::Ref<Engine::Selectable> FindNearestSelectableInQuadrant(const Engine::Ref<Engine::Selectable>& selectable,
                                                                const Candidates& others,
                                                                const sQuadrantInfo& quadrant);
/// Degrees; positive for a clockwise turn in the xy plane.
float GetSignedAngle(Engine::Vector3 from, Engine::Vector3 to);
}  // namespace SelectableExtensions

namespace NavigationExtensions {
Engine::Navigation Clone(const Engine::Navigation& navigation);
}

/// Links every selectable below it to its nearest neighbours on the screen.
class NavigationGroup final : public Engine::Component {
public:
    NavigationGroup() : Component(Passive{}) {}
    void UpdateChildSelectables();
    void UpdateNavigationLinks();
    const std::vector<Engine::Ref<Engine::Selectable>>& Selectables() const { return m_Selectables; }

private:
    void Awake() override { UpdateChildSelectables(); }

    std::vector<Engine::Ref<Engine::Selectable>> m_Selectables;
};

/// A screen's own navigation rules, applied again after every layout pass once it is initialized: by its screen, or
/// by itself on its first frame when its canvas element's events are authored.
class NavigationLayout : public Engine::Component {
public:
    static void Describe(Engine::Fields<NavigationLayout>& fields);
    virtual void Initialize(const Engine::Ref<Utilities::CanvasElementEvents>& canvasElementEvents);
    virtual void UpdateNavigationLinks() = 0;
    void ClearCanvasElementEvents();

protected:
    NavigationLayout() = default;
    void SetupCanvasElementEvents();
    void Start() override;
    void OnDestroy() override { ClearCanvasElementEvents(); }

    Engine::Ref<Utilities::CanvasElementEvents> m_CanvasElementEvents;
    bool m_IsInitialized = false;
};

/// Scrolls a scroll area so that the selected button stays on the screen.
class TXUIAutoScroller final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TXUIAutoScroller>& fields);
    static constexpr int BOTTOM_LEFT_CORNER_INDEX = 0;
    static constexpr float SCROLLER_HEIGHT_SCALER = 0.75f;

    void OnElementSelected(ITXUIButton& button);
    void ScrollToPosition(Engine::Vector3 target);
    float GetVerticalNormalizedPosition(Engine::Vector3 target) const;
    void OnScrollUpdate(float ratio);
    static bool IsPositionOnScreen(Engine::Vector3 position, float edgeBuffer);
    TXUIAutoScroller() : Component(Passive{}) {}

private:
    void Awake() override;
    void OnDestroy() override;

    Engine::Ease m_EaseType = Engine::Ease::OutQuad;
    float m_AnimationDuration = 0.5f;
    float m_EdgePadding = 100;
    Engine::Ref<TXUIScrollRect> m_Scroller;
    Engine::Ref<Engine::CanvasRect> m_ScrollerRect;
    std::vector<ITXUIButton*> m_SelectableElements;
    std::vector<Engine::Ref<Engine::Component>> m_SelectableComponents;
};

/// Clears the first selection except on television boxes, where the remote needs one.
class InitializeFirstSelected final : public Engine::Component {
public:
    InitializeFirstSelected() : Component(Passive{}) {}
    static void Describe(Engine::Fields<InitializeFirstSelected>& fields);

private:
    void Awake() override;

    Engine::Ref<Engine::EventSystem> m_EventSystem;
};

/// Puts the canvas of its object in front of the interface or the main camera.
class TavixUICanvasSetup final : public Engine::Component {
public:
    enum class eCameraTypes { MAIN, GUI };
    friend ENGINE_ENUM(eCameraTypes, MAIN, GUI);
    TavixUICanvasSetup() : Component(Passive{}) {}
    static void Describe(Engine::Fields<TavixUICanvasSetup>& fields);

private:
    void OnEnable() override;

    eCameraTypes m_CameraToAttachTo = eCameraTypes::MAIN;
};

// Carried by authored screens for television boxes; they do nothing here.
class AppleTVHighlightedColor final : public Engine::Component {
public:
    AppleTVHighlightedColor() : Component(Passive{}) {}
};
class AppleTVScrollBar final : public Engine::Scrollbar {};
class AutoSelectCloseButton final : public Engine::Component {
public:
    AutoSelectCloseButton() : Component(Passive{}) {}
};
class AutoSelectScrollBar final : public Engine::Component {
public:
    AutoSelectScrollBar() : Component(Passive{}) {}
};
/// The event system reads its input itself, so there is no input module to hold.
class ScrollInputModifier final : public Engine::Component {
public:
    ScrollInputModifier() : Component(Passive{}) {}
    static void Describe(Engine::Fields<ScrollInputModifier>& fields);

private:
    float m_ScrollActionsPerSecond = 100;
    float m_ScrollRepeatDelay = 0.5f;
    float m_InitialActionsPerSecond = 0;
    float m_InitialRepeatDelay = 0;
    Engine::Ref<TXUIEventSystem> m_EventSystem;
    Engine::Ref<Engine::GameObject> m_LastSelected;
};

}  // namespace TavixStudios::TavixUI
