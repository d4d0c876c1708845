/*
 * Renders the loading art into a texture and fades a quad with that picture in and out.
 * StartAnimation builds the picture, begins the fade and loads the settings; Update then changes
 * the hint at intervals and renders again, until FadeOut stops this and OnFadedOut releases the
 * texture. The material, the texture and the tween belong to one showing and are replaced at the
 * next, while the loading time runs on across showings.
 */
#include "ui/flow/loading/LoadingScreenAnimator.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/flow/loading/LoadingConfiguration.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/flow/screens/View.h"
#include "ui/widgets/localized/LocalizedText.h"

using namespace Engine;

namespace TavixStudios::Velkar::AppLauncher {

ENGINE_CLASS(LoadingScreenAnimator, Component);

// Defined here because the header only forward-declares types that the Owned members hold; here
// they are complete.
LoadingScreenAnimator::LoadingScreenAnimator() = default;
LoadingScreenAnimator::~LoadingScreenAnimator() = default;

void LoadingScreenAnimator::Describe(Fields<LoadingScreenAnimator>& fields) {
    fields.Required("m_RenderTextureMaterial", &LoadingScreenAnimator::m_RenderTextureMaterial);
    fields.Required("m_RenderTextureQuad", &LoadingScreenAnimator::m_RenderTextureQuad);
    fields.Required("m_CaptureCamera", &LoadingScreenAnimator::m_CaptureCamera);
    fields.Required("m_OverlayMaskAnchor", &LoadingScreenAnimator::m_OverlayMaskAnchor);
    fields.Required("m_HintText", &LoadingScreenAnimator::m_HintText);
}

void LoadingScreenAnimator::StartAnimation(Action<> fadeInCallback) {
    // An earlier fade has to end first, or it would go on beside the new one.
    m_Tweener.Kill();
    SetUpPicture();
    m_OnFadeComplete = std::move(fadeInCallback);
    FadeTo(1.0f).OnComplete({this, [this] { m_OnFadeComplete(); }});
    m_Config = Create<LoadingConfiguration>();
    m_Config->Load();
    // Needs the settings loaded just above. It also renders again, as the picture from
    // SetUpPicture was taken before the hint was chosen.
    ChangeHintText();
}

// A window that changes its shape under the loading screen changes the interface's view: the picture is taken again
// in the new one, or it would keep the old one's size and leave bands of the screens beneath it uncovered.
void LoadingScreenAnimator::Awake() {
    CameraManager::OnOrthograpicCameraSizeChanged().Add(this, [this] { m_IsRefitDue = true; });
}

void LoadingScreenAnimator::SetUpPicture() {
    m_IsFadingOut = false;
    // A clone takes the fade, so the alpha of the shared material stays as it is.
    m_CurrentFadeMaterial = Clone(m_RenderTextureMaterial);
    m_RenderTextureQuad->SetSharedMaterial(m_CurrentFadeMaterial);
    m_CurrentFadeMaterial->SetColor(m_CurrentFadeMaterial->GetColor().WithAlpha(0.0f));
    FitPicture();
    m_RenderTextureQuad->GetGameObject()->SetActive(true);

    m_TempRenderTexture = Create<RenderTexture>(RENDER_TEXTURE_WIDTH, RENDER_TEXTURE_HEIGHT, RENDER_TEXTURE_FORMAT);
    m_CaptureCamera->SetTargetTexture(m_TempRenderTexture);
    m_CurrentFadeMaterial->SetMainTexture(m_TempRenderTexture);
    m_CaptureCamera->Render();
}

void LoadingScreenAnimator::FitPicture() {
    const Camera& screen = *CameraManager::Instance()->GUICamera();
    const Ref<Transform> eye = m_CaptureCamera->GetTransform();
    // The capture camera follows the interface's camera but keeps its own depth.
    eye->SetPosition(Vectors::WithZ(screen.GetTransform()->Position(), eye->Position().z));
    m_CaptureCamera->SetOrthographicSize(screen.OrthographicSize());
    m_CaptureCamera->SetAspect(screen.Aspect());

    // The orthographic size is half the height of the view: a size of 5 with an aspect of 2 gives
    // a quad scale of 20 by 10.
    const float height = 2.0f * screen.OrthographicSize();
    m_RenderTextureQuad->GetTransform()->SetLocalScale({height * screen.Aspect(), height, 1.0f});
}

void LoadingScreenAnimator::ChangeHintText() {
    // Hints are drawn without repeats until the list is used up, then it is refilled. The last
    // hint of one round can still be the first of the next.
    if (m_AvailableHints.empty()) m_AvailableHints = m_Config->CurrentLoadingData().HintsWhitelist;
    if (!m_AvailableHints.empty()) {
        const auto hint = m_AvailableHints.begin() + Random::Range(0, static_cast<int>(m_AvailableHints.size()));
        m_HintText->SetKey(*hint);
        // Erased after its use, since erasing invalidates the iterator.
        m_AvailableHints.erase(hint);
    }
    // The quad shows a still picture, so a new text appears only after another render.
    m_CaptureCamera->Render();
}

// The loading time counts from creation, before the first show too.
void LoadingScreenAnimator::Update() {
    // Here rather than in the handler, once whatever follows the interface's view has been laid out in the new one.
    if (std::exchange(m_IsRefitDue, false) && m_TempRenderTexture) {
        FitPicture();
        m_CaptureCamera->Render();
    }
    if (m_IsFadingOut) return;

    const float deltaTime = Time::UnscaledDeltaTime();
    m_OverlayMaskAnchor->Translate(Vectors::Up * OVERLAY_MOVEMENT_SPEED * deltaTime);
    m_CurrentLoadingTime += deltaTime;
    m_TextChangeTime += deltaTime;
    // The settings do not exist before the first StartAnimation.
    if (m_Config && m_TextChangeTime >= m_Config->CurrentLoadingData().TextVisibilityTime) {
        m_TextChangeTime = 0.0f;
        ChangeHintText();
    }
}

void LoadingScreenAnimator::EndAnimationSequence(Action<> fadeOutCallback) {
    const Ref<View> view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance()->CurrentView();
    // On this path the callback is neither kept nor called, and the picture stays up until a later
    // call fades it.
    if (view && view->Key() == FlowManagerUtility::GAME_SCENE) return;
    FadeOut(std::move(fadeOutCallback));
}

void LoadingScreenAnimator::FadeOut(Action<> onComplete) {
    m_Tweener.Kill();
    m_OnFadeComplete = std::move(onComplete);
    // Set before the delay, not after it, so the hint and the loading time already stand still
    // while the fade waits.
    m_IsFadingOut = true;
    FadeTo(0.0f)
        .SetDelay(std::max(0.0f, m_Config->CurrentLoadingData().MinLoadingTime - m_CurrentLoadingTime))
        .OnComplete({this, &LoadingScreenAnimator::OnFadedOut});
}

Tween LoadingScreenAnimator::FadeTo(float alpha) {
    m_Tweener =
        Tweens::MaterialAlpha(m_CurrentFadeMaterial, alpha, FADE_TIME).SetUpdate(TweenUpdate::Late).SetUnscaled();
    return m_Tweener;
}

void LoadingScreenAnimator::OnFadedOut() {
    m_RenderTextureQuad->GetGameObject()->SetActive(false);
    // Camera and material let go of the texture before it is released. The callback comes last,
    // when the picture is gone.
    m_CaptureCamera->SetTargetTexture(nullptr);
    m_CurrentFadeMaterial->SetMainTexture(nullptr);
    m_TempRenderTexture = {};
    m_OnFadeComplete();
}

}  // namespace TavixStudios::Velkar::AppLauncher
