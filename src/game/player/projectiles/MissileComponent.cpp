/*
 * Steers a shot by turning it a little toward its target on each fixed step and then letting the
 * base class move it along the new direction. A step without a usable target spends itself on
 * getting one, by a scored search or by taking the player's collider, and turning starts on the
 * next step. Launch restores the authored turning values, because the same object may be launched
 * again. The drone variant watches the player's distance after each move and reports at most one
 * near miss per launch.
 */
#include "game/player/projectiles/MissileComponent.h"

#include "engine/physics/Physics2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/player/boosts/BoostConfig.h"
#include "game/player/car/PlayerCar.h"

using namespace Engine;

namespace {

// The limit given to the overlap query, so a search scores no more than this many colliders.
constexpr int kMostCandidates = 10;

}  // namespace

ENGINE_CLASS(MissileComponent, ProjectileComponent);
ENGINE_CLASS(DroneMissile, MissileComponent);

void MissileComponent::Describe(Fields<MissileComponent>& fields) {
    fields.Optional("m_TurnSpeed", &MissileComponent::m_TurnSpeed);
    fields.Optional("m_TurnAcceleration", &MissileComponent::m_TurnAcceleration);
    fields.Optional("m_LerpSpeed", &MissileComponent::m_LerpSpeed);
    fields.Optional("m_LerpSpeedDuration", &MissileComponent::m_LerpSpeedDuration);
    fields.Optional("m_StartSpeedRatio", &MissileComponent::m_StartSpeedRatio);
    fields.Optional("m_EaseType", &MissileComponent::m_EaseType);
    fields.Optional("m_SeekNewTarget", &MissileComponent::m_SeekNewTarget);
    fields.Optional("m_TargetLayers", &MissileComponent::m_TargetLayers);
    fields.Optional("m_RotateAfterOvershootingTarget", &MissileComponent::m_RotateAfterOvershootingTarget);
    fields.Optional("m_TrailParticleSystems", &MissileComponent::m_TrailParticleSystems);
}

void MissileComponent::Awake() {
    // ResetPerfectMode restores the flag from this copy at each launch, so the copy has to be
    // taken before the first one.
    m_CachedOvershootTargeting = m_RotateAfterOvershootingTarget;
}

void MissileComponent::Init(float lifetime, float speed, float damage, bool playSFX) {
    ResetPerfectMode();
    // One that finds its own target forgets the last; one that is given its target keeps it until it is given another.
    if (m_SeekNewTarget) m_Target = nullptr;
    // NaN marks a turn speed that has not been stored yet, which leaves every real number, 0
    // included, free as an authored value.
    if (std::isnan(m_StartingTurnSpeed)) m_StartingTurnSpeed = m_TurnSpeed;
    // A pooled shot turns on each launch as it did on its first, not as fast as it had come to turn when it went.
    m_TurnSpeed = m_StartingTurnSpeed;
    m_EndSpeed = speed;
    m_FlightTime = 0.0f;
    // With easing the shot starts at a fraction of its speed: 0.25 of 20 is 5.
    ProjectileComponent::Init(lifetime, m_LerpSpeed ? m_StartSpeedRatio * speed : speed, damage, playSFX);
    for (const Ref<ParticleSystem>& trail : m_TrailParticleSystems) trail->Play();
}

void MissileComponent::DestroyProjectile() {
    ProjectileComponent::DestroyProjectile();
    for (const Ref<ParticleSystem>& trail : m_TrailParticleSystems) trail->Stop();
}

void MissileComponent::AssignTarget(Ref<Collider2D> target) {
    m_Target = target;
    // The side on which the target lies is fixed here and not updated while steering, which is how
    // Steer can tell that the shot has passed it. A null target leaves the old side in place.
    if (target) m_AimForward = GetTransform()->Position().y < target->GetTransform()->Position().y;
}

// Needs a target that is set; it is not checked here.
Vector2 MissileComponent::TargetPosition() const {
    return Vectors::XY(m_Target->GetTransform()->Position()) + m_Target->Offset();
}

void MissileComponent::FixedUpdateProjectileComponent(float deltaTime) {
    if (m_Target && m_Target->IsActiveAndEnabled()) {
        Steer(deltaTime);
    } else if (m_SeekNewTarget) {
        SeekTarget();
    } else {
        // Shots with no target of their own go for the hero, measured to its collider.
        m_Target = InGameServiceLocator::Find<PlayerCar>()->Collider();
        if (m_Target) m_AimForward = GetTransform()->Position().y < TargetPosition().y;
    }

    m_FlightTime += deltaTime;
    // Halfway through a linear ease from 0.25, an end speed of 20 gives 0.625 of it, 12.5. Once
    // the end speed is reached the ease stops, so speed gained beyond it in perfect mode is kept.
    if (m_LerpSpeed && m_Speed < m_EndSpeed) {
        const float progress = EvaluateEase(m_EaseType, Mathf::Clamp01(m_FlightTime / m_LerpSpeedDuration));
        m_Speed = m_EndSpeed * Mathf::Lerp(m_StartSpeedRatio, 1.0f, progress);
    }
    // The base step moves the shot by m_Direction and m_Speed, so it comes after both are settled.
    ProjectileComponent::FixedUpdateProjectileComponent(deltaTime);
}

void MissileComponent::Steer(float deltaTime) {
    const Vector2 position = Vectors::XY(GetTransform()->Position());
    const Vector2 toTarget = TargetPosition() - position;
    // Ahead or behind goes by where the target stands; the heading goes to its shape.
    const float targetY = m_Target->GetTransform()->Position().y;
    const bool isAhead = m_AimForward ? targetY >= position.y : targetY <= position.y;
    // A shot that has passed its target flies straight on, with no further turning or gain in turn
    // speed.
    if (!isAhead && !m_RotateAfterOvershootingTarget) return;

    // Angle 0 points up while atan2 counts from the right, hence the 90 degrees: a target straight
    // above gives 0, one to the right gives -90.
    float heading = std::atan2(toTarget.y, toTarget.x) * Mathf::Rad2Deg - 90.0f;
    if (m_PerfectMode) {
        m_Speed += PERFECT_MODE_ACCELERATION * deltaTime;
    } else {
        m_TurnSpeed += m_TurnAcceleration * deltaTime;
        heading = Mathf::LerpAngle(GetTransform()->Angle(), heading, m_TurnSpeed * deltaTime);
    }
    GetTransform()->SetAngle(heading);
    // Movement follows m_Direction and not the angle, so the two must change together.
    m_Direction = Vectors::XY(GetTransform()->Up());
}

// Near and straight ahead is best.
void MissileComponent::SeekTarget() {
    const BoostConfig::sBoostConfig& config = BoostConfig::Get();
    const Vector2 position = Vectors::XY(GetTransform()->Position());
    float best = Mathf::Infinity;
    for (const Ref<Collider2D>& candidate :
         Physics2D::OverlapCircleAll(position, SEEK_RADIUS, m_TargetLayers, kMostCandidates)) {
        const Vector2 offset = Vectors::XY(candidate->GetTransform()->Position()) - position;
        // The lowest score wins. With both weights at 1, a target 5 units straight ahead scores
        // 0.5 - 1 = -0.5 and beats one 2 units to the side, at 0.2. If nothing is found m_Target
        // stays as it was, and the next step searches again.
        const float score = glm::length(offset) / SEEK_RADIUS * config.HomingDistanceWeight() -
                            glm::dot(Vectors::Normalized(offset), m_Direction) * config.HomingDotWeight();
        if (score >= best) continue;
        best = score;
        m_Target = candidate;
    }
    m_TurnSpeed = m_StartingTurnSpeed;
}

void DroneMissile::Describe(Fields<DroneMissile>& fields) {
    fields.Optional("m_NearMissRadiusIn", &DroneMissile::m_NearMissRadiusIn);
    fields.Optional("m_NearMissRadiusOut", &DroneMissile::m_NearMissRadiusOut);
}

void DroneMissile::Init(float lifetime, float speed, float damage, bool playSFX) {
    m_PlayerWasInRange = m_HasNearMissedPlayer = false;
    MissileComponent::Init(lifetime, speed, damage, playSFX);
}

void DroneMissile::FixedUpdateProjectileComponent(float deltaTime) {
    using namespace TavixStudios::Velkar;
    MissileComponent::FixedUpdateProjectileComponent(deltaTime);
    if (IsSpent() || m_HasNearMissedPlayer) return;
    // The wider radius for leaving keeps a player near the edge from flickering in and out. With
    // 1.1 and 1.5, a player at 1.3 is not yet in range when approaching but still is when moving
    // away.
    const float radius = m_PlayerWasInRange ? m_NearMissRadiusOut : m_NearMissRadiusIn;
    const bool isInRange =
        !Physics2D::OverlapCircleAll(GetTransform()->Position(), radius, LayerMask::Of({"Player"}), 1).empty();
    // True only on the step where the player leaves the range after having been in it.
    m_HasNearMissedPlayer = std::exchange(m_PlayerWasInRange, isInRange) && !isInRange;
    if (m_HasNearMissedPlayer) MissionEvent::ForMission(MissionsUtilities::UNTOUCHABLE_DRONE_MISSILES).Dispatch();
}
