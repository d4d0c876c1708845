#pragma once

#include "core/time/VelkarTimer.h"
#include "presentation/screenfit/RepositionToResizeCam.h"

/// Draws the eye by making its object swell and shrink for a few waves, once or again and again.
class PulseHint final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PulseHint>& fields);

    void TurnOn(bool useDelay);
    void TurnOff();
    void PlayOnce();
    /// A single pulse is under way; the repeating one does not count.
    bool IsPlaying() const { return m_IsPlaying; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    float Now() const;
    void OnTimerDone();
    void StartTimer(float delay);

    float m_PunchScaleMagnitude = 0.1f;
    RepositionToResizeCam::eAxis m_Axis = RepositionToResizeCam::eAxis::X_AND_Y;
    float m_PunchScaleFrequency = 0.75f;  // seconds for one wave
    float m_NumberOfWaves = 5;
    bool m_StartTurnedOn = false;
    float m_StartDelay = 0;
    float m_ReplayDelay = 10;
    bool m_UseScaledTime = true;

    bool m_IsPlaying = false;
    bool m_IsForceOn = false;
    float m_StartTime = 0;  // of the pulse under way
    VelkarTimer m_Timer{0.0f, false};
    Engine::Vector3 m_StartScale{1.0f};
};
