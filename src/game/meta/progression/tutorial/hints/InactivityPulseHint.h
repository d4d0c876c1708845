#pragma once

#include "core/time/VelkarTimer.h"
#include "engine/scene/Component.h"

class PulseHint;

/// Once started, pulses each time that the screen has gone untouched for a while.
class InactivityPulseHint final : public Engine::Component {
public:
    static void Describe(Engine::Fields<InactivityPulseHint>& fields);

    void StartHint(bool immediate);
    void StopHint();

private:
    void Awake() override;
    void Update() override;
    void Stop();
    void Restart() { m_InactivityTimer.Start(m_TimeBeforePulse); }

    Engine::Ref<PulseHint> m_Hint;
    float m_TimeBeforePulse = 5;
    bool m_UseScaledTime = true;
    VelkarTimer m_InactivityTimer;
    bool m_IsHinting = false;
};
