#pragma once

#include "presentation/timeline/events/TransformLerpEvent.h"

namespace TavixStudios::Utilities::Timeline {

/// Also takes the object back to the start in a second window.
class TransformLerpInOutEvent final : public TransformLerpEvent {
public:
    static void Describe(Engine::Fields<TransformLerpInOutEvent>& fields);

    void RefreshFrameCounter(float time) override;
    void OnTimelineUpdated(float time) override;

private:
    void Initialize() override;

    MinMaxInt m_SecondFadeFrames{0, 1};
    float m_SecondFrameCounter = 0.0f;
    float m_Ratio2 = 0.0f;
};

}  // namespace TavixStudios::Utilities::Timeline
