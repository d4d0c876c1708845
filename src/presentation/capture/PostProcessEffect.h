#pragma once

namespace Engine {
class Camera;
class Material;
class Renderer;
class RenderTexture;
}  // namespace Engine

/// On the main camera. It can freeze the world's picture behind the interface, so that a paused run costs no drawing,
/// and can pass the live picture through a material.
class PostProcessEffect final : public Engine::Component {
public:
    static constexpr float LOW_END_SCREEN_SIZE_MULTIPLIER = 0.5f;

    static void Describe(Engine::Fields<PostProcessEffect>& fields);

    static Engine::Ref<PostProcessEffect> OfMainCamera();

    void InitializeRenderTexture();
    /// Shows the present picture and switches the camera off.
    void TakeCapture();
    void ReleaseCapture();
    /// Both hide the picture but leave the camera as it is.
    void CleanUpRenderTexture();
    void DisableCaptureQuad();

    void SetPostProcessEnabled(bool isEnabled) { m_PostProcessEnabled = isEnabled; }

private:
    void Awake() override;
    void Start() override;
    void OnScreenResized();
    void LateUpdate() override;

    bool IsPostProcessing() const { return m_PostProcessEnabled && !m_IsLowEndDevice; }
    void FitCaptureQuad();
    void OnPreRender();
    void OnPostRender();

    Engine::Ref<Engine::Material> m_Material;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Engine::Renderer> m_CaptureQuad;
    bool m_PostProcessEnabled = false;

    Engine::Owned<Engine::RenderTexture> m_RenderTexture;
    float m_ScreenSizeMultiplier = 1.0f;
    bool m_IsLowEndDevice = false;
    bool m_IsCapturing = false;
    bool m_IsRetakeDue = false;                  // the window has changed its size under the frozen picture
    std::optional<Engine::Rect> m_RectOnScreen;  // while the camera draws into the picture
};
