#pragma once

#include <map>
#include <vector>

#include "core/patterns/SingletonComponent.h"
#include "engine/base/Event.h"
#include "game/foundation/collision/ICollisionHandler.h"
#include "game/foundation/loop/IOrderableExecution.h"

/// The one place where contacts turn into game effects. It gathers the handlers' reports during a frame's physics
/// sub-steps, keeps the contacts that both partners reported, and hands each of them to its rule, once, after the
/// last sub-step. It dispatches only while it stands in the run's ordered list.
class CollisionMediator final : public SingletonComponent<CollisionMediator>, public IOrderableExecution {
public:
    using eColliderType = ::eColliderType;

    static constexpr std::string_view ENEMY_PROJECTILE_LAYER = "EnemyProjectile";
    /// How fast the hero must steer into a rammer to hurt it, once ramming has been taught.
    static constexpr float PLAYER_DAMAGE_TO_ENEMY_HORIZONTAL_SPEED_THRESHOLD = 10.0f;
    /// The share of the hero's box, from its back, where a rammer's blow hurts the hero.
    static constexpr float PLAYER_COLLIDER_DAMAGE_LOWER_PERCENTAGE = 0.05f;
    /// The sparks of a crash.
    static constexpr const char* COLLISION_PARTICLES_KEY = "Particles/Collision/CarHitParticles1";

    /// In the order of dispatch.
    enum class eInteractionType {
        TRIGGER_ENTER,
        COLLISION_ENTER,
        TRIGGER_EXIT,
        COLLISION_EXIT,
        TRIGGER_STAY,
        COLLISION_STAY
    };

    struct sPair {
        Engine::Ref<ICollisionHandler> ColliderA;  ///< The one that reported first.
        Engine::Ref<ICollisionHandler> ColliderB;
        Engine::Collision2D CollisionInfo;  ///< As A saw it; empty for a trigger.
        eInteractionType InteractionType;
        bool HasPair = false;

        /// For a rule between two types: the partner that is of `type`, and the other one.
        ICollisionHandler& OfType(eColliderType type) const;
        ICollisionHandler& OtherThan(eColliderType type) const;
    };

    using Rule = Engine::Action<const sPair&>;

    /// Raised in each frame before its first rule runs.
    Engine::Event<> DispatchStarting;

    /// The order of the two types does not matter. A pair without a rule has no effect.
    void SetRule(eColliderType typeA, eColliderType typeB, eInteractionType interaction, Rule rule);

    // A collider's handler is on its object, or else on the nearest one above. A report without two is dropped.
    void AddTriggerEnter2D(Engine::Ref<Engine::Collider2D> sourceCollider, Engine::Collider2D& otherCollider);
    void AddTriggerStay2D(Engine::Ref<Engine::Collider2D> sourceCollider, Engine::Collider2D& otherCollider);
    void AddTriggerExit2D(Engine::Ref<Engine::Collider2D> sourceCollider, Engine::Collider2D& otherCollider);
    void AddCollisionEnter2D(const Engine::Collision2D& collisionInfo);
    void AddCollisionStay2D(const Engine::Collision2D& collisionInfo);
    void AddCollisionExit2D(const Engine::Collision2D& collisionInfo);

    /// The same for both orders of the types, and different for every other combination.
    static int GetHashCode(eColliderType typeA, eColliderType typeB, eInteractionType interaction);

    void OnPhysicsUpdate() override { FixedUpdateCollisionMediator(); }
    void OnLatePhysicsUpdate() override { LateFixedUpdateCollisionMediator(); }
    /// Forgets the last frame's reports, before the frame's physics.
    void FixedUpdateCollisionMediator();
    /// Runs the rules on the frame's contacts, once they are all in.
    void LateFixedUpdateCollisionMediator();

private:
    static int KeyOf(const sPair& pair);
    static bool SortPairs(const sPair& a, const sPair& b);
    void AddPair(Engine::Ref<Engine::Collider2D> source, Engine::Ref<Engine::Collider2D> incoming,
                 eInteractionType interactionType, const Engine::Collision2D& collisionInfo);

    std::map<int, Rule> m_HandlerFunctionMap;
    std::vector<sPair> m_InteractionPairs;
    std::vector<sPair> m_TempSortedPairsList;
};
