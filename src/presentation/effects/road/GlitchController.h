#pragma once

#include "core/time/VelkarTimer.h"
#include "engine/base/Curve.h"

namespace Engine {
class Material;
}

namespace TavixStudios::Velkar {

/// Tears the picture, through the main camera's post-process material, for a moment, when the hero is hit.
class GlitchController final : public Engine::Component {
public:
    static constexpr std::string_view INTENSITY_KEY = "_GlitchIntensity";
    static constexpr std::string_view GLITCH_KEYWORD = "ENABLE_GLITCH";
    static constexpr float BASE_INTENSITY = 1.0f;

    static void Describe(Engine::Fields<GlitchController>& fields);

    void StartGlitch(float intensity, float duration);
    void StopGlitch();

private:
    void Update() override;
    void OnDestroy() override { StopGlitch(); }

    void SetGlitching(bool isGlitching);

    Engine::AnimationCurve m_IntensityCurve;
    Engine::Ref<Engine::Material> m_Material;
    VelkarTimer m_DurationTimer;
    float m_Intensity = BASE_INTENSITY;
};

}  // namespace TavixStudios::Velkar
