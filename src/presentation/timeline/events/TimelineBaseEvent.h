#pragma once

#include <optional>

#include "core/random/MinMax.h"
#include "engine/scene/Component.h"

namespace TavixStudios::Utilities::Timeline {

/// Acts within a window of frames of a TimelineSequence, and is done once for each start.
class TimelineBaseEvent : public Engine::Component {
public:
    static void Describe(Engine::Fields<TimelineBaseEvent>& fields);

    static constexpr float DEFAULT_TIMELINE_FPS = 30.0f;

    /// -1, 0 or 1, by FirstFrameTime. An absent event comes last.
    static int Compare(Engine::Ref<TimelineBaseEvent> first, Engine::Ref<TimelineBaseEvent> second);

    float FirstFrameTime() const { return static_cast<float>(m_Frames.Min) / m_FrameRate; }
    float LastFrameTime() const { return static_cast<float>(m_Frames.Max) / m_FrameRate; }
    bool IsMarkedForDestroy() const { return m_IsMarkedForDestroy; }
    /// True destroys the component.
    void SetIsMarkedForDestroy(bool isMarked);

    void OnTimelineStarted();
    virtual void RefreshFrameCounter(float time) { m_FrameCounter = FrameAt(time); }
    virtual void OnTimelineUpdated(float time);
    virtual void Pause() {}
    virtual void Resume() {}

protected:
    /// Makes the window at least one frame long, from frame 0 or later, and rewinds its counter.
    static void ResetWindow(MinMaxInt& frames, float& counter);
    static bool IsPast(MinMaxInt frames, float counter) { return counter >= static_cast<float>(frames.Max); }

    virtual void Initialize() {}
    virtual void OnUpdate(float ratio) = 0;
    virtual void OnDone() {}

    float FrameAt(float time) const { return time * m_FrameRate; }
    /// Moves a window's counter and gives its ratio; nothing before the window, or once it has been passed.
    std::optional<float> AdvanceWindow(MinMaxInt frames, float& counter, float time) const;

private:
    MinMaxInt m_Frames{0, 1};
    float m_FrameRate = DEFAULT_TIMELINE_FPS;
    float m_FrameCounter = 0.0f;
    float m_Ratio = 0.0f;  // the last one handed to OnUpdate
    bool m_IsMarkedForDestroy = false;
};

}  // namespace TavixStudios::Utilities::Timeline
