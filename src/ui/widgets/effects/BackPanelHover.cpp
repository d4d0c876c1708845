/*
 * Adds a sine wave to each of a panel's width and height scales every frame, always measured from
 * the scale it had in Awake.
 */
#include "ui/widgets/effects/BackPanelHover.h"

#include "engine/base/Random.h"

using namespace Engine;

ENGINE_CLASS(BackPanelHover, Component);

void BackPanelHover::Describe(Fields<BackPanelHover>& fields) {
    fields.Optional("m_WidthSpeed", &BackPanelHover::m_WidthSpeed);
    fields.Optional("m_WidthScalingMagnitude", &BackPanelHover::m_WidthScalingMagnitude);
    fields.Optional("m_FrequencyWidth", &BackPanelHover::m_FrequencyWidth);
    fields.Optional("m_InverseWidthFrequency", &BackPanelHover::m_InverseWidthFrequency);
    fields.Optional("m_HeightSpeed", &BackPanelHover::m_HeightSpeed);
    fields.Optional("m_HeightScalingMagnitude", &BackPanelHover::m_HeightScalingMagnitude);
    fields.Optional("m_FrequencyHeight", &BackPanelHover::m_FrequencyHeight);
    fields.Optional("m_InverseHeightFrequency", &BackPanelHover::m_InverseHeightFrequency);
}

void BackPanelHover::Awake() {
    m_StartingScale = Vectors::XY(GetTransform()->LocalScale());
    // Added to the game time as seconds, this shifts the wave. A random value of 0.5 and an
    // instance identifier of 1234 give 0.5 * 34 = 17.
    m_StartOffset = Random::Value01() * (GetGameObject()->InstanceId() % 100);
    Update();
}

void BackPanelHover::Update() {
    const Vector2 swell{Wave(m_WidthSpeed, m_FrequencyWidth, m_WidthScalingMagnitude, m_InverseWidthFrequency),
                        Wave(m_HeightSpeed, m_FrequencyHeight, m_HeightScalingMagnitude, m_InverseHeightFrequency)};
    // Built from the stored scale rather than the current one, so the swell never accumulates;
    // scale changes made elsewhere are overwritten, and z becomes 1.
    GetTransform()->SetLocalScale({m_StartingScale + swell, 1.0f});
}

float BackPanelHover::Wave(float speed, float frequency, float magnitude, bool isInverse) const {
    if (frequency == 0.0f) return 0.0f;
    // With speed 1, frequency 3 and magnitude 0.1, a full swing takes 6 pi, about 18.8 seconds,
    // and a starting scale of 2 moves between 1.9 and 2.1.
    return std::sin((Time::GameTime() + m_StartOffset) * speed / frequency) * (isInverse ? -magnitude : magnitude);
}
