#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "ui/flow/loading/LoadingScreen.h"

namespace Tavix::FlowManagerModule::LoadingScreens {

/// Holds the last frame on the screen while the scenes change beneath it.
class ScreenBufferLoadingScreen final : public LoadingScreen {
public:
    /// CAMERA stops all drawing and holds the picture on the screen. RENDER_TEXTURE keeps a copy of the frame, and
    /// draws that over everything.
    enum class eMode { CAMERA, RENDER_TEXTURE };
    friend ENGINE_ENUM(eMode, CAMERA, RENDER_TEXTURE);

    static constexpr Engine::CameraClearFlags CLEAR_FLAGS = Engine::CameraClearFlags::Nothing;
    static constexpr Engine::LayerMask CULLING_MASK{0};
    /// Marks its camera as hidden from an object inspector; this engine has none, so nothing reads it.
    static constexpr int HIDE_FLAGS = 2;
    static constexpr float MAX_DEPTH = 100.0f;

    static void Describe(Engine::Fields<ScreenBufferLoadingScreen>& fields);

    void Show(Engine::Action<> show, const Engine::Table& flowParameters) override;
    void Hide(Engine::Action<> hide) override;

    eMode Mode() const { return m_Mode; }
    Engine::RenderTextureFormat TextureFormat() const { return m_TextureFormat; }
    Engine::Vector2Int TextureSize() const { return m_TextureSize; }

private:
    void Awake() override;
    /// A screen that is gone holds no picture.
    void OnDestroy() override;
    void OnShown() override;
    void OnHidden() override;
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture* destination);

    eMode m_Mode = eMode::CAMERA;
    Engine::RenderTextureFormat m_TextureFormat = Engine::RenderTextureFormat::ARGB32;
    Engine::Vector2Int m_TextureSize{1024, 1024};

    bool m_IsRenderingToTexture = false;
    bool m_IsHoldingScreen = false;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Owned<Engine::RenderTexture> m_RenderTexture;
    std::vector<std::pair<Engine::Ref<Engine::Camera>, Engine::CameraClearFlags>> m_CameraInfo;
};

}  // namespace Tavix::FlowManagerModule::LoadingScreens
