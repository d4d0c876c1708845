/*
 * Passes a renderer's visibility reports on to listeners, holding back the visible one until the
 * object overlaps the layout view. OnBecameVisible either tells at once or starts a per-frame
 * check, which tells later and then stops itself. m_IsVisible keeps the same arrival from being
 * told twice, and m_IsWaiting keeps the check from being hooked in twice.
 */
#include "presentation/cameras/VisibilityUpdater.h"

#include "engine/device/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ENGINE_CLASS(VisibilityUpdater, Engine::Component);

namespace {

// Shared by all updaters. Until SetLayoutView is called it is null, and the whole view counts.
VisibilityUpdater::LayoutView& GivenLayoutView() {
    static VisibilityUpdater::LayoutView layoutView = nullptr;
    return layoutView;
}

}  // namespace

void VisibilityUpdater::SetLayoutView(LayoutView layoutView) {
    GivenLayoutView() = layoutView;
}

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
    // MainCamera() has to come first, as it fills m_Camera. IsInLayoutView uses m_Camera without
    // asking again, so its callers test this beforehand.
    return MainCamera() && m_Camera->IsEnabled();
}

bool VisibilityUpdater::IsInLayoutView() {
    const LayoutView layoutView = GivenLayoutView();
    const std::optional<Rect> part = layoutView ? layoutView() : std::nullopt;
    if (!part) return true;

    // A shake may turn the view a little: the box holds all four corners.
    Vector2 low(std::numeric_limits<float>::max());
    // The box starts inside out, so the first corner replaces both ends.
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const Vector2& corner :
         {part->Min(), part->Max(), Vector2(part->XMin(), part->YMax()), Vector2(part->XMax(), part->YMin())}) {
        const Vector2 world(m_Camera->ViewportToWorldPoint({corner, 0.0f}));
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    for (const Ref<Renderer>& renderer : GetComponents<Renderer>()) {
        if (!renderer->IsVisible()) continue;
        const Bounds bounds = renderer->GetBounds();
        const Vector2 min(bounds.Min());
        const Vector2 max(bounds.Max());
        // Two boxes overlap when they do so on both axes; touching edges count. One visible
        // renderer is enough, and an object with none is not in view.
        if (min.x <= high.x && max.x >= low.x && min.y <= high.y && max.y >= low.y) return true;
    }
    return false;
}

void VisibilityUpdater::WaitForLayoutView(bool isWaiting) {
    // A call that changes nothing ends here, so stopping is harmless when no check is running.
    if (std::exchange(m_IsWaiting, isWaiting) == isWaiting) return;
    if (isWaiting) {
        FrameLoop::At(FramePhase::Visibility).Add(this, &VisibilityUpdater::CheckLayoutView);
    } else {
        FrameLoop::At(FramePhase::Visibility).Remove(this, &VisibilityUpdater::CheckLayoutView);
    }
}

void VisibilityUpdater::CheckLayoutView() {
    // A repeated report from the renderer may have told the listeners while the check was still
    // hooked in.
    if (m_IsVisible) return WaitForLayoutView(false);
    if (!IsMainCameraOn() || !IsInLayoutView()) return;
    WaitForLayoutView(false);
    // Set before the event: a listener that adds or removes itself clears the flag, and setting it
    // afterwards would undo that.
    m_IsVisible = true;
    m_BecameVisible.Raise();
}

void VisibilityUpdater::OnBecameVisible() {
    if (!IsMainCameraOn() || m_IsVisible) return;
    if (!IsInLayoutView()) return WaitForLayoutView(true);
    m_IsVisible = true;
    m_BecameVisible.Raise();
}

void VisibilityUpdater::OnBecameInvisible() {
    // Ends the wait even with the main camera off, or an object that has left could still be told
    // as visible.
    WaitForLayoutView(false);
    if (!IsMainCameraOn()) return;
    m_IsVisible = false;
    // Raised without looking at m_IsVisible, so an object that leaves while still waiting is told
    // as invisible though it was never told as visible.
    m_BecameInvisible.Raise();
}
