#include "presentation/cameras/VisibilityUpdater.h"

#include "engine/device/Application.h"
#include "presentation/cameras/CameraManager.h"

ENGINE_CLASS(VisibilityUpdater, Engine::Component);

void VisibilityUpdater::AddBecameVisible(const Engine::Action<>& listener) {
    m_BecameVisible.Add(listener);
    m_IsVisible = false;
}

void VisibilityUpdater::RemoveBecameVisible(const Engine::Action<>& listener) {
    m_BecameVisible.Remove(listener);
    m_IsVisible = false;
}

void VisibilityUpdater::AddBecameInvisible(const Engine::Action<>& listener) {
    m_BecameInvisible.Add(listener);
    m_IsVisible = false;
}

void VisibilityUpdater::RemoveBecameInvisible(const Engine::Action<>& listener) {
    m_BecameInvisible.Remove(listener);
    m_IsVisible = false;
}

Engine::Ref<Engine::Camera> VisibilityUpdater::MainCamera() {
    // Renderers report as they are destroyed, which must not bring the camera manager back.
    if (!m_Camera && !Engine::Application::IsQuitting()) m_Camera = CameraManager::Instance()->MainCamera();
    return m_Camera;
}

bool VisibilityUpdater::IsMainCameraOn() {
    return MainCamera() && m_Camera->IsEnabled();
}

void VisibilityUpdater::OnBecameVisible() {
    if (!IsMainCameraOn() || m_IsVisible) return;
    m_IsVisible = true;
    m_BecameVisible.Raise();
}

void VisibilityUpdater::OnBecameInvisible() {
    if (!IsMainCameraOn()) return;
    m_IsVisible = false;
    m_BecameInvisible.Raise();
}
