#pragma once

#include "engine/base/Curve.h"
#include "presentation/timeline/events/TimelineBaseEvent.h"

namespace TavixStudios::Utilities::Timeline {

/// Morphs the width curve of the trail on its object, key by key.
class TimelineTrailRenderer final : public TimelineBaseEvent {
public:
    static void Describe(Engine::Fields<TimelineTrailRenderer>& fields);

private:
    void Initialize() override;
    void OnUpdate(float ratio) override;

    /// The start curve's keys that have a partner in the end curve.
    std::vector<Engine::Keyframe> PairedKeys() const;

    Engine::AnimationCurve m_StartCurve;
    Engine::AnimationCurve m_EndCurve;
};

}  // namespace TavixStudios::Utilities::Timeline
