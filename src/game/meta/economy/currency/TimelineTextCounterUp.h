/*
 * Holds the two ends of a count and the ratio between them; changing an end redraws nothing until
 * the ratio next changes.
 */
#pragma once

#include <string>

#include "presentation/timeline/effects/TimelineRendererUpdater.h"

namespace TavixStudios::Velkar::Timeline {

/// Has its texts count from one number to another as its ratio rises.
class TimelineTextCounterUp final : public TimelineRendererUpdater {
public:
    static void Describe(Engine::Fields<TimelineTextCounterUp>& fields);

    int InitialValue() const { return m_InitialValue; }
    void SetInitialValue(int value) { m_InitialValue = value; }
    int TargetValue() const { return m_TargetValue; }
    void SetTargetValue(int value) { m_TargetValue = value; }

    std::string FormatValue(int value) const;
    void SetText(std::string_view text);

private:
    void Awake() override;
    void UpdateRenderers() override;

    int m_DebugTargetValue = 0;
    float m_Ratio = 0.0f;
    bool m_IsCurrency = false;
    // Starts at 0, so UpdateRenderers writes nothing until the ratio first leaves 0.
    float m_PreviousRatio = 0.0f;
    int m_InitialValue = 0;
    // Awake overwrites this with m_DebugTargetValue, so a target has to be set after Awake to
    // last.
    int m_TargetValue = 0;
};

}  // namespace TavixStudios::Velkar::Timeline
