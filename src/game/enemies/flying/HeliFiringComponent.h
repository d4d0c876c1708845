#pragma once

#include <cstdint>

#include "core/time/Timer.h"
#include "engine/scene/Component.h"
#include "game/enemies/flying/FlyingBossPatterns.h"
#include "game/player/weapons/BaseFiringComponent.h"

class GameEntityDestructible;
class HeliConfig;
class PlaneConfig;
class ProjectileComponent;
class ProjectileController;
class RoadObjectPool;
namespace Engine {
class AudioClip;
class Collider2D;
}  // namespace Engine

/// A flying boss's gun. It has no schedule of its own: the boss hands it one shot at a time.
class HeliFiringComponent final : public Engine::Component {
public:
    using eAttackType = ::eAttackType;
    using FiringData = BaseFiringComponent::FiringData;
    using Muzzles = std::vector<Engine::Ref<Engine::Transform>>;

    static constexpr float LASER_MIN_SPEED = 100.0f;

    static void Describe(Engine::Fields<HeliFiringComponent>& fields);

    /// `firingLocations` are the muzzles that multi-location firing takes in turn. The helicopter returns to the muzzle
    /// it starts with when that firing ends.
    void Init(Engine::Ref<HeliConfig> config, int difficulty, Muzzles firingLocations = {});
    void Init(Engine::Ref<PlaneConfig> config, int difficulty, Muzzles firingLocations = {});
    /// Takes damage and speed from the configuration, undoing OverrideDamage.
    void SetDifficulty(int difficulty);
    void OverrideDamage(float damage);

    bool EnabledMultiLocationFiring() const { return m_EnabledMultiLocationFiring; }
    void SetEnabledMultiLocationFiring(bool isEnabled);
    void AddColliderToIgnoreCollision(Engine::Ref<Engine::Collider2D> collider);
    void RemoveColliderToIgnoreCollision(Engine::Ref<Engine::Collider2D> collider);

    /// A staggered arc is spread over `duration`, and replaces the one in progress.
    void Attack(const sShot& shot, float duration);
    /// Drops what is left of a staggered arc.
    void CeaseFire();
    /// Whether bullets of a staggered arc are still to leave.
    bool IsFiringStaggeredArc() const { return m_CurrentShotSequenceIndex < m_CurrentShotSequence.size(); }

    /// Where an aimed bullet of `speed` is sent: ahead of the hero by a third of its travel during the flight, the
    /// flight being as long as the way from the muzzle to the hero, depth included.
    static Engine::Vector3 LeadPoint(Engine::Vector3 muzzle, Engine::Vector3 hero, float speed,
                                     float heroVerticalSpeed);

private:
    void Awake() override;
    void Update() override { m_BetweenBulletTimer.Update(); }
    void Init(int difficulty, Muzzles firingLocations);

    void StartStaggeredArc(const sShot& shot, float duration);
    void FireBulletInArc();
    void Fire(float rotation, float speedModifier, bool isAimed);
    void FireMissile(float speedModifier);
    void FireLaser(const sShot& shot);
    void SpawnPickup(const sShot& shot);

    void CycleFiringLocation();
    Engine::Vector3 DirectionToLeadPoint(float speed) const;
    template <class Projectile>
    Engine::Ref<Projectile> Load(const std::string& key, const Engine::Transform& muzzle,
                                 bool takesMuzzleRotation = true);
    void Launch(Engine::Ref<ProjectileComponent> projectile);

    FiringData m_FiringData;
    FiringData m_FiringMissileData;
    FiringData m_FiringLaserData;
    std::vector<Engine::Ref<Engine::Collider2D>> m_CollidersToIgnoreCollisionsWith;
    Engine::Ref<GameEntityDestructible> m_ParentEntity;
    Engine::Ref<Engine::Transform> m_FiringLocation;  // the muzzle in use; its up axis is the line of fire
    Muzzles m_MissileFiringLocations;
    Engine::Vector3 m_CenterOffset;
    Engine::Ref<Engine::AudioClip> m_NormalShotSFX;
    Engine::Ref<Engine::AudioClip> m_BurstSFX;

    std::int32_t m_PreviousMissileLaunchedIndex = 0;  // the launcher of the next missile
    size_t m_NextFiringLocationIndex = 0;
    std::string m_RegularProjectilePrefab;
    Engine::Ref<RoadObjectPool> m_Pool;
    Engine::Ref<ProjectileController> m_ProjectileController;
    float m_PlayerMovingSpeed = 0.0f;  // added to the speed of bullets and beams
    Engine::Ref<Engine::Transform> m_Target;
    Engine::Ref<HeliConfig> m_HeliConfigs;
    Engine::Ref<PlaneConfig> m_PlaneConfigs;
    std::int32_t m_Difficulty = 0;
    Muzzles m_FiringLocations;
    bool m_EnabledMultiLocationFiring = false;
    Engine::Ref<Engine::Transform> m_StartFiringLocation;
    Timer m_BetweenBulletTimer;
    std::vector<sShot> m_CurrentShotSequence;
    size_t m_CurrentShotSequenceIndex = 0;
};
