/*
 * Divides the blocking of shots between two components: one follows the interface element and
 * moves the collider, the other speaks for that collider as a BULLET_BLOCK handler.
 */
#pragma once

#include "engine/physics/ContactListener2D.h"
#include "game/foundation/collision/ICollisionHandler.h"
#include "game/foundation/loop/IPhysicsUpdate.h"
#include "game/foundation/loop/PhysicsRegistration.h"

/// Makes an element of the interface stop the hero's shots, by keeping a collider in the world beneath it.
class UIBulletBlocker final : public Engine::Component, public IPhysicsUpdate {
public:
    static void Describe(Engine::Fields<UIBulletBlocker>& fields);

    UIBulletBlocker() : Component(Passive{}) {}

    void OnPhysicsUpdate() override;

private:
    // The registration lasts from Awake to OnDestroy, so the two overrides must stay a pair.
    void Awake() override { m_PhysicsSteps.Register(this); }
    void OnDestroy() override { m_PhysicsSteps.Unregister(); }

    // Has to be assigned before the first physics update, which moves its transform.
    Engine::Ref<Engine::Collider2D> m_MainCameraCollider;
    PhysicsRegistration m_PhysicsSteps;
};

/// That collider's part in the run's contacts.
class UIBulletBlockerCollider final : public Engine::Component,
                                      public ICollisionHandler,
                                      public Engine::IContactListener2D {
public:
    static void Describe(Engine::Fields<UIBulletBlockerCollider>& fields);

    UIBulletBlockerCollider() : Component(Passive{}) {}

    eColliderType ColliderType() const override { return eColliderType::BULLET_BLOCK; }
    Engine::Ref<Engine::Collider2D> Collider() const override { return m_Collider; }

private:
    // Only entering is reported. The mediator needs both partners' reports, so a rule for staying
    // in or leaving a BULLET_BLOCK would not run without further overrides here.
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    Engine::Ref<Engine::Collider2D> m_Collider;
};
