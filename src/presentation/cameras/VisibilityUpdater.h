#pragma once

#include "engine/base/Event.h"
#include "engine/render/Camera.h"

/// Tells listeners when the renderer on its object comes into or leaves view, while the main camera is on.
class VisibilityUpdater final : public Engine::Component {
public:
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
    bool IsMainCameraOn();

    Engine::Event<> m_BecameVisible;
    Engine::Event<> m_BecameInvisible;
    Engine::Ref<Engine::Camera> m_Camera;
    bool m_IsVisible = false;
};
