#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Lets a panel breathe, each at a phase of its own. A frequency is a divisor: the greater, the slower; 0 holds still.
class BackPanelHover final : public Engine::Component {
public:
    static void Describe(Engine::Fields<BackPanelHover>& fields);

private:
    void Awake() override;
    void Update() override;
    float Wave(float speed, float frequency, float magnitude, bool isInverse) const;

    float m_WidthSpeed = 1.0f;
    float m_WidthScalingMagnitude = 0.1f;
    float m_FrequencyWidth = 3.0f;
    bool m_InverseWidthFrequency = false;
    float m_HeightSpeed = 1.0f;
    float m_HeightScalingMagnitude = 0.1f;
    float m_FrequencyHeight = 3.0f;
    bool m_InverseHeightFrequency = false;

    float m_StartOffset = 0.0f;
    Engine::Vector2 m_StartingScale{1.0f};
};
