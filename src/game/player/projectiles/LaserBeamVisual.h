#pragma once

#include "engine/base/Event.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

/// One look of a beam: a start, an end, and a middle of unit size that is stretched between them.
class LaserBeamVisual final : public Engine::Component {
public:
    LaserBeamVisual() : Component(Passive{}) {}

    static void Describe(Engine::Fields<LaserBeamVisual>& fields);

    void UpdateDimensions(float length, float width);
    void PlayParticles(bool play);
    float CurrentLength() const { return m_CurrentLength; }
    float CurrentWidth() const { return m_CurrentWidth; }

private:
    /// Of no size, until the beam gives it one.
    void Awake() override;

    Engine::Ref<Engine::Transform> m_StartAnchor;
    Engine::Ref<Engine::Transform> m_MiddleAnchor;
    Engine::Ref<Engine::Transform> m_EndAnchor;
    Engine::Ref<Engine::ParticleSystem> m_BeamParticles;
    Engine::Vector3 m_MiddleAnchorScale{1.0f, 0.0f, 1.0f};
    Engine::Vector3 m_BeamScale{0.0f, 1.0f, 1.0f};
    float m_CurrentLength = 0.0f;
    float m_CurrentWidth = 0.0f;
};

/// Passes on the contacts of the beam's collider on its object.
class LaserCollider final : public Engine::Component, public Engine::IContactListener2D {
public:
    LaserCollider() : Component(Passive{}) {}

    Engine::Event<Engine::Collider2D&> TriggerEnter;
    Engine::Event<Engine::Collider2D&> TriggerStay;

private:
    void OnTriggerEnter2D(Engine::Collider2D& other) override { TriggerEnter(other); }
    void OnTriggerStay2D(Engine::Collider2D& other) override { TriggerStay(other); }
};
