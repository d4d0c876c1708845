#pragma once

#include "core/time/VelkarTimer.h"
#include "engine/base/Curve.h"
#include "game/player/forms/BaseCarState.h"

namespace Engine {
class AudioSource;
}

/// Driving. The engine climbs through its gears, and a hit sends it back to the first.
class CarIdleState final : public BaseCarState {
public:
    static void Describe(Engine::Fields<CarIdleState>& fields);

    void OnBegin() override;
    void UpdateState() override;
    void OnEnd() override;

private:
    static constexpr std::string_view ANIMATION_NAME = "_Idle";
    static constexpr std::string_view ENGINE_SFX_SUFFIX = "_Engine";
    static constexpr float GEAR_SHIFTING_SECONDS = 60.0f;
    static constexpr float MAX_GEAR_PITCH_INCREMENT = 1.5f;
    static constexpr float ENGINE_FADE_OUT_TIME = 20.0f;  // seconds after a hit

    std::string AnimationName() const override { return ClipName(ANIMATION_NAME); }
    void Awake() override;
    void OnDestroy() override;

    /// The hero's name and "_Engine".
    std::string EngineSoundKey() const;
    void StartEngineSFX();
    void FadeOutEngineSFX();
    void RemoveEngineSFX();
    void OnPlayerHit(float damage);

    Engine::AnimationCurve m_GearShiftingCurve;

    std::string m_EngineSoundKey;  // empty while the engine is off
    float m_CurrentGearShiftingTime = 0.0f;
    Engine::Ref<Engine::AudioSource> m_GearSource;  // the engine's loop, whose pitch climbs with the gears
    VelkarTimer m_EngineSFXTimer{ENGINE_FADE_OUT_TIME};
};
