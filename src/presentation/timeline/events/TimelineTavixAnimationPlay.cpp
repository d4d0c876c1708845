/*
 * Starts the clip from Initialize, so it begins with the timeline and not at the window's first
 * frame. The clip's own end, reported through a callback, then brings back the default animation.
 */
#include "presentation/timeline/events/TimelineTavixAnimationPlay.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

ENGINE_CLASS(TimelineTavixAnimationPlay, TimelineBaseEvent);

void TimelineTavixAnimationPlay::Describe(Fields<TimelineTavixAnimationPlay>& fields) {
    fields.Optional("m_TavixAnimator", &TimelineTavixAnimationPlay::m_TavixAnimator);
    fields.Optional("m_Clip", &TimelineTavixAnimationPlay::m_Clip);
}

void TimelineTavixAnimationPlay::Initialize() {
    if (!m_TavixAnimator) return;
    m_TavixAnimator->PlayAnimationClip(
        m_Clip, {.clipEndedCallback = {this, &TimelineTavixAnimationPlay::OnAnimationComplete}}, true);
}

void TimelineTavixAnimationPlay::OnAnimationComplete(const std::string&) {
    // This call comes at the clip's end, apart from the base's at the window's end, so an override
    // of OnDone can get both.
    OnDone();
    m_TavixAnimator->PlayDefaultAnimation();
}

}  // namespace TavixStudios::Utilities::Timeline
