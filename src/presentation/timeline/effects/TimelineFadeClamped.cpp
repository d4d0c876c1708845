/*
 * Replaces the plain fade's update with one that can map the keyed alpha between two limits.
 */
#include "presentation/timeline/effects/TimelineFadeClamped.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace TavixStudios::Velkar::Timeline {

ENGINE_CLASS(TimelineFadeClamped, TimelineFade);

void TimelineFadeClamped::Describe(Fields<TimelineFadeClamped>& fields) {
    fields.Optional("m_UseClampValues", &TimelineFadeClamped::m_UseClampValues);
    fields.Optional("m_MinAlpha", &TimelineFadeClamped::m_MinAlpha);
    fields.Optional("m_MaxAlpha", &TimelineFadeClamped::m_MaxAlpha);
}

void TimelineFadeClamped::UpdateRenderers() {
    // The keyed alpha is tested, not the mapped one. With limits 0.2 and 0.8, a keyed 0.5 is
    // applied as 0.5 and a keyed 0 as 0.2.
    if (HasAlphaChanged()) ApplyAlpha(m_UseClampValues ? Mathf::Lerp(m_MinAlpha, m_MaxAlpha, Alpha()) : Alpha(), false);
}

}  // namespace TavixStudios::Velkar::Timeline
