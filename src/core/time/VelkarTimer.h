#pragma once

#include "core/time/Timer.h"

/// The game's countdown: a timer that can change between scaled and unscaled time, and has a speed of its own.
class VelkarTimer : public Timer {
public:
    /// Unlike Timer's, the flag asks for scaled time.
    explicit VelkarTimer(float time = 0.0f, bool useScaledTime = true)
        : Timer(time, false), m_UseScaledTime(useScaledTime) {}

    float DeltaTime() const override;

    void SetLocalScale(float scale) { m_LocalScale = scale; }
    bool UseScaledTime() const { return m_UseScaledTime; }
    void SetUseScaledTime(bool useScaledTime) { m_UseScaledTime = useScaledTime; }

private:
    bool m_UseScaledTime;
    float m_LocalScale = 1.0f;
};
