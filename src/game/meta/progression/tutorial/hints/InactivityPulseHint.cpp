#include "game/meta/progression/tutorial/hints/InactivityPulseHint.h"

#include "core/touch/TouchManager.h"
#include "game/meta/progression/tutorial/hints/PulseHint.h"

using namespace Engine;

ENGINE_CLASS(InactivityPulseHint, Component);

void InactivityPulseHint::Describe(Fields<InactivityPulseHint>& fields) {
    fields.Required("m_Hint", &InactivityPulseHint::m_Hint);
    fields.Optional("m_TimeBeforePulse", &InactivityPulseHint::m_TimeBeforePulse);
    fields.Optional("m_UseScaledTime", &InactivityPulseHint::m_UseScaledTime);
}

void InactivityPulseHint::Awake() {
    m_InactivityTimer.SetUseScaledTime(m_UseScaledTime);
    m_InactivityTimer.m_OnDone.Add(this, [this] { StartHint(true); });
    TouchManager::Instance()->OnTouchBegan.Add(this, [this](const TouchEvent&) { Stop(); });
    TouchManager::Instance()->OnTouchEnded.Add(this, [this](const TouchEvent&) { Restart(); });
}

void InactivityPulseHint::Update() {
    if (m_IsHinting) m_InactivityTimer.Update();
}

void InactivityPulseHint::StartHint(bool immediate) {
    m_IsHinting = true;
    if (immediate) m_Hint->PlayOnce();
    Restart();
}

void InactivityPulseHint::StopHint() {
    m_IsHinting = false;
    Stop();
}

void InactivityPulseHint::Stop() {
    m_InactivityTimer.Stop();
    if (m_Hint->IsPlaying()) m_Hint->TurnOff();
}
