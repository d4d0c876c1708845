/*
 * Offsets the object by a cosine in x and a sine in y while m_ShakeEnabled is set, and puts it
 * back once the flag is cleared. LateUpdate compares the flag with its value from the previous
 * call, so the resting position is taken once on the way in and restored once on the way out.
 * Offsets are added to that resting position, not to the last shaken one, so they don't
 * accumulate.
 */
#include "presentation/timeline/effects/TimelineShake.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace TavixStudios::Velkar::Timeline {

ENGINE_CLASS(TimelineShake, Component);

void TimelineShake::Describe(Fields<TimelineShake>& fields) {
    fields.Optional("m_ShakeEnabled", &TimelineShake::m_ShakeEnabled);
    fields.Optional("m_UseLocalPosition", &TimelineShake::m_UseLocalPosition);
    fields.Optional("m_HorizontalShakeDistance", &TimelineShake::m_HorizontalShakeDistance);
    fields.Optional("m_HorizontalShakeMultiplier", &TimelineShake::m_HorizontalShakeMultiplier);
    fields.Optional("m_VerticalShakeDistance", &TimelineShake::m_VerticalShakeDistance);
    fields.Optional("m_VerticalShakeMultiplier", &TimelineShake::m_VerticalShakeMultiplier);
}

void TimelineShake::LateUpdate() {
    const bool wasEnabled = std::exchange(m_ShakeWasEnabled, m_ShakeEnabled);
    if (m_ShakeEnabled) {
        // Recorded before ShakeUpdate moves the object, or the shake would centre on a displaced
        // point.
        if (!wasEnabled)
            m_InitialPosition = m_UseLocalPosition ? GetTransform()->LocalPosition() : GetTransform()->Position();
        ShakeUpdate();
    } else if (wasEnabled) {
        m_HorizontalShakeTimer = m_VerticalShakeTimer = 0.0f;
        m_CurrentPosition = m_InitialPosition;
        SetShakePosition();
    }
}

void TimelineShake::ShakeUpdate() {
    constexpr float TURN = 2.0f * Mathf::Pi;
    // Wrapping at a full turn leaves the cosine unchanged and keeps the float small enough to take
    // fine steps.
    m_HorizontalShakeTimer =
        std::fmod(m_HorizontalShakeTimer + Time::UnscaledDeltaTime() * m_HorizontalShakeMultiplier, TURN);
    m_VerticalShakeTimer =
        std::fmod(m_VerticalShakeTimer + Time::UnscaledDeltaTime() * m_VerticalShakeMultiplier, TURN);
    // After one 0.02 s frame at the defaults both angles are 0.3, which gives an offset of about
    // (1.91, 0.59).
    m_CurrentPosition = m_InitialPosition + Vector3(std::cos(m_HorizontalShakeTimer) * m_HorizontalShakeDistance,
                                                    std::sin(m_VerticalShakeTimer) * m_VerticalShakeDistance, 0.0f);
    SetShakePosition();
}

void TimelineShake::SetShakePosition() {
    if (m_UseLocalPosition) {
        GetTransform()->SetLocalPosition(m_CurrentPosition);
    } else {
        GetTransform()->SetPosition(m_CurrentPosition);
    }
}

}  // namespace TavixStudios::Velkar::Timeline
