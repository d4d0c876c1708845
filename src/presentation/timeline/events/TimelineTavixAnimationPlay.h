#pragma once

#include "core/animation/TavixAnimator.h"
#include "presentation/timeline/events/TimelineBaseEvent.h"

namespace TavixStudios::Utilities::Timeline {

/// Plays a clip as the sequence starts, and the default animation after it.
class TimelineTavixAnimationPlay : public TimelineBaseEvent {
public:
    static void Describe(Engine::Fields<TimelineTavixAnimationPlay>& fields);

protected:
    void Initialize() override;
    void OnUpdate(float) override {}

    virtual void OnAnimationComplete(const std::string& animationName);

private:
    Engine::Ref<TavixAnimations::TavixAnimator> m_TavixAnimator;
    Engine::Ref<Engine::AnimationClip> m_Clip;
};

}  // namespace TavixStudios::Utilities::Timeline
