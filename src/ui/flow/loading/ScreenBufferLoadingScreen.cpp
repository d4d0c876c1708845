/*
 * Covers a change of scene with the last picture on the screen. In RENDER_TEXTURE mode an own
 * camera copies one frame into a texture and then shows that copy; in CAMERA mode the scene's
 * cameras are switched off and the screen is held. Show waits a frame before the base sequence
 * runs, and OnHidden gives the cameras and the screen back.
 */
#include "ui/flow/loading/ScreenBufferLoadingScreen.h"

#include "core/time/DelayCall.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"

using namespace Engine;

namespace Tavix::FlowManagerModule::LoadingScreens {

ENGINE_CLASS(ScreenBufferLoadingScreen, LoadingScreen);

void ScreenBufferLoadingScreen::Describe(Fields<ScreenBufferLoadingScreen>& fields) {
    fields.Optional("m_Mode", &ScreenBufferLoadingScreen::m_Mode);
    fields.Optional("m_TextureFormat", &ScreenBufferLoadingScreen::m_TextureFormat);
    fields.Optional("m_TextureSize", &ScreenBufferLoadingScreen::m_TextureSize);
}

void ScreenBufferLoadingScreen::Awake() {
    LoadingScreen::Awake();
    // Both settings are overridden, because the camera and texture made below once have to outlast
    // a hide.
    m_DestroyOnHidden = false;
    m_DeactivateAfterLoading = false;
    if (m_Mode != eMode::RENDER_TEXTURE) return;

    m_RenderTexture = Create<RenderTexture>(m_TextureSize.x, m_TextureSize.y, m_TextureFormat);
    m_Camera = GetGameObject()->AddComponent<Camera>();
    m_Camera->SetClearFlags(CLEAR_FLAGS);
    m_Camera->SetDepth(MAX_DEPTH);
    m_Camera->SetCullingMask(CULLING_MASK);
    m_Camera->SetEnabled(false);
    m_Camera->RenderImage.Add(this, &ScreenBufferLoadingScreen::OnRenderImage);
}

void ScreenBufferLoadingScreen::OnDestroy() {
    LoadingScreen::OnDestroy();
    // A screen destroyed while it holds the picture has to release it, or the display would stay
    // frozen.
    if (std::exchange(m_IsHoldingScreen, false)) RenderSystem::Current().SetScreenHeld(false);
}

void ScreenBufferLoadingScreen::Show(Action<> show, const Table& flowParameters) {
    // Set here because the base's Show, which also sets it, runs only a frame later.
    m_IsBusy = true;
    m_IsRenderingToTexture = true;
    if (m_Camera) m_Camera->SetEnabled(true);
    // The lambda copies the callback and the table, as the caller's own may be gone by then.
    DelayCall::ByOneFrame(
        {this, [=, this] { LoadingScreen::Show(show, flowParameters); }});  // once that frame is drawn
}

void ScreenBufferLoadingScreen::OnShown() {
    LoadingScreen::OnShown();
    if (m_Mode != eMode::CAMERA) return;

    for (const Ref<Camera>& camera : Camera::AllCameras()) {
        // The clear flags are saved before they are changed, for OnHidden to restore.
        m_CameraInfo.emplace_back(camera, camera->ClearFlags());
        camera->SetEnabled(false);
        camera->SetClearFlags(CameraClearFlags::Nothing);
        camera->Render();
    }
    // Each frame begins with a clear, so without drawing the screen would go black; held, it keeps the last frame.
    m_IsHoldingScreen = true;
    RenderSystem::Current().SetScreenHeld(true);
}

void ScreenBufferLoadingScreen::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    // The first image after Show is stored and passed through; later ones are replaced by the
    // stored copy.
    const bool isFirst = std::exchange(m_IsRenderingToTexture, false);
    if (isFirst) Graphics::Blit(source, m_RenderTexture.Get());
    Graphics::Blit(isFirst ? source : *m_RenderTexture, destination);
}

void ScreenBufferLoadingScreen::Hide(Action<> hide) {
    if (m_Camera) m_Camera->SetEnabled(false);
    LoadingScreen::Hide(std::move(hide));
}

void ScreenBufferLoadingScreen::OnHidden() {
    LoadingScreen::OnHidden();
    // Taking the list empties it, so a second call restores nothing twice. Cameras destroyed in
    // the meantime are skipped.
    for (const auto& [camera, clearFlags] : std::exchange(m_CameraInfo, {})) {
        if (!camera) continue;
        camera->Render();
        camera->SetClearFlags(clearFlags);
        camera->SetEnabled(true);
    }
    // Released last, once the cameras are drawing again.
    if (std::exchange(m_IsHoldingScreen, false)) RenderSystem::Current().SetScreenHeld(false);
}

}  // namespace Tavix::FlowManagerModule::LoadingScreens
