#pragma once

#include <string_view>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class MeshRenderer;
class RenderTexture;
}  // namespace Engine
class InGameRenderTexture;
class TavixSprite;

namespace TavixStudios::Velkar::WorldWideEvents {

/// An event's emblem. Its two sprite layers are drawn once into a texture of its own, which a quad shows clipped; in
/// the run it is cut from the run's icon sheet instead. Without the event that is asked for, it keeps its picture.
class EventIcon final : public Engine::Component {
public:
    static constexpr std::string_view CLIP_U_MINMAX_LENGTHS_SHADER_KEY = "_ClipUMinMaxLengths";
    static constexpr std::string_view CLIP_V_MINMAX_LENGTHS_SHADER_KEY = "_ClipVMinMaxLengths";

    static void Describe(Engine::Fields<EventIcon>& fields);

    EventIcon() : Component(Passive{}) {}

    void SetCurrentEvent();
    void SetPreviousEvent();
    void SetIcons(std::string_view background, std::string_view foreground);
    void GetIconCapture();

private:
    void Awake() override;
    void ShowLayers(bool show);
    void WriteClipSettings();
    Engine::Ref<Engine::RenderTexture> CaptureTexture();

    Engine::Ref<TavixSprite> m_Background;
    Engine::Ref<TavixSprite> m_Foreground;
    Engine::Ref<Engine::MeshRenderer> m_Quad;
    Engine::Ref<Engine::Camera> m_CaptureCamera;
    // Per axis of the quad, in its own 0 to 1: the lowest and highest coordinate kept, then the lengths over which
    // the picture fades in above the lowest and out below the highest.
    Engine::Vector4 m_ClipUSettings{0.0f, 1.0f, 0.0f, 0.0f};
    Engine::Vector4 m_ClipVSettings{0.0f, 1.0f, 0.0f, 0.0f};
    Engine::Ref<InGameRenderTexture> m_IconCapture;

    Engine::Owned<Engine::RenderTexture> m_Capture;
};

}  // namespace TavixStudios::Velkar::WorldWideEvents
