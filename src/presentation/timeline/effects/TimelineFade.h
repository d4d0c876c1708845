#pragma once

#include "presentation/timeline/effects/TimelineRendererUpdater.h"

namespace TavixStudios::Velkar::Timeline {

/// Gives all its targets one alpha whenever that changes.
class TimelineFade : public TimelineRendererUpdater {
public:
    static void Describe(Engine::Fields<TimelineFade>& fields);

    float Alpha() const { return m_AlphaOverride; }
    void SetAlpha(float alpha) { m_AlphaOverride = alpha; }

protected:
    void UpdateRenderers() override;

    /// Since the last time this was asked.
    bool HasAlphaChanged() { return std::exchange(m_PreviousAlphaOverride, m_AlphaOverride) != m_AlphaOverride; }
    void ApplyAlpha(float alpha, bool isPremultiplied);

private:
    float m_AlphaOverride = 0.0f;
    bool m_ForceAlpha = false;  // apply it in every frame
    bool m_PremulAlpha = false;
    float m_PreviousAlphaOverride = -1.0f;
};

}  // namespace TavixStudios::Velkar::Timeline
