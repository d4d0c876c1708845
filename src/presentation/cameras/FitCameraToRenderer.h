#pragma once

namespace Engine {
class Camera;
class Renderer;
}  // namespace Engine

namespace TavixStudios::Velkar::Utilities::RendererUtilities {

/// Gives a camera the size and shape of a unit quad, as that is scaled.
class FitCameraToRenderer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<FitCameraToRenderer>& fields);

    FitCameraToRenderer() : Component(Passive{}) {}

    void ResizeCamera() const;
    bool RenderOnUpdate() const;
    void SetRenderOnUpdate(bool isRendering);

private:
    void Awake() override { ResizeCamera(); }

    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Engine::Renderer> m_Renderer;
    float m_Scale = 1.0f;
};

}  // namespace TavixStudios::Velkar::Utilities::RendererUtilities
