#pragma once

#include "engine/render/Camera.h"
#include "ui/flow/loading/LoadingScreen.h"

namespace Tavix::FlowManagerModule::LoadingScreens {

/// Holds the last frame on the screen while the scenes change beneath it.
class ScreenBufferLoadingScreen final : public LoadingScreen {
public:
    /// CAMERA stops all drawing. RENDER_TEXTURE keeps a copy of the frame, and draws that over everything.
    enum class eMode { CAMERA, RENDER_TEXTURE };
    friend ENGINE_ENUM(eMode, CAMERA, RENDER_TEXTURE);

    static constexpr float MAX_DEPTH = 100.0f;

    static void Describe(Engine::Fields<ScreenBufferLoadingScreen>& fields);

    void Show(Engine::Action<> show, const Engine::Table& flowParameters) override;
    void Hide(Engine::Action<> hide) override;

private:
    void Awake() override;
    void OnShown() override;
    void OnHidden() override;
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture* destination);

    eMode m_Mode = eMode::CAMERA;
    Engine::Vector2 m_TextureSize{1024.0f, 1024.0f};

    bool m_IsRenderingToTexture = false;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Owned<Engine::RenderTexture> m_RenderTexture;
    std::vector<std::pair<Engine::Ref<Engine::Camera>, Engine::CameraClearFlags>> m_CameraInfo;
};

}  // namespace Tavix::FlowManagerModule::LoadingScreens
