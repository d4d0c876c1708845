/*
 * Declares a component whose fades share one timer and one pair of start and target ratios, so a
 * new call takes over from the fade in progress.
 */
#pragma once

#include "core/time/VelkarTimer.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

/// Cross-fades the light that lies over the run's picture.
class ColorDodgeTransitioner final : public Engine::Component {
public:
    struct ColorDodgeInfo {
        static void Describe(Engine::Fields<ColorDodgeInfo>& fields);

        Engine::Ref<Engine::Texture> DodgeTexture;
        float Intensity = 0.0f;
    };

    static constexpr float TRANSITION_TIME = 1.5f;
    struct ShaderProperties {
        static constexpr std::string_view TARGET_DODGE_TEXTURE = "_DodgeTexture2";
        static constexpr std::string_view DODGE_TEXTURE_RATIO = "_DodgeTextureRatio";
        static constexpr std::string_view INTENSITY_RATIO = "_DodgeIntensity";
    };

    static void Describe(Engine::Fields<ColorDodgeTransitioner>& fields);

    /// Picks another light than last time.
    void TransitionOn(bool immediate);
    // Leaves the texture and m_TargetIntensity alone, so the light that fades out is the one that
    // was on, and the intensity ends at m_StartIntensity.
    void TransitionOff(bool immediate) { TransitionTo(0.0f, immediate); }

private:
    void Awake() override;
    void Update() override { m_Timer.Update(); }

    void TransitionTo(float ratio, bool immediate);
    void UpdateDodge();
    void OnTransitionDone();

    Engine::Ref<Engine::Material> m_ColourDodgeMaterial;
    float m_StartIntensity = 0.5f;
    std::vector<ColorDodgeInfo> m_DodgeInfos;

    // As this begins at 0, a first draw of 0 moves on to 1 when there are several entries.
    int m_TargetIndex = 0;
    float m_TargetIntensity = 0.5f;
    VelkarTimer m_Timer{TRANSITION_TIME, false};
    float m_StartRatio = 0.0f;
    float m_TargetRatio = 1.0f;
};
