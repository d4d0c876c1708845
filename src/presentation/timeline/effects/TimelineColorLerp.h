/*
 * Declares a colour blend that remembers the last ratio it applied, and whose colour setters spoil
 * that memory to force a fresh pass.
 */
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "presentation/timeline/effects/TimelineRendererUpdater.h"

namespace TavixStudios::Velkar::Timeline {

/// Blends between two colours whenever they or its ratio change. Each target keeps its own alpha.
class TimelineColorLerp final : public TimelineRendererUpdater {
public:
    static void Describe(Engine::Fields<TimelineColorLerp>& fields);

    float Ratio() const { return m_Ratio; }
    void SetRatio(float ratio) { m_Ratio = ratio; }
    Engine::Color StartColor() const { return m_StartColor; }
    void SetStartColor(Engine::Color color) {
        m_StartColor = color;
        // UpdateRenderers compares ratios only, so a new colour at an unchanged ratio would go
        // unnoticed. With -1 remembered, a ratio of 0.5 counts as changed.
        m_PreviousRatio = -1.0f;
    }
    Engine::Color EndColor() const { return m_EndColor; }
    void SetEndColor(Engine::Color color) {
        m_EndColor = color;
        m_PreviousRatio = -1.0f;
    }
    /// While set, nothing is applied.
    bool OverrideDisable() const { return m_OverrideDisable; }
    void SetOverrideDisable(bool isDisabled) { m_OverrideDisable = isDisabled; }

private:
    void UpdateRenderers() override;

    float m_Ratio = 0.0f;
    Engine::Color m_StartColor = Engine::Color::White;
    Engine::Color m_EndColor = Engine::Color::White;
    // When empty, no ratio is sent to the materials.
    std::string m_ShaderRatioProperty;
    bool m_OverrideDisable = false;
    bool m_CreateMaterialForAdditionalRenderers = true;
    bool m_UpdateColor = true;
    // Differs from the default ratio of 0, so the first update applies the colours even if nothing
    // has been keyed.
    float m_PreviousRatio = -1.0f;
};

}  // namespace TavixStudios::Velkar::Timeline
