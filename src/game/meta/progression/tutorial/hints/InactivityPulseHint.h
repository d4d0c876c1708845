#pragma once

#include "core/time/VelkarTimer.h"
#include "core/touch/TouchEvent.h"
#include "engine/scene/Component.h"

class PulseHint;

/// Once started, pulses each time that the screen has gone untouched for a while.
class InactivityPulseHint final : public Engine::Component {
public:
    static void Describe(Engine::Fields<InactivityPulseHint>& fields);

    void StartHint(bool immediate);
    void StopHint();

    /// A finger on the screen ends the pulse and the wait; lifting it starts the wait anew.
    void Stop(const TouchEvent& touch);
    void Restart(const TouchEvent& touch);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Ref<PulseHint> m_Hint;
    float m_TimeBeforePulse = 5;
    bool m_UseScaledTime = true;
    VelkarTimer m_InactivityTimer;
    bool m_IsEnabled = false;
};
