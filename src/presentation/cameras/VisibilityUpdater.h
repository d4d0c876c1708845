#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/render/Camera.h"

/// Tells listeners when the renderer on its object comes into or leaves view, while the main camera is on.
///
/// A screen of another shape may show more of the world than the screen that the road is laid out for, and what is
/// started by coming into view (a rail, a turret, a hazard) must start at the same place on both. So where the view
/// shows more, coming into view is told only once the object is also inside the part of the view that the laid-out
/// screen would show. Leaving view is told as the object leaves the screen.
class VisibilityUpdater final : public Engine::Component {
public:
    /// The part of the main camera's view that the screen the road is laid out for would show, in viewport units; none
    /// when the view shows no more than that.
    using LayoutView = std::optional<Engine::Rect> (*)();
    static void SetLayoutView(LayoutView layoutView);

    VisibilityUpdater() : Component(Passive{}) {}

    /// Each of these forgets that the object was visible, so the next report is passed on.
    void AddBecameVisible(const Engine::Action<>& listener);
    void RemoveBecameVisible(const Engine::Action<>& listener);
    void AddBecameInvisible(const Engine::Action<>& listener);
    void RemoveBecameInvisible(const Engine::Action<>& listener);

    Engine::Ref<Engine::Camera> MainCamera();

private:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    void OnDestroy() override { WaitForLayoutView(false); }
    bool IsMainCameraOn();
    bool IsInLayoutView();
    /// Looks once a frame, after the renderers' own reports, whether an object in view has reached that part.
    void WaitForLayoutView(bool isWaiting);
    void CheckLayoutView();

    Engine::Event<> m_BecameVisible;
    Engine::Event<> m_BecameInvisible;
    Engine::Ref<Engine::Camera> m_Camera;
    bool m_IsVisible = false;
    bool m_IsWaiting = false;
};
