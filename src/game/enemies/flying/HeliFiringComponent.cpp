/*
 * Carries out a flying boss's shots: bullets, arcs, missiles, lasers and pickups. Init must come
 * first, as it fetches the pool and the projectile controller, finds the hero and sets damage and
 * speed from the config. Attack then picks the kind of shot; projectiles are taken from the pool
 * by Load, set up, and handed to the controller by Launch. A staggered arc is the one attack that
 * outlives the call: it keeps its remaining bullets in m_CurrentShotSequence and is driven by
 * m_BetweenBulletTimer until it runs out or CeaseFire drops it.
 */
#include "game/enemies/flying/HeliFiringComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/colliders/Collider2D.h"
#include "game/enemies/flying/FlyingBossConfig.h"
#include "game/foundation/attributes/GlobalDifficultyScaler.h"
#include "game/foundation/entities/GameEntityDestructible.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/projectiles/LaserComponent.h"
#include "game/player/projectiles/MissileComponent.h"
#include "game/player/projectiles/ProjectileComponent.h"
#include "game/player/projectiles/ProjectileController.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

namespace {

// Added to the speed of bullets and lasers, but not to that of missiles.
constexpr float kPlayerMovingSpeed = 7.0f;
constexpr float kLeadShare = 1.0f / 3.0f;  // of the hero's travel during the bullet's flight
constexpr float kPickupDepth = -30.0f;

}  // namespace

ENGINE_CLASS(HeliFiringComponent, Component);

void HeliFiringComponent::Describe(Fields<HeliFiringComponent>& fields) {
    fields.Required("m_FiringData", &HeliFiringComponent::m_FiringData);
    fields.Required("m_FiringMissileData", &HeliFiringComponent::m_FiringMissileData);
    fields.Required("m_FiringLaserData", &HeliFiringComponent::m_FiringLaserData);
    fields.Required("m_ParentEntity", &HeliFiringComponent::m_ParentEntity);
    fields.Required("m_FiringLocation", &HeliFiringComponent::m_FiringLocation);
    fields.Optional("m_CollidersToIgnoreCollisionsWith", &HeliFiringComponent::m_CollidersToIgnoreCollisionsWith);
    fields.Optional("m_MissileFiringLocations", &HeliFiringComponent::m_MissileFiringLocations);
    fields.Optional("m_CenterOffset", &HeliFiringComponent::m_CenterOffset);
    fields.Optional("m_NormalShotSFX", &HeliFiringComponent::m_NormalShotSFX);
    fields.Optional("m_BurstSFX", &HeliFiringComponent::m_BurstSFX);
}

void HeliFiringComponent::Awake() {
    // Each time the timer ends, the next bullet of a staggered arc leaves, and that call starts
    // the timer again if more remain.
    m_BetweenBulletTimer.m_OnDone.Add(this, &HeliFiringComponent::FireBulletInArc);
}

void HeliFiringComponent::Init(Ref<HeliConfig> config, int difficulty, Muzzles firingLocations) {
    // A null config keeps the one from an earlier call.
    if (config) {
        m_HeliConfigs = config;
        m_PlaneConfigs = nullptr;
    }
    // Cycling through the muzzles overwrites m_FiringLocation, so the first one is kept for
    // SetEnabledMultiLocationFiring to return to.
    m_StartFiringLocation = m_FiringLocation;
    Init(difficulty, std::move(firingLocations));
}

void HeliFiringComponent::Init(Ref<PlaneConfig> config, int difficulty, Muzzles firingLocations) {
    if (config) {
        m_PlaneConfigs = config;
        // SetDifficulty prefers the helicopter's config when it is set, so a leftover one would
        // hide the plane's.
        m_HeliConfigs = nullptr;
    }
    Init(difficulty, std::move(firingLocations));
}

void HeliFiringComponent::Init(int difficulty, Muzzles firingLocations) {
    const auto services = InGameServiceLocator::Instance();
    m_Pool = services->GetService<RoadObjectPool>();
    m_ProjectileController = services->GetService<ProjectileController>();
    m_RegularProjectilePrefab = m_FiringData.ProjectilePrefab;
    m_PlayerMovingSpeed = kPlayerMovingSpeed;
    m_Target = m_ParentEntity->GetPlayerCar()->GetTransform();
    // Needs the config chosen by the public overloads, which is why they set it before calling
    // this one.
    SetDifficulty(difficulty);
    // An empty list leaves the present muzzles in place.
    if (!firingLocations.empty()) m_FiringLocations = std::move(firingLocations);
}

// Reads damage and speed for the level from the config; the global multiplier scales damage alone.
// Without a config just m_Difficulty changes. With one, this also replaces any damage set by
// OverrideDamage.
void HeliFiringComponent::SetDifficulty(int difficulty) {
    m_Difficulty = difficulty;
    const Ref<FlyingBossConfig> configs =
        m_HeliConfigs ? Ref<FlyingBossConfig>(m_HeliConfigs) : Ref<FlyingBossConfig>(m_PlaneConfigs);
    if (!configs) return;
    const auto level = [difficulty](const auto& levels) { return FlyingBossConfig::AtDifficulty(levels, difficulty); };
    const float multiplier = GlobalDifficultyScaler::Instance()->BossDamageMultiplier();
    m_FiringData.Damage = level(configs->BulletDamage) * multiplier;
    m_FiringData.Speed = level(configs->BulletSpeeds);
    m_FiringMissileData.Damage = level(configs->MissileDamage) * multiplier;
    m_FiringMissileData.Speed = level(configs->MissileSpeeds);
    m_FiringLaserData.Damage = level(configs->LaserDamage) * multiplier;
}

// Sets one damage for bullets, missiles and lasers, without the global multiplier. It lasts until
// SetDifficulty next reads a config.
void HeliFiringComponent::OverrideDamage(float damage) {
    m_FiringData.Damage = damage;
    m_FiringMissileData.Damage = damage;
    m_FiringLaserData.Damage = damage;
}

void HeliFiringComponent::SetEnabledMultiLocationFiring(bool isEnabled) {
    m_EnabledMultiLocationFiring = isEnabled;
    if (!isEnabled && m_StartFiringLocation) m_FiringLocation = m_StartFiringLocation;
}

// Takes effect for projectiles launched from now on, as Launch reads the list at that moment.
void HeliFiringComponent::AddColliderToIgnoreCollision(Ref<Collider2D> collider) {
    m_CollidersToIgnoreCollisionsWith.push_back(collider);
}

void HeliFiringComponent::RemoveColliderToIgnoreCollision(Ref<Collider2D> collider) {
    // Removes every equal entry, so a collider added twice is gone after one call.
    std::erase(m_CollidersToIgnoreCollisionsWith, collider);
}

// The duration matters to a staggered arc alone, which spreads its bullets over it. Arc bullets
// are never aimed at the hero, whatever IsAimed says.
void HeliFiringComponent::Attack(const sShot& shot, float duration) {
    switch (shot.AttackType) {
        case eAttackType::SingleShot:
            AudioManager::Instance()->PlaySFX(m_NormalShotSFX);
            return Fire(shot.ArcDirection, shot.ProjectileSpeedMod, shot.IsAimed);
        case eAttackType::Arc:
            AudioManager::Instance()->PlaySFX(m_BurstSFX);
            for (const float rotation : shot.ArcRotations()) Fire(rotation, shot.ProjectileSpeedMod, false);
            return;
        case eAttackType::ArcStaggered:
            AudioManager::Instance()->PlaySFX(m_BurstSFX);
            return StartStaggeredArc(shot, duration);
        case eAttackType::Missile: return FireMissile(shot.ProjectileSpeedMod);
        case eAttackType::Laser: return FireLaser(shot);
        case eAttackType::PickUp: return SpawnPickup(shot);
        case eAttackType::None: return;
    }
}

// Drops the bullets a staggered arc has yet to fire; those already launched fly on.
void HeliFiringComponent::CeaseFire() {
    m_CurrentShotSequence.clear();
    m_CurrentShotSequenceIndex = 0;
    m_BetweenBulletTimer.Stop();
}

void HeliFiringComponent::StartStaggeredArc(const sShot& shot, float duration) {
    // Clears the rest of an earlier arc and resets the index, so the new one starts from its first
    // bullet.
    CeaseFire();
    for (const float rotation : shot.ArcRotations()) {
        sShot bullet;
        // Divides by the authored count, not by the bullets left after the gap. Ten bullets over 2
        // seconds are 0.2 apart; if the gap removes four, the other six are out after 1 second,
        // with no pause where the gap lies.
        bullet.Delay = duration / static_cast<float>(shot.ProjectileInArc);
        bullet.ArcDirection = rotation;
        bullet.ProjectileSpeedMod = shot.ProjectileSpeedMod;
        m_CurrentShotSequence.push_back(bullet);
    }
    // The first bullet leaves at once, so its own delay goes unused.
    FireBulletInArc();
}

void HeliFiringComponent::FireBulletInArc() {
    if (!IsFiringStaggeredArc()) return;
    const sShot bullet = m_CurrentShotSequence[m_CurrentShotSequenceIndex++];
    Fire(bullet.ArcDirection, bullet.ProjectileSpeedMod, false);
    // The index has already moved on, so this is the delay of the bullet still to come.
    if (IsFiringStaggeredArc()) m_BetweenBulletTimer.Start(m_CurrentShotSequence[m_CurrentShotSequenceIndex].Delay);
}

// Takes a pooled object and places it at the muzzle, turning it to the muzzle's angle on request.
// The result is null when the pool gives nothing, and callers then skip the shot.
template <class Projectile>
Ref<Projectile> HeliFiringComponent::Load(const std::string& key, const Transform& muzzle, bool takesMuzzleRotation) {
    const auto object = m_Pool->GetProjectile(key);
    if (!object) return nullptr;
    object->GetTransform()->SetPosition(muzzle.Position() + m_CenterOffset);
    if (takesMuzzleRotation) object->GetTransform()->SetAngle(muzzle.Angle());
    return object->template GetComponent<Projectile>();
}

void HeliFiringComponent::Launch(Ref<ProjectileComponent> projectile) {
    for (const auto& collider : m_CollidersToIgnoreCollisionsWith) {
        // Collisions are ignored pair by pair, so this is done for each projectile launched.
        if (collider) Physics2D::IgnoreCollision(*projectile->Collider(), *collider);
    }
    m_ProjectileController->Add(projectile);
}

// Moves to the next muzzle in turn: with three, the order is 0, 1, 2, 0. It runs before the
// projectile is loaded, and once per bullet, so an arc is spread over the muzzles.
void HeliFiringComponent::CycleFiringLocation() {
    if (!m_EnabledMultiLocationFiring || m_FiringLocations.empty()) return;
    m_FiringLocation = m_FiringLocations[m_NextFiringLocationIndex++ % m_FiringLocations.size()];
}

// Aims ahead of the hero by a share of the travel expected during the flight. At distance 12 and
// speed 6 the flight takes 2 seconds; a hero moving up at 3 would cover 6, and a third of that
// puts the point 2 above the hero. A speed of zero or less would break the division, so the hero's
// own position is used.
Vector3 HeliFiringComponent::LeadPoint(Vector3 muzzle, Vector3 hero, float speed, float heroVerticalSpeed) {
    if (speed <= 0.0f) return hero;
    return hero + Vector3(0.0f, glm::distance(muzzle, hero) / speed * heroVerticalSpeed * kLeadShare, 0.0f);
}

Vector3 HeliFiringComponent::DirectionToLeadPoint(float speed) const {
    const Vector3 muzzle = m_FiringLocation->Position();
    const Vector3 lead =
        LeadPoint(muzzle, m_Target->Position(), speed, m_ParentEntity->GetPlayerCar()->VerticalSpeed());
    // Only the turn in the road's plane counts for the bullet's heading.
    return Vectors::WithZ(Vectors::Normalized(Vectors::XY(lead - muzzle)), 0.0f);
}

void HeliFiringComponent::Fire(float rotation, float speedModifier, bool isAimed) {
    CycleFiringLocation();
    const auto bullet = Load<ProjectileComponent>(m_RegularProjectilePrefab, *m_FiringLocation);
    if (!bullet) return;

    const float speed = m_FiringData.Speed * speedModifier;
    const auto transform = bullet->GetTransform();
    if (isAimed) transform->SetUp(DirectionToLeadPoint(speed));
    // Added after aiming, so the rotation is an offset from the lead point: an aimed shot with 10
    // goes 10 degrees anticlockwise of it.
    transform->SetAngle(transform->Angle() + rotation);
    bullet->Init(m_FiringData.MaxLifetime, m_PlayerMovingSpeed + speed, m_FiringData.Damage, true);
    Launch(bullet);
}

void HeliFiringComponent::FireMissile(float speedModifier) {
    // Without launchers it leaves the muzzle as it lies, and homes in from there.
    auto launcher = m_FiringLocation;
    const bool hasLaunchers = !m_MissileFiringLocations.empty();
    if (hasLaunchers) {
        // Despite its name, the index points at the launcher to use now; it then advances and
        // wraps, so two launchers alternate.
        launcher = m_MissileFiringLocations[m_PreviousMissileLaunchedIndex];
        m_PreviousMissileLaunchedIndex =
            (m_PreviousMissileLaunchedIndex + 1) % static_cast<std::int32_t>(m_MissileFiringLocations.size());
    }
    const auto missile = Load<MissileComponent>(m_FiringMissileData.ProjectilePrefab, *launcher, hasLaunchers);
    if (!missile) return;

    missile->Init(m_FiringMissileData.MaxLifetime, m_FiringMissileData.Speed * speedModifier,
                  m_FiringMissileData.Damage, true);
    missile->AssignTarget(m_ParentEntity->GetPlayerCar()->Collider());
    Launch(missile);
}

void HeliFiringComponent::FireLaser(const sShot& shot) {
    CycleFiringLocation();
    const auto beam = Load<LaserComponent>(m_FiringLaserData.ProjectilePrefab, *m_FiringLocation);
    if (!beam) return;

    // Set from the muzzle's angle, so IsAimed has no effect on a laser.
    beam->GetTransform()->SetAngle(m_FiringLocation->Angle() + shot.ArcDirection);
    beam->SetFollowTransform(m_FiringLocation);
    const float speed = std::max(LASER_MIN_SPEED, m_FiringLaserData.Speed) + m_PlayerMovingSpeed;
    // The lifetime comes from the shot, unlike bullets and missiles, which take theirs from the
    // firing data.
    beam->Init(shot.LaserDuration, speed, m_FiringLaserData.Damage, shot.LaserWarningTime);
    Launch(beam);
}

void HeliFiringComponent::SpawnPickup(const sShot& shot) {
    // A shot without a pickup returns before a random value is drawn. With odds of 0.25, a draw of
    // 0.3 spawns nothing and one of 0.2 spawns the pickup.
    if (shot.Pickup == ePickup::NONE || m_ParentEntity->Random()->value() > shot.SpawnAbovePickupOdds) return;
    m_ParentEntity->SpawnPickup(shot.Pickup, Vectors::WithZ(m_ParentEntity->GetTransform()->Position(), kPickupDepth));
}
