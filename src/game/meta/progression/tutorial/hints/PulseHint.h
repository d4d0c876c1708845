#pragma once

#include <optional>

#include "game/foundation/time/VelkarTimer.h"
#include "presentation/screenfit/RepositionToResizeCam.h"

/// Draws the eye by making its object swell and shrink for a few waves, once or again and again.
class PulseHint final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PulseHint>& fields);

    void TurnOn(bool useDelay);
    void TurnOff();
    void PlayOnce();
    bool IsPlaying() const { return m_StartTime.has_value(); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    float Now() const;

    float m_PunchScaleMagnitude = 0.1f;
    RepositionToResizeCam::eAxis m_Axis = RepositionToResizeCam::eAxis::X_AND_Y;
    float m_PunchScaleFrequency = 0.75f;  // seconds for one wave
    float m_NumberOfWaves = 5;
    bool m_StartTurnedOn = false;
    float m_StartDelay = 0;
    float m_ReplayDelay = 10;
    bool m_UseScaledTime = true;

    std::optional<float> m_StartTime;  // of the pulse under way
    bool m_IsForceOn = false;          // another pulse will follow
    VelkarTimer m_Timer{0.0f, false};
    Engine::Vector3 m_StartScale{1.0f};
};
