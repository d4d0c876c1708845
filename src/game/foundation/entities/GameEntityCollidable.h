#pragma once

#include "engine/physics/ContactListener2D.h"
#include "game/foundation/collision/ICollisionHandler.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/foundation/loop/IPhysicsUpdate.h"
#include "game/foundation/loop/PhysicsRegistration.h"

namespace Engine {
class AudioClip;
}

/// An entity with a collider. A car wrecks it when that is a trigger, and is blocked by it otherwise. Passing it
/// scores a near miss or an avoid.
class GameEntityCollidable : public GameEntity,
                             public ICollisionHandler,
                             public IPhysicsUpdate,
                             public Engine::IContactListener2D {
public:
    enum class eReactionType { NONE, SLIDE, SLIDE_KEEP_ROTATION };

    /// The least share of a blow's speed that a struck entity slides with.
    static constexpr float MIN_VELOCITY_TRANSFER = 0.1f;
    /// The speed at which a slide stops.
    static constexpr float NO_VELOCITY_THRESHOLD = 0.27778f;
    /// The debris' top speed for each unit of the blow's speed.
    static constexpr float PARTICLE_VELOCITY_MAGNITUDE = 0.75f;

    static void Describe(Engine::Fields<GameEntityCollidable>& fields);

    GameEntityCollidable() { EntityType = eEntityType::Collidable; }

    eColliderType ColliderType() const override { return eColliderType::OBSTACLE; }
    Engine::Ref<Engine::Collider2D> Collider() const final { return m_Collider; }
    float Radius() const;
    virtual std::string NearMissMissionKey() const { return "MissionAdrenalineJunkie"; }

    void OnRemoved() override;
    void OnPhysicsUpdate() override;
    void DoTriggerEnter(ICollisionHandler& other) override;
    /// Wrecks the entity. `velocity` is that of whatever struck it.
    virtual void OnDestroyEntity(Engine::Vector2 velocity, Engine::Vector2 contactPoint);

    void CacheStartingPosition();
    void RestoreStartingPosition();

    /// Raised before the mediator hears of the contact.
    Engine::Event<GameEntityCollidable&, Engine::Collider2D&> OnTriggerEnter, OnTriggerExit, OnTriggerStay;
    Engine::Event<GameEntityCollidable&, const Engine::Collision2D&> OnCollisionEnter, OnCollisionExit, OnCollisionStay;

protected:
    void Awake() override;
    void OnDestroy() override;
    void InternalInit() override;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;

    /// The hero came close while the entity was still ahead.
    virtual void OnNearMissTriggered() {}
    /// The hero has passed it after that.
    virtual void OnNearMiss();

    /// Shows the wreck, and ends contacts and passing rewards, with no effects.
    void BecomeWreck();
    /// One of the clips by the entity's stream, or none without clips or a stream.
    Engine::Ref<Engine::AudioClip> PickClip(const std::vector<Engine::Ref<Engine::AudioClip>>& clips) const;

    Engine::Ref<Engine::GameObject> m_PreCollisionVisuals;
    Engine::Ref<Engine::GameObject> m_PostCollisionVisuals;
    Engine::Ref<Engine::Collider2D> m_Collider;
    bool m_HasTriggered = false;  // wrecked, or its passing has been scored
    bool m_TriggeredNearMiss = false;

private:
    void ShowLook(bool isWrecked);
    bool IsAheadOfPlayer();
    void CheckAvoid();
    void CheckNearMiss();
    void PlayBakedInParticles(Engine::Vector2 velocity, Engine::Vector2 contactPoint);
    void StartSlide(Engine::Vector2 impulse, Engine::Vector2 contactPoint);
    void StepSlide();
    void ReportDestruction();
    bool HasSoundSequence() const { return m_PlaySFXSequentially && !m_PlayAllSFXSimultaneous; }
    void PlayReactionSounds();

    std::vector<Engine::Ref<GameEntityCollidable>> m_SubEntities;
    eReactionType m_ReactionType = eReactionType::NONE;
    float m_Radius = 0.0f;
    float m_VelocityMultiplier = 1.0f;
    float m_RotationMultiplier = 1.0f;  // authored for the slide's turning, which takes the blow's direction instead
    float m_ParticleDistanceEmissionsMultiplier = 1.0f;  // particles for each unit slid
    float m_SlideFriction = 0.0f;                        // the share of its speed that is left after a second
    bool m_VelocityAffectsParticlesSpeed = false;
    std::vector<Engine::Ref<Engine::AudioClip>> m_ReactionSFXs;
    bool m_PlaySFXSequentially = false;
    bool m_RepeatSFXSequence = false;
    bool m_PlayAllSFXSimultaneous = false;
    float m_SFXReplayClampOverride = -1.0f;

    Engine::Vector2 m_Velocity;
    Engine::Vector3 m_StartingLocalPosition;
    PhysicsRegistration m_PhysicsSteps;
};
ENGINE_ENUM(GameEntityCollidable::eReactionType, NONE, SLIDE, SLIDE_KEEP_ROTATION);

/// An obstacle that no shot harms.
class IndestructibleObject final : public GameEntityCollidable {};
