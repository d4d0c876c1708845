/*
 * Swells and shrinks the object's scale along a sine wave, measured from m_StartTime. PlayOnce
 * runs one pulse through m_IsPlaying. TurnOn runs one through m_IsForceOn, and when that ends
 * Update sets the timer to turn it on again after m_ReplayDelay. Both end by putting back the
 * scale that Awake stored.
 */
#include "game/meta/progression/tutorial/hints/PulseHint.h"

using namespace Engine;

ENGINE_CLASS(PulseHint, Component);

void PulseHint::Describe(Fields<PulseHint>& fields) {
    fields.Optional("m_PunchScaleMagnitude", &PulseHint::m_PunchScaleMagnitude);
    fields.Optional("m_Axis", &PulseHint::m_Axis);
    fields.Optional("m_PunchScaleFrequency", &PulseHint::m_PunchScaleFrequency);
    fields.Optional("m_NumberOfWaves", &PulseHint::m_NumberOfWaves);
    fields.Optional("m_StartTurnedOn", &PulseHint::m_StartTurnedOn);
    fields.Optional("m_StartDelay", &PulseHint::m_StartDelay);
    fields.Optional("m_ReplayDelay", &PulseHint::m_ReplayDelay);
    fields.Optional("m_UseScaledTime", &PulseHint::m_UseScaledTime);
}

// Taken before anything can pulse or turn it off.
void PulseHint::Awake() {
    m_StartScale = GetTransform()->LocalScale();
}

void PulseHint::Start() {
    if (!m_StartTurnedOn) return;
    if (m_StartDelay > 0) {
        StartTimer(m_StartDelay);
    } else {
        TurnOn(false);
    }
}

void PulseHint::OnDestroy() {
    m_Timer.m_OnDone.Clear();
}

/// The delay's one callback turns the repeating pulse on.
void PulseHint::StartTimer(float delay) {
    // Cleared first, so that a second call before the delay is over does not leave two callbacks.
    m_Timer.m_OnDone.Clear();
    m_Timer.m_OnDone.Add(this, &PulseHint::OnTimerDone);
    m_Timer.Start(delay);
}

void PulseHint::OnTimerDone() {
    TurnOn(false);
    m_Timer.m_OnDone.Clear();
}

void PulseHint::TurnOn(bool useDelay) {
    if (useDelay) {
        StartTimer(m_StartDelay);
        return;
    }
    m_StartTime = Now();
    m_IsForceOn = true;
}

void PulseHint::TurnOff() {
    m_IsForceOn = false;
    m_IsPlaying = false;
    // Drops a delayed start or replay still waiting, which would otherwise turn the pulse on
    // again.
    m_Timer.Stop();
    GetTransform()->SetLocalScale(m_StartScale);
}

void PulseHint::PlayOnce() {
    m_StartTime = Now();
    m_IsPlaying = true;
}

float PulseHint::Now() const {
    return m_UseScaledTime ? Time::GameTime() : Time::UnscaledTime();
}

void PulseHint::Update() {
    // Advanced before the early return, because the start and replay delays run while neither flag
    // is set.
    m_Timer.Update();
    if (!m_IsPlaying && !m_IsForceOn) return;

    const float elapsed = Now() - m_StartTime;
    // With the defaults a pulse lasts 5 * 0.75 = 3.75 seconds.
    if (elapsed >= m_NumberOfWaves * m_PunchScaleFrequency) {
        m_IsPlaying = false;
        GetTransform()->SetLocalScale(m_StartScale);
        // The flag goes down for the length of the replay delay, and OnTimerDone raises it again
        // through TurnOn. A single pulse leaves it down and does not repeat.
        if (std::exchange(m_IsForceOn, false)) StartTimer(m_ReplayDelay);
        return;
    }
    using enum RepositionToResizeCam::eAxis;
    // With the defaults the swell is +0.1 at 0.1875 seconds, a quarter of a wave, back to 0 at
    // 0.375 and -0.1 at 0.5625. It is added to the start scale, not multiplied with it.
    const float swell = std::sin(2.0f * Mathf::Pi * elapsed / m_PunchScaleFrequency) * m_PunchScaleMagnitude;
    GetTransform()->SetLocalScale(m_StartScale +
                                  Vector3(m_Axis == Y_ONLY ? 0 : swell, m_Axis == X_ONLY ? 0 : swell, 0));
}
