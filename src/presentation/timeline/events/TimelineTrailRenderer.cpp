/*
 * Sets the trail's width curve to the start keys when the timeline starts, then blends them
 * towards the end keys as the ratio grows. Keys are paired by index, and those without a partner
 * are dropped.
 */
#include "presentation/timeline/events/TimelineTrailRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/particles/TrailRenderer.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

ENGINE_CLASS(TimelineTrailRenderer, TimelineBaseEvent);

void TimelineTrailRenderer::Describe(Fields<TimelineTrailRenderer>& fields) {
    fields.Optional("m_StartCurve", &TimelineTrailRenderer::m_StartCurve);
    fields.Optional("m_EndCurve", &TimelineTrailRenderer::m_EndCurve);
}

void TimelineTrailRenderer::Initialize() {
    GetComponent<TrailRenderer>()->SetWidthCurve(AnimationCurve(PairedKeys()));
}

void TimelineTrailRenderer::OnUpdate(float ratio) {
    // A fresh copy of the start keys each time, so the ratio applies to them and not to the last
    // blend.
    std::vector<Keyframe> keys = PairedKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        const Keyframe& end = m_EndCurve.Keys()[i];
        // A key's time moves as well as its value: from (0, 1) to (0.4, 0), a ratio of 0.25 gives
        // (0.1, 0.75).
        keys[i] = {Mathf::LerpUnclamped(keys[i].time, end.time, ratio),
                   Mathf::LerpUnclamped(keys[i].value, end.value, ratio)};
    }
    GetComponent<TrailRenderer>()->SetWidthCurve(AnimationCurve(std::move(keys)));
}

std::vector<Keyframe> TimelineTrailRenderer::PairedKeys() const {
    const auto first = m_StartCurve.Keys().begin();
    // With four start keys and three end keys this returns three, which keeps OnUpdate's index
    // within both curves.
    return {first, first + std::min(m_StartCurve.Length(), m_EndCurve.Length())};
}

}  // namespace TavixStudios::Utilities::Timeline
