/*
 * Keeps the settings and state of a two-axis float, each axis having its own distance, speed and
 * timer. The step is virtual and the settings are protected, so a subclass can change the path
 * while the switching stays the same.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Floats its object about the place where the floating began.
class Hover : public Engine::Component {
public:
    static void Describe(Engine::Fields<Hover>& fields);

    bool IsHovering() const { return m_IsHovering; }
    void SetIsHovering(bool isHovering);

    // Speeds are radians a second.
    float HorizontalFloatDistance() const { return m_HorizontalFloatDistance; }
    // Takes effect at the next step, so a change in mid-hover shifts the object at once; a change
    // of speed only alters how fast the phase grows from there.
    void SetHorizontalFloatDistance(float distance) { m_HorizontalFloatDistance = distance; }
    float HorizontalFloatSpeed() const { return m_HorizontalFloatSpeed; }
    void SetHorizontalFloatSpeed(float speed) { m_HorizontalFloatSpeed = speed; }
    float VerticalFloatDistance() const { return m_VerticalFloatDistance; }
    void SetVerticalFloatDistance(float distance) { m_VerticalFloatDistance = distance; }
    float VerticalFloatSpeed() const { return m_VerticalFloatSpeed; }
    void SetVerticalFloatSpeed(float speed) { m_VerticalFloatSpeed = speed; }

protected:
    float m_HorizontalFloatDistance = 0.05f;
    float m_HorizontalFloatSpeed = 1.0f;
    float m_VerticalFloatDistance = 0.05f;
    float m_VerticalFloatSpeed = 1.0f;

    void Awake() override;
    void Update() override;
    // Also called straight from SetIsHovering, where no pause is checked.
    virtual void UpdateHover();

    Engine::Vector3 CurrentPosition() const;
    void Place(Engine::Vector3 position);

    // Added to the timers as they are, so both offsets are in radians. Any but a multiple of pi
    // makes the object jump when hovering starts.
    float m_HorizontalTimeOffset = 0.0f;
    float m_VerticalTimeOffset = 0.0f;
    bool m_PlayOnAwake = false;
    bool m_UseLocalPosition = true;
    bool m_RevertToInitialPositionOnStop = true;
    bool m_UseScaledTime = true;

    Engine::Vector3 m_InitialPosition{0.0f};
    Engine::Vector3 m_StartPosition{0.0f};
    float m_HorizontalFloatTimer = 0.0f;
    float m_VerticalFloatTimer = 0.0f;
    bool m_IsHovering = false;
};
