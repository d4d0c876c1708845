#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Material;
class MeshRenderer;
class RenderTexture;
}  // namespace Engine
class LoadingConfiguration;
class LocalizedText;

namespace TavixStudios::Velkar::AppLauncher {

/// Photographs the loading art with a hint on it, and fades that one picture in and out, in real time.
class LoadingScreenAnimator final : public Engine::Component {
public:
    static constexpr float FADE_TIME = 0.5f;
    static constexpr float OVERLAY_MOVEMENT_SPEED = 800.0f;
    static constexpr int RENDER_TEXTURE_WIDTH = 1024;
    static constexpr int RENDER_TEXTURE_HEIGHT = 1024;
    static constexpr Engine::RenderTextureFormat RENDER_TEXTURE_FORMAT = Engine::RenderTextureFormat::RGB565;

    static void Describe(Engine::Fields<LoadingScreenAnimator>& fields);

    LoadingScreenAnimator();
    ~LoadingScreenAnimator() override;

    void StartAnimation(Engine::Action<> fadeInCallback);
    /// Fades out, except over a run's scene, whose loading screen waits for the first road.
    void EndAnimationSequence(Engine::Action<> fadeOutCallback);
    /// Begins once the minimum loading time, counted from this animator's creation, has passed.
    void FadeOut(Engine::Action<> onComplete);
    /// Takes the running fade to its end.
    void ClearTweener() { m_Tweener.Kill(true); }

private:
    void Awake() override;
    void Update() override;

    void SetUpPicture();
    /// The picture's camera and quad take the interface's view.
    void FitPicture();
    void ChangeHintText();
    Engine::Tween FadeTo(float alpha);
    void OnFadedOut();

    Engine::Ref<Engine::Material> m_RenderTextureMaterial;
    Engine::Ref<Engine::MeshRenderer> m_RenderTextureQuad;
    Engine::Ref<Engine::Camera> m_CaptureCamera;
    Engine::Ref<Engine::Transform> m_OverlayMaskAnchor;
    Engine::Ref<LocalizedText> m_HintText;

    Engine::Owned<LoadingConfiguration> m_Config;
    Engine::Owned<Engine::Material> m_CurrentFadeMaterial;
    Engine::Owned<Engine::RenderTexture> m_TempRenderTexture;
    Engine::Tween m_Tweener;
    Engine::Action<> m_OnFadeComplete;
    std::vector<std::string> m_AvailableHints;  // not yet shown in this round
    float m_TextChangeTime = 0.0f;
    float m_CurrentLoadingTime = 0.0f;
    bool m_IsFadingOut = false;
    bool m_IsRefitDue = false;  // the interface's view has changed under the picture
};

}  // namespace TavixStudios::Velkar::AppLauncher
