#pragma once

#include "engine/scene/Component.h"

/// How long the run has lasted since it loaded, in seconds: as played, and with its pauses.
class RunDurationTracker final : public Engine::Component {
public:
    void StartTracking() { m_IsRunning = true; }
    void StopTracking() { m_IsRunning = false; }
    void ResetTracking();

    float ElapsedTime() const { return m_ElapsedTime; }
    float UnscaledElapsedTime() const { return m_UnscaledElapsedTime; }

private:
    void Update() override;

    float m_ElapsedTime = 0.0f;
    float m_UnscaledElapsedTime = 0.0f;
    bool m_IsRunning = false;
};
