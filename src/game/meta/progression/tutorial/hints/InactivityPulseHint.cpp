/*
 * Waits for a stretch without touches, then has a PulseHint play once and waits again. The timer's
 * end and the touch events drive it: a touch stops timer and pulse, and the end of the touch
 * restarts the timer. m_IsEnabled, set by StartHint and cleared by StopHint, decides whether the
 * timer advances at all.
 */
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
    // Each time the wait runs out the hint pulses once, and the wait begins again.
    m_InactivityTimer.m_OnDone.Add(m_Hint, &PulseHint::PlayOnce);
    m_InactivityTimer.m_OnDone.Add(this, [this] { Restart({}); });
    m_InactivityTimer.Start(m_TimeBeforePulse);  // counts only once the hint is started
    TouchManager::Instance()->OnTouchBegan.Add(this, &InactivityPulseHint::Stop);
    TouchManager::Instance()->OnTouchEnded.Add(this, &InactivityPulseHint::Restart);
}

void InactivityPulseHint::OnDestroy() {
    // The touch manager may already be gone when this object is destroyed.
    if (!TouchManager::IsInstanceNull()) {
        TouchManager::Instance()->OnTouchBegan.RemoveAll(this);
        TouchManager::Instance()->OnTouchEnded.RemoveAll(this);
    }
    m_InactivityTimer.m_OnDone.Clear();
}

void InactivityPulseHint::Update() {
    // Restart runs after every touch, even for a stopped hint. Its timer is then set but does not
    // advance, so no pulse comes.
    if (m_IsEnabled) m_InactivityTimer.Update();
}

void InactivityPulseHint::StartHint(bool immediate) {
    m_IsEnabled = true;
    if (immediate) m_Hint->PlayOnce();
    // The wait starts in full even after an immediate pulse, so the next one is m_TimeBeforePulse
    // away.
    Restart({});
}

void InactivityPulseHint::StopHint() {
    m_IsEnabled = false;
    Stop({});
}

void InactivityPulseHint::Stop(const TouchEvent&) {
    m_InactivityTimer.Stop();
    if (m_Hint->IsPlaying()) m_Hint->TurnOff();
}

void InactivityPulseHint::Restart(const TouchEvent&) {
    m_InactivityTimer.Start(m_TimeBeforePulse);
}
