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

void PulseHint::Awake() {
    m_StartScale = GetTransform()->LocalScale();
    m_Timer.m_OnDone.Add(this, &PulseHint::PlayOnce);
}

void PulseHint::Start() {
    if (m_StartTurnedOn) TurnOn(m_StartDelay > 0);
}

void PulseHint::TurnOn(bool useDelay) {
    m_IsForceOn = true;
    if (useDelay) {
        m_Timer.Start(m_StartDelay);
    } else {
        PlayOnce();
    }
}

void PulseHint::TurnOff() {
    m_IsForceOn = false;
    m_Timer.Stop();
    if (std::exchange(m_StartTime, std::nullopt)) GetTransform()->SetLocalScale(m_StartScale);
}

void PulseHint::PlayOnce() {
    m_StartTime = Now();
}

float PulseHint::Now() const {
    return m_UseScaledTime ? Time::GameTime() : Time::UnscaledTime();
}

void PulseHint::Update() {
    m_Timer.Update();
    if (!m_StartTime) return;

    const float waves = (Now() - *m_StartTime) / m_PunchScaleFrequency;
    if (waves >= m_NumberOfWaves) {
        m_StartTime.reset();
        GetTransform()->SetLocalScale(m_StartScale);
        if (m_IsForceOn) m_Timer.Start(m_ReplayDelay);
        return;
    }
    using enum RepositionToResizeCam::eAxis;
    const float swell = std::sin(waves * 360.0f * Mathf::Deg2Rad) * m_PunchScaleMagnitude;
    GetTransform()->SetLocalScale(m_StartScale +
                                  Vector3(m_Axis == Y_ONLY ? 0 : swell, m_Axis == X_ONLY ? 0 : swell, 0));
}
