#pragma once

#include "engine/base/EnumNames.h"
#include "engine/physics/ContactListener2D.h"

namespace Engine {
class GameObject;
}

/// What a handler is, as far as the collision rules care.
enum class eColliderType {
    PLAYER_CAR,
    ENEMY_CAR,
    TRAFFIC_CAR,
    OBSTACLE,
    PROJECTILE,
    PROJECTILE_BEAM,
    PICKUP,
    STATE_TRIGGER,
    TRIGGER,
    PICKUP_COLLECTOR,
    BULLET_BLOCK,
};
ENGINE_ENUM(eColliderType, PLAYER_CAR, ENEMY_CAR, TRAFFIC_CAR, OBSTACLE, PROJECTILE, PROJECTILE_BEAM, PICKUP,
            STATE_TRIGGER, TRIGGER, PICKUP_COLLECTOR, BULLET_BLOCK);

/// A component that takes part in the run's contacts. It does not act on what it hears as an
/// Engine::IContactListener2D: it reports that to the CollisionMediator, whose rules then call the steps below.
/// The NoDamage steps tell of the same contacts, to the side that is not to be hurt.
class ICollisionHandler {
public:
    virtual eColliderType ColliderType() const = 0;
    /// The collider that stands for the handler at present.
    virtual Engine::Ref<Engine::Collider2D> Collider() const = 0;
    /// The object that the handler is a component of.
    Engine::Ref<Engine::GameObject> HandlerObject() const;

    virtual void DoCollisionEnter(ICollisionHandler& other, const Engine::Collision2D& collisionInfo) {}
    virtual void DoCollisionEnterNoDamage(ICollisionHandler& other, const Engine::Collision2D& collisionInfo) {}
    virtual void DoCollisionStay(ICollisionHandler& other, const Engine::Collision2D& collisionInfo) {}
    virtual void DoCollisionStayNoDamage(ICollisionHandler& other, const Engine::Collision2D& collisionInfo) {}
    virtual void DoCollisionExit(ICollisionHandler& other, const Engine::Collision2D& collisionInfo) {}
    virtual void DoCollisionExitNoDamage(ICollisionHandler& other, const Engine::Collision2D& collisionInfo) {}
    virtual void DoTriggerEnter(ICollisionHandler& other) {}
    virtual void DoTriggerEnterNoDamage(ICollisionHandler& other) {}
    virtual void DoTriggerStay(ICollisionHandler& other) {}
    virtual void DoTriggerStayNoDamage(ICollisionHandler& other) {}
    virtual void DoTriggerExit(ICollisionHandler& other) {}
    virtual void DoTriggerExitNoDamage(ICollisionHandler& other) {}

protected:
    virtual ~ICollisionHandler() = default;
};
