#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/enemies/common/EnemyChaser.h"
#include "game/enemies/rammers/RammerType.h"
#include "game/foundation/loop/IPhysicsUpdate.h"
#include "game/foundation/loop/PhysicsRegistration.h"

namespace TavixStudios::Velkar::VFX {
class ElectricityDamageEffect;
}
class TavixSprite;
namespace TavixStudios::Velkar::GameScene {
class TireTracks;
}

namespace Engine {
class AudioClip;
class ParticleSystem;
}  // namespace Engine

namespace TavixStudios::Velkar::GameScene {
class RammerWarning;
}

namespace TavixStudios::Velkar::Enemy {

class RammerCoordinator;

/// A car of the chase. It drives its own entry; after that its coordinator steers it, and its timers run only while
/// it is steered. It rams the hero from behind, and is knocked out by a strike from the side.
class EnemyRammer final : public EnemyChaser, public IPhysicsUpdate {
public:
    enum class eAttackState {
        WAITING_FOR_TRIGGER,
        NEXT_TO_ATTACK,
        CHARGING_UP,
        WARNING,
        ATTACKING,
        ATTACK_END_DELAY,
        RETURNING,
        DEAD,
    };

    /// In place of a time or a chance: the one from the configuration.
    static constexpr float CONFIGURED = -1.0f;

    static constexpr std::string_view WARNING_SPARKS_PARTICLE_KEY = "Particles/LoopingSparks";
    static constexpr float MIN_SPARKS_RATIO = 0.2f;
    static constexpr float DEATH_PARTICLE_DELAY = 0.125f;
    static constexpr float AVOIDANCE_MAX_LOOKAHEAD_TIME = 0.5f;
    static constexpr float AVOIDANCE_TIME_INCREMENT = 0.05f;
    static constexpr float INTRO_START_SPEED = 0.7f;          // of the hero's
    static constexpr float INTRO_MAX_DRIFT_FRICTION = 0.01f;  // the speed left after a second of sliding sideways
    static constexpr float INTRO_MAX_ROTATION_SPEED = 3.0f;   // radians per second
    static constexpr float RAMMER_CLIFF_JUMP_DURATION = 0.25f;
    static constexpr float RAMMER_CLIFF_FALLING_DURATION = 0.65f;
    static constexpr float RAMMER_CLIFF_JUMP_SCALE = 1.05f;
    static constexpr float RAMMER_CLIFF_MIN_ROTATION = 5.0f;
    static constexpr float RAMMER_CLIFF_MAX_ROTATION = 15.0f;

    static void Describe(Engine::Fields<EnemyRammer>& fields);

    eAttackState State() const { return m_State; }
    eRammerType RammerType() const { return m_RammerType; }
    Engine::Vector2 Velocity() const { return m_Velocity; }
    /// The present attack aims at the hero, where another runs straight ahead.
    bool IsAttackingPlayer() const { return m_IsAttackingPlayer; }
    bool HasCompletedIntro() const { return m_HasCompletedIntro; }
    Engine::Ref<Engine::GameObject> Shadow() const { return m_Shadow; }
    /// From the front bumper to the hero's rear; negative once it is past.
    float BehindPlayerDistance() const;
    float FrontBumperOffset() const;
    /// Local points: the rear edge of the box, where the charging sparks hang, and the car's middle, where its attack
    /// explodes; both just under the car.
    Engine::Vector3 SparkPosition() const;
    Engine::Vector3 AttackExplosionPosition() const;
    int DamageToPlayer() const;

    /// The anchor that the entry drive follows.
    Engine::Ref<Engine::Transform> FollowTarget() const { return m_FollowTarget; }
    void SetFollowTarget(Engine::Ref<Engine::Transform> target);

    void Initialize(int health, Engine::Ref<PlayerCar> playerCar, Engine::Ref<EnemyConfig> enemyConfig,
                    const std::shared_ptr<SeededRandom::Random>& random) override;
    void SetTargetPosition(Engine::Vector2 target) override;
    void SetWarningTarget(Engine::Vector2 target);
    void ChangeState(eAttackState next, float chargeTime = CONFIGURED, float attackPlayerChance = CONFIGURED);
    /// Ends the run. The car then stays beside the hero, open to a strike, for `attackDelayTime`.
    void OnAttackComplete(float attackDelayTime);
    void OnAttackDelayComplete();
    /// Kills it, for no score.
    void ForceRemove();
    /// Back to its pool at once, alive or not.
    void Release();
    /// Bends its velocity away from the first unit that it would touch within half a second.
    void AvoidOtherUnits(const std::vector<Engine::Ref<EnemyRammer>>& units);

    void DoCollisionEnter(ICollisionHandler& other, const Engine::Collision2D& collisionInfo) override;
    void DoCollisionEnterNoDamage(ICollisionHandler& other, const Engine::Collision2D& collisionInfo) override;
    void DoTriggerEnter(ICollisionHandler& other) override;
    void OnPhysicsUpdate() override;
    void OnValidate() override;

    std::string ObjectPoolID;
    Engine::Ref<RammerCoordinator> MasterCoordinator;
    std::optional<float> AttackingX;
    float PreviousDistanceToPlayer = 0.0f;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void SetVelocityX(float targetX) override;

    bool IsOnEntryDrive() const;
    void DriveEntry();
    bool AvoidUnitsAt(const std::vector<Engine::Ref<EnemyRammer>>& units, float lookAhead);
    void UpdateImpulse();

    void BeginCharging(float chargeTime, float attackPlayerChance);
    void BeginWarning();
    void EndTelegraph();
    void OnChargeUpdate();
    void OnChargeDone();
    void OnWarningDone();
    void TakeSparks();
    void ReturnLoopingParticleSystems();
    void PlayExplosion(Engine::Ref<Engine::Transform> parent, Engine::Vector3 position, float startDelay = 0.0f);

    void OnHit();
    void OnDeath();
    void BecomeDead(bool addScore);
    void SetDamageStateVisuals();
    void ClearDamageEffect();
    void FallDownCliff();
    void DestroyRammerFromCliff();
    bool CanLeaveRoad() const;

    eRammerType m_RammerType = eRammerType::KROLT;
    Engine::Ref<TavixSprite> m_Visual;
    std::vector<std::string> m_DamageStateSpriteIds;                      // from intact to wrecked
    std::vector<Engine::Ref<Engine::Transform>> m_DeathExplosionAnchors;  // a child of one is a running explosion
    Engine::Ref<GameScene::RammerWarning> m_Warning;
    Engine::Ref<Engine::GameObject> m_Shadow;
    Engine::Ref<TavixStudios::Velkar::VFX::ElectricityDamageEffect> m_DamageEffect;
    int m_DamageBoltsPerHit = 3;
    Engine::Ref<Engine::AudioClip> m_ChargeSFX;
    Engine::Ref<Engine::AudioClip> m_WarningSFX;
    Engine::Ref<Engine::AudioClip> m_OnHitSFX;
    float m_Acceleration = 0.8f;  // of the entry drive, in hero speeds per second
    Engine::Ref<TavixStudios::Velkar::GameScene::TireTracks> m_TireTracks;

    eAttackState m_State = eAttackState::WAITING_FOR_TRIGGER;
    Engine::Vector2 m_Impulse;
    VelkarTimer m_ChargeTimer;
    VelkarTimer m_WarningTimer;
    VelkarTimer m_AttackEndTimer;
    Engine::Ref<Engine::ParticleSystem> m_ChargingSparks;
    float m_SparksMaxEmission = 0.0f;
    Engine::Ref<Engine::Transform> m_FollowTarget;
    PhysicsRegistration m_PhysicsSteps;
    bool m_IsAttackingPlayer = false;
    bool m_HasAvoidedUnit = false;  // this frame
    bool m_IsStalling = false;
    bool m_HasCompletedIntro = false;
};

}  // namespace TavixStudios::Velkar::Enemy
