#pragma once

#include "engine/base/EnumNames.h"
#include "presentation/timeline/events/TimelineBaseEvent.h"

namespace TavixStudios::Utilities::Timeline {

/// Fades one way in the first window and, for the two-way types, back in the second.
class TimelineBaseFadeEvent : public TimelineBaseEvent {
public:
    static void Describe(Engine::Fields<TimelineBaseFadeEvent>& fields);

    enum class eFadeType { FADE_IN, FADE_OUT, FADE_IN_OUT, FADE_OUT_IN };
    friend ENGINE_ENUM(eFadeType, FADE_IN, FADE_OUT, FADE_IN_OUT, FADE_OUT_IN);

    void RefreshFrameCounter(float time) override;
    void OnTimelineUpdated(float time) override;

protected:
    /// Applies the start value, so a subclass finds its targets first.
    void Initialize() override;
    void OnUpdate(float ratio) override;
    void OnDone() override;

    virtual void OnFadeUpdate(float alpha) = 0;
    virtual void OnFadeDone() {}

private:
    bool IsTwoWay() const { return m_FadeType == eFadeType::FADE_IN_OUT || m_FadeType == eFadeType::FADE_OUT_IN; }

    eFadeType m_FadeType = eFadeType::FADE_IN;
    MinMaxInt m_SecondFadeFrames{0, 1};
    float m_SecondFrameCounter = 0.0f;
    float m_Ratio2 = 0.0f;
};

}  // namespace TavixStudios::Utilities::Timeline
