/*
 * Declares a fade that stretches its alpha between two limits instead of cutting it off there.
 */
#pragma once

#include "presentation/timeline/effects/TimelineFade.h"

namespace TavixStudios::Velkar::Timeline {

/// A fade whose keyed alpha can be mapped into a narrower range.
class TimelineFadeClamped final : public TimelineFade {
public:
    static void Describe(Engine::Fields<TimelineFadeClamped>& fields);

    bool UseClampAlpha() const { return m_UseClampValues; }
    void SetUseClampAlpha(bool isClamped) { m_UseClampValues = isClamped; }
    float MinAlpha() const { return m_MinAlpha; }
    // Either limit takes effect with the next change of the keyed alpha.
    void SetMinAlpha(float alpha) { m_MinAlpha = alpha; }
    float MaxAlpha() const { return m_MaxAlpha; }
    void SetMaxAlpha(float alpha) { m_MaxAlpha = alpha; }

private:
    void UpdateRenderers() override;

    // While false, the limits are ignored. With limits 0.2 and 0.8, true turns 0.1 into 0.26.
    bool m_UseClampValues = false;
    float m_MinAlpha = 0.0f;
    float m_MaxAlpha = 1.0f;
};

}  // namespace TavixStudios::Velkar::Timeline
