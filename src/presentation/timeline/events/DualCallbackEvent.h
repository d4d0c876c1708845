#pragma once

#include "presentation/timeline/events/CallbackEvent.h"

namespace TavixStudios::Utilities::Timeline {

/// Also raises a second event at the end of a second window.
class DualCallbackEvent final : public CallbackEvent {
public:
    static void Describe(Engine::Fields<DualCallbackEvent>& fields);

    void RefreshFrameCounter(float time) override;
    void OnTimelineUpdated(float time) override;
    void OnSecondDone() { OnSecondEventTriggered.Raise(); }

    Engine::Event<> OnSecondEventTriggered;

private:
    void Initialize() override { ResetWindow(m_SecondEventFrames, m_SecondFrameCounter); }

    MinMaxInt m_SecondEventFrames{0, 1};
    float m_SecondFrameCounter = 0.0f;
};

}  // namespace TavixStudios::Utilities::Timeline
