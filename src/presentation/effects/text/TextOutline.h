#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Renderer;
class RenderTexture;
}  // namespace Engine

/// A glow behind the text on its parent: a camera of its own draws the text into a small texture, which quads show.
class TextOutline final : public Engine::Component {
public:
    static constexpr int RENDER_TEXTURE_WIDTH = 256;
    static constexpr int RENDER_TEXTURE_HEIGHT = 256;
    static constexpr int RENDER_TEXTURE_DEPTH_BUFFER = 0;
    /// Where nothing else is, so that the camera sees the text alone.
    static constexpr Engine::Vector3 OFFSCREEN_PICTURE_LOCATION{1000.0f, 1000.0f, 0.0f};

    static void Describe(Engine::Fields<TextOutline>& fields);

    /// Once; the first frame and the first Render see to it.
    void Initialize();
    /// Call it after changing the text.
    void Render();
    void ChangeGlowColor(Engine::Color color);

    /// Whether the camera draws in every frame.
    bool RenderOnUpdate() const;
    void SetRenderOnUpdate(bool isRendering);

private:
    void Start() override { Initialize(); }

    void ResizeCamera() const;

    Engine::Ref<Engine::Camera> m_OutlineCamera;
    std::vector<Engine::Ref<Engine::Renderer>> m_OutlineRenderers;
    Engine::Color m_OutlineColor = Engine::Color::White;
    bool m_RenderOnStart = false;
    bool m_ResizeOnRender = false;
    bool m_UseLossyScale = false;
    bool m_RepositionParentOnRender = true;

    Engine::Owned<Engine::RenderTexture> m_RenderTexture;
    bool m_IsInitalized = false;
    bool m_IsTextOnParent = false;
};
