/*
 * Moves an object along a cosine in x and a sine in y while hovering is switched on and the game
 * is not paused. Switching on fixes the centre and resets both timers; switching off may put the
 * object back where Awake found it.
 */
#include "ui/widgets/effects/Hover.h"

#include "core/pausing/PauseManager.h"

using namespace Engine;

ENGINE_CLASS(Hover, Component);

void Hover::Describe(Fields<Hover>& fields) {
    fields.Optional("m_HorizontalFloatDistance", &Hover::m_HorizontalFloatDistance);
    fields.Optional("m_HorizontalFloatSpeed", &Hover::m_HorizontalFloatSpeed);
    fields.Optional("m_HorizontalTimeOffset", &Hover::m_HorizontalTimeOffset);
    fields.Optional("m_VerticalFloatDistance", &Hover::m_VerticalFloatDistance);
    fields.Optional("m_VerticalFloatSpeed", &Hover::m_VerticalFloatSpeed);
    fields.Optional("m_VerticalTimeOffset", &Hover::m_VerticalTimeOffset);
    fields.Optional("m_PlayOnAwake", &Hover::m_PlayOnAwake);
    fields.Optional("m_UseLocalPosition", &Hover::m_UseLocalPosition);
    fields.Optional("m_RevertToInitialPositionOnStop", &Hover::m_RevertToInitialPositionOnStop);
    fields.Optional("m_UseScaledTime", &Hover::m_UseScaledTime);
}

void Hover::Awake() {
    m_InitialPosition = CurrentPosition();
    if (m_PlayOnAwake) SetIsHovering(true);
}

void Hover::Update() {
    if (m_IsHovering && !PauseManager::Instance()->IsPaused()) UpdateHover();
}

void Hover::SetIsHovering(bool isHovering) {
    // A repeated call with the same value must not restart the timers or take a displaced position
    // as the new centre.
    if (std::exchange(m_IsHovering, isHovering) == isHovering) return;

    if (isHovering) {
        m_StartPosition = CurrentPosition();
        m_HorizontalFloatTimer = m_HorizontalTimeOffset + Mathf::Pi / 2.0f;  // where the cosine is 0, so nothing jumps
        m_VerticalFloatTimer = m_VerticalTimeOffset;
        UpdateHover();
    } else if (m_RevertToInitialPositionOnStop) {
        // Returns to the place recorded in Awake, which differs from m_StartPosition if the object
        // was moved before hovering began.
        Place(m_InitialPosition);
    }
}

void Hover::UpdateHover() {
    const float deltaTime = m_UseScaledTime ? Time::DeltaTime() : Time::UnscaledDeltaTime();
    // Wrapping keeps the timer small and therefore precise. A negative speed gives a negative
    // remainder, which sine and cosine accept just as well.
    m_HorizontalFloatTimer = std::fmod(m_HorizontalFloatTimer + deltaTime * m_HorizontalFloatSpeed, 2.0f * Mathf::Pi);
    m_VerticalFloatTimer = std::fmod(m_VerticalFloatTimer + deltaTime * m_VerticalFloatSpeed, 2.0f * Mathf::Pi);
    // With no offsets, speeds of 1 and distances of 0.05, half a second moves x by about -0.024
    // and y by +0.024. The z is read afresh, so other code may move it during the hover.
    Place({m_StartPosition.x + std::cos(m_HorizontalFloatTimer) * m_HorizontalFloatDistance,
           m_StartPosition.y + std::sin(m_VerticalFloatTimer) * m_VerticalFloatDistance, CurrentPosition().z});
}

Vector3 Hover::CurrentPosition() const {
    return m_UseLocalPosition ? GetTransform()->LocalPosition() : GetTransform()->Position();
}

void Hover::Place(Vector3 position) {
    if (m_UseLocalPosition) {
        GetTransform()->SetLocalPosition(position);
    } else {
        GetTransform()->SetPosition(position);
    }
}
