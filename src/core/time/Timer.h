#pragma once

#include "engine/base/Event.h"

/// A countdown in seconds. It has no clock: its owner calls Update once a frame.
class Timer : public Engine::Tracked {
public:
    explicit Timer(float time = 0.0f, bool useUnscaledTime = false)
        : m_TimeLeft(time), m_StartTime(time), m_UseUnscaledTime(useUnscaledTime) {}

    bool IsStarted() const { return m_IsStarted; }
    /// By its owner; a hold by the pause manager does not show here.
    bool IsPaused() const { return m_IsPaused; }
    /// Ran out, and has not been started, stopped or reset since.
    bool IsDone() const { return m_IsDone; }
    float TimeLeft() const { return static_cast<float>(m_TimeLeft); }
    float TimeSpent() const { return m_StartTime - TimeLeft(); }
    /// From 0 to 1; always 1 for a duration of 0.
    float Ratio() const;
    /// How far past zero the completing frame went.
    float DoneTimeOver() const { return m_DoneTimeOver; }
    float StartTime() const { return m_StartTime; }
    /// Leaves the time left as it is.
    void SetStartTime(float time) { m_StartTime = time; }
    bool IsHandlingPauseManager() const { return m_IsHandlingPauseManager; }
    void SetIsHandlingPauseManager(bool isHandling) { m_IsHandlingPauseManager = isHandling; }
    virtual float DeltaTime() const;

    void Start();
    void Start(float time);
    void Restart() { Start(); }
    /// Rewinds, but unlike Reset keeps the pause and the overshoot.
    void Stop();
    void Reset();
    void Pause() { m_IsPaused = true; }
    /// Also starts a timer that is not running.
    void Resume();
    void Update();

    /// The timer is done before these two are raised, so a handler may start it again.
    Engine::Event<> m_OnDone;
    Engine::Event<Timer&> m_OnTimerDone;
    /// On each counting frame but the completing one.
    Engine::Event<> m_OnUpdate;

protected:
    /// Frame times are floats, and a float taken from a float keeps a few millionths of a second on the frame on which
    /// a wait of whole frames is due, so that it would end a frame late. The time left is counted in double, and what
    /// is left below this is rounding, not time.
    static constexpr double ROUNDING_LEFT = 1e-5;

    double m_TimeLeft;
    float m_DoneTimeOver = 0.0f;
    float m_StartTime;
    bool m_IsPaused = false;
    bool m_IsStarted = false;
    bool m_IsHandlingPauseManager = false;
    bool m_IsDone = false;
    bool m_UseUnscaledTime;
};
