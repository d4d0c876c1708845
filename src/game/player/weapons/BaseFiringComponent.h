#pragma once

#include <array>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/scene/Transform.h"

class LaserComponent;
class PlayerMovementController;
class ProjectileComponent;
namespace Engine {
class AudioClip;
class Collider2D;
}  // namespace Engine

/// A gun: what it fires, from which muzzles, and how often.
class BaseFiringComponent : public Engine::Component {
public:
    static constexpr std::string_view FIRING_COMPONENT_TAG = "FIRING_COMPONENT";  // of its log lines
    static constexpr const char* DEFAULT_BULLET_PREFAB = "Prefabs/Projectiles/Bullet";
    /// What a shot that leaves from beyond its carrier must not skip.
    static constexpr std::array<std::string_view, 2> PLAYER_PROJECTILE_LAYERS{"Destructible", "IndestructibleWall"};
    static constexpr int NUMBER_OF_TRISHOT_ROWS = 3;
    /// The outer rows of the tri-shot's fan turn this far aside.
    static constexpr float VFIRING_ANGLE_DEGREES = 25.0f;

    struct FiringData {
        static void Describe(Engine::Fields<FiringData>& fields);

        /// With no rows, which to Init means "keep the authored data".
        FiringData() {}
        explicit FiringData(std::string projectilePrefab)
            : ProjectilePrefab(std::move(projectilePrefab)), Rows(1), RowAngles{0.0f} {}

        std::string ProjectilePrefab;
        float Damage = 1.0f;
        int Rows = 0;
        std::vector<float> RowAngles;  // degrees, positive to the left; none means all straight
        float GapBetweenBullets = 0.0f;
        float Speed = 10.0f;
        float MaxLifetime = 3.0f;
        float Cooldown = 1.0f;
    };

    static void Describe(Engine::Fields<BaseFiringComponent>& fields);

    virtual void Init(const FiringData& data = {});
    virtual void ResetFiringData();
    /// An empty template name keeps the present one.
    void SetFiringData(FiringData data);
    void LoadBaseFiringData(FiringData data) { m_StartFiringData = std::move(data); }
    // The data in force.
    float Damage() const { return m_CurrentFiringData.Damage; }
    void SetDamage(float damage) { m_CurrentFiringData.Damage = damage; }
    const std::string& ProjectilePrefab() const { return m_CurrentFiringData.ProjectilePrefab; }
    void SetProjectilePrefab(std::string prefab) { m_CurrentFiringData.ProjectilePrefab = std::move(prefab); }
    int Rows() const { return m_CurrentFiringData.Rows; }
    void SetRows(int rows) { m_CurrentFiringData.Rows = rows; }
    const std::vector<float>& RowAngles() const { return m_CurrentFiringData.RowAngles; }
    void SetRowAngles(std::vector<float> angles) { m_CurrentFiringData.RowAngles = std::move(angles); }
    float GapBetweenBullets() const { return m_CurrentFiringData.GapBetweenBullets; }
    void SetGapBetweenBullets(float gap) { m_CurrentFiringData.GapBetweenBullets = gap; }
    float Speed() const { return m_CurrentFiringData.Speed; }
    void SetSpeed(float speed) { m_CurrentFiringData.Speed = speed; }
    float MaxLifetime() const { return m_CurrentFiringData.MaxLifetime; }
    void SetMaxLifetime(float lifetime) { m_CurrentFiringData.MaxLifetime = lifetime; }
    float Cooldown() const { return m_CurrentFiringData.Cooldown; }
    void SetCooldown(float cooldown) { m_CurrentFiringData.Cooldown = cooldown; }
    float BulletPerMinute() const { return 60.0f / m_CurrentFiringData.Cooldown; }
    /// Kept for the tri-shot's side rows; firing does not read it.
    float SideShotDamage() const { return m_SideShotDamage; }
    void SetSideShotDamage(float damage) { m_SideShotDamage = damage; }

    bool CanFire() const { return m_CanFire; }
    /// The first scheduled shot comes a whole cooldown later.
    void SetCanFire(bool canFire);
    void FixedUpdateFiringComponent(float deltatime);
    /// Whatever the schedule says.
    void ForceFire() { Fire(0.0f); }

    /// While this list is empty the single muzzle is used.
    std::vector<Engine::Ref<Engine::Transform>>& FiringLocations() { return m_FiringLocations; }
    void SetFiringLocation(Engine::Ref<Engine::Transform> muzzle) { m_FiringLocation = muzzle; }
    bool AlternateBetweenFiringPositions() const { return m_AlternateBetweenFiringPositions; }
    void SetAlternateBetweenFiringPositions(bool alternates) { m_AlternateBetweenFiringPositions = alternates; }
    void AddColliderToIgnoreCollision(Engine::Ref<Engine::Collider2D> collider);
    void RemoveColliderToIgnoreCollision(Engine::Ref<Engine::Collider2D> collider);

    bool LaserActive() const { return !m_ActiveLasers.empty(); }
    void ExtendLaser(float duration);
    void KillLaser();

    // What the power-ups do to a gun. Each may be repeated, and they combine in any order.
    /// One straight row, also out of a tri-shot's fan.
    void StartLaserFiring() {
        m_CurrentFiringData.Rows = 1;
        m_CurrentFiringData.RowAngles = {0.0f};
    }
    void SetToTriShotFiring();
    void EndTriShotFiring();
    void BoostFiringDamage(int rows);
    void EndBoostFiringDamage();
    /// Each doubles or halves the damage, of the live beams too, at every call.
    void StartBoostLaserDamage();
    void EndBoostLaserDamage();

    /// Raised when one of its beams ends, and then cleared.
    Engine::Event<> OnLaserDone;

protected:
    virtual void UpdateFiring(float deltatime);
    /// The shot is placed where it would be had it left `shotLatency` seconds ago.
    virtual void Fire(float shotLatency);
    virtual Engine::Ref<Engine::GameObject> GetProjectile() = 0;
    virtual void InitProjectile(ProjectileComponent& projectile) = 0;
    virtual void OnProjectileSpawned(ProjectileComponent& projectile) = 0;

    FiringData m_CurrentFiringData;
    float m_MovingSpeed = 0.0f;  // the carrier's, which its shots get on top of their own
    bool m_IsTrishotFiring = false;

private:
    void FireFrom(Engine::Transform& muzzle, float shotLatency);
    void PlaceRow(Engine::Transform& muzzle, Engine::Vector3 position, int row);
    void CatchUpWithSkippedObstacle(const Engine::Transform& muzzle, ProjectileComponent& projectile);
    std::pair<int, bool> StraightRows() const;
    /// Every live beam takes the damage in force, and the look that goes with it.
    void RefreshLasers(bool isBoosted);
    void LaserDone(Engine::Ref<LaserComponent> laser);

    Engine::Ref<PlayerMovementController> m_PlayerMovementController;
    Engine::Ref<Engine::Transform> m_FiringLocation;
    std::vector<Engine::Ref<Engine::Transform>> m_FiringLocations;
    FiringData m_StartFiringData;
    std::vector<Engine::Ref<Engine::Collider2D>> m_CollidersToIgnoreCollisionsWith;
    std::vector<Engine::Ref<Engine::AudioClip>> m_TriShotSFXs;
    bool m_AlternateBetweenRows = false;
    bool m_AlternateBetweenFiringPositions = false;
    bool m_TrySpawnCastOnce = false;

    std::vector<Engine::Ref<LaserComponent>> m_ActiveLasers;
    bool m_CanFire = false;
    float m_NextBullet = 0.0f;
    int m_NextRowToFire = 0;
    float m_SideShotDamage = 1.0f;
    size_t m_CurrentFiringLocationIndex = 0;
};
