#pragma once

#include "core/time/Timer.h"

namespace Engine {
class TimelineDirector;
}

/// A part of the navigation bar that slides in and out by a pair of timelines. Each callback that it is given runs
/// once: when its timeline ends, or earlier when the strip is sent the other way.
class SlidingStrip : public Engine::Tracked {
public:
    SlidingStrip();

    void SetTimelines(Engine::Ref<Engine::TimelineDirector> show, Engine::Ref<Engine::TimelineDirector> hide);
    void Update() { m_CallbackTimer.Update(); }

    bool IsVisible() const { return m_IsVisible; }
    void SetIsVisible(bool isVisible) { m_IsVisible = isVisible; }
    /// Before the last show or hide.
    bool WasVisible() const { return m_WasVisible; }

    /// Showing has two steps, since the bar leaves a frame between them.
    void BeginShow(bool immediate);
    void PlayShow(Engine::Action<> onShown);
    void Hide(bool immediate, Engine::Action<> onHidden);

private:
    void SetCallback(Engine::Event<>& slot, const Engine::Action<>& callback, const Engine::TimelineDirector& timeline);
    void OnTimerDone();

    Engine::Ref<Engine::TimelineDirector> m_ShowAnimation;
    Engine::Ref<Engine::TimelineDirector> m_HideAnimation;
    Engine::Event<> m_Shown;
    Engine::Event<> m_Hidden;
    Timer m_CallbackTimer{0.0f, true};
    bool m_IsVisible = false;
    bool m_WasVisible = true;
    bool m_HasSlidIn = false;
};
