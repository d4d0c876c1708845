#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace TavixStudios::Velkar::Timeline {

/// Swings its object about where it stood while a keyed switch is on, in unscaled time.
class TimelineShake final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TimelineShake>& fields);

    void ShakeUpdate();
    void SetShakePosition();

private:
    void LateUpdate() override;

    bool m_ShakeEnabled = false;
    bool m_UseLocalPosition = true;
    float m_HorizontalShakeDistance = 2.0f;
    float m_HorizontalShakeMultiplier = 15.0f;  // radians a second
    float m_VerticalShakeDistance = 2.0f;
    float m_VerticalShakeMultiplier = 15.0f;

    bool m_ShakeWasEnabled = false;
    Engine::Vector3 m_InitialPosition{0.0f};
    Engine::Vector3 m_CurrentPosition{0.0f};
    float m_HorizontalShakeTimer = 0.0f;
    float m_VerticalShakeTimer = 0.0f;
};

}  // namespace TavixStudios::Velkar::Timeline
