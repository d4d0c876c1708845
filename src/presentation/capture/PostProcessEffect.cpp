#include "presentation/capture/PostProcessEffect.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "platform/device/HardwareManager.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ENGINE_CLASS(PostProcessEffect, Component);

void PostProcessEffect::Describe(Fields<PostProcessEffect>& fields) {
    fields.Required("m_Material", &PostProcessEffect::m_Material);
    fields.Required("m_Camera", &PostProcessEffect::m_Camera);
    fields.Required("m_CaptureQuad", &PostProcessEffect::m_CaptureQuad);
    fields.Optional("m_PostProcessEnabled", &PostProcessEffect::m_PostProcessEnabled);
}

Ref<PostProcessEffect> PostProcessEffect::OfMainCamera() {
    if (CameraManager::IsInstanceNull()) return nullptr;
    const Ref<Camera> camera = CameraManager::Instance()->MainCamera();
    return camera ? camera->GetComponent<PostProcessEffect>() : nullptr;
}

void PostProcessEffect::Awake() {
    InitializeRenderTexture();
    m_Camera->PreRender.Add(this, &PostProcessEffect::OnPreRender);
    m_Camera->PostRender.Add(this, &PostProcessEffect::OnPostRender);
    Screen::Resized().Add(this, &PostProcessEffect::OnScreenResized);
}

// A window resized under a frozen picture takes a new one, at its new size and shape, of the world the picture froze:
// the old one would be stretched over the new view, and blurred when the window has grown. It is taken once the
// cameras have been fitted to the new shape, which may come after this: taken at once, it kept the old view's share
// of the new window and was squeezed or cut into the new view.
void PostProcessEffect::OnScreenResized() {
    m_IsRetakeDue = m_CaptureQuad->IsEnabled();
}

void PostProcessEffect::LateUpdate() {
    if (std::exchange(m_IsRetakeDue, false) && m_CaptureQuad->IsEnabled()) TakeCapture();
}

void PostProcessEffect::Start() {
    FitCaptureQuad();
    DisableCaptureQuad();
}

void PostProcessEffect::InitializeRenderTexture() {
    m_IsLowEndDevice = HardwareManager::Instance()->IsLowEndDevice();
    if (m_IsLowEndDevice) m_ScreenSizeMultiplier = LOW_END_SCREEN_SIZE_MULTIPLIER;
    // The camera's own view, which is narrower or lower than the screen in a pillar- or letter-boxed window: a
    // picture of the whole screen would be squeezed into it. A window that has changed its size takes a new one.
    const Vector2 view = Screen::Size() * m_Camera->GetRect().Size();
    const Vector2Int size = glm::max(Vector2Int(view * m_ScreenSizeMultiplier), Vector2Int(1));
    if (m_RenderTexture && Vector2Int(m_RenderTexture->Size()) == size) return;
    m_RenderTexture = Create<RenderTexture>(size.x, size.y);
    m_CaptureQuad->SharedMaterial()->SetMainTexture(m_RenderTexture.Get());
}

void PostProcessEffect::FitCaptureQuad() {
    const Ref<Camera> camera = CameraManager::Instance()->GUICamera();
    const Ref<Transform> quad = m_CaptureQuad->GetTransform();
    const float height = 2.0f * camera->OrthographicSize();
    quad->SetParent(camera->GetTransform(), Keep::Local);
    quad->SetLocalPosition({0.0f, 0.0f, camera->FarClipPlane()});
    quad->SetLocalScale({height * camera->Aspect(), height, 1.0f});
}

// The picture holds the camera's whole view, and goes back over the camera's own rectangle of the screen: in a pillar-
// or letter-boxed window that is the game's column, and the bars beside it are left alone.
void PostProcessEffect::OnPreRender() {
    if (!IsPostProcessing() || m_IsCapturing) return;
    InitializeRenderTexture();
    m_RectOnScreen = m_Camera->GetRect();
    m_Camera->SetRect({0.0f, 0.0f, 1.0f, 1.0f});
    m_Camera->SetTargetTexture(m_RenderTexture.Get());
}

void PostProcessEffect::OnPostRender() {
    if (!m_RectOnScreen) return;
    m_Camera->SetTargetTexture(nullptr);
    m_Camera->SetRect(*std::exchange(m_RectOnScreen, std::nullopt));
    Graphics::Blit(*m_RenderTexture, nullptr, m_Material.Get(), m_Camera->GetPixelRect());
}

void PostProcessEffect::TakeCapture() {
    InitializeRenderTexture();
    FitCaptureQuad();

    // The picture holds the camera's whole view, which its rectangle on the screen would shrink again.
    m_IsCapturing = true;
    const Rect onScreen = m_Camera->GetRect();
    m_Camera->SetRect({0.0f, 0.0f, 1.0f, 1.0f});
    m_Camera->SetTargetTexture(m_RenderTexture.Get());
    m_Camera->Render();
    m_Camera->SetTargetTexture(nullptr);
    m_Camera->SetRect(onScreen);
    m_IsCapturing = false;
    if (IsPostProcessing()) Graphics::Blit(*m_RenderTexture, m_RenderTexture.Get(), m_Material.Get());

    m_CaptureQuad->SetEnabled(true);
    m_Camera->SetEnabled(false);
}

void PostProcessEffect::ReleaseCapture() {
    DisableCaptureQuad();
    m_Camera->SetEnabled(true);
}

void PostProcessEffect::CleanUpRenderTexture() {
    if (!m_RenderTexture) return;
    m_RenderTexture = {};
    DisableCaptureQuad();
}

void PostProcessEffect::DisableCaptureQuad() {
    m_CaptureQuad->SetEnabled(false);
}
