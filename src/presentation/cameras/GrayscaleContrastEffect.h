#pragma once

#include <string_view>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace TavixStudios::Cameras::DebugTools::GrayscaleContrast {

/// Turns its camera's picture grey, to judge whether things stand out by their value alone.
class GrayscaleContrastEffect final : public Engine::Component {
public:
    static constexpr std::string_view VALUE_CONTRAST_SHADER = "Tavix Studios/Value Contrast";

    static void Describe(Engine::Fields<GrayscaleContrastEffect>& fields);

    GrayscaleContrastEffect() : Component(Passive{}) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture* destination);

    Engine::Ref<Engine::Shader> m_Shader;
    Engine::Owned<Engine::Material> m_Material;
};

/// Lays a camera with the effect over the whole game.
class GrayscaleContrastRendering {
public:
    static constexpr std::string_view CAMERA_PREFAB_PATH = "Prefabs/GrayscaleContrastCamera";

    static void Toggle();
    static void Activate();
    static void Deactivate();
};

}  // namespace TavixStudios::Cameras::DebugTools::GrayscaleContrast
