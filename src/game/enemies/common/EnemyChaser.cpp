/*
 * Steers an enemy car after the player's car. Each call of SetTargetPosition updates the sideways
 * speed and then the lean, while SetVelocityY is there for derived classes to call. Both speeds
 * are kept in m_Velocity and written to the body through ApplyVelocity. Initialize has to come
 * before any steering, since the configuration and the player's car are used without a null test.
 * Contacts are passed on to the CollisionMediator.
 */
#include "game/enemies/common/EnemyChaser.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/enemies/common/EnemyConfig.h"
#include "game/enemies/common/EnemyFlashOnDamaged.h"
#include "game/foundation/collision/CollisionMediator.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/HealthComponent.h"

using namespace Engine;

namespace TavixStudios::Velkar::Enemy {

ENGINE_CLASS(EnemyChaser, Engine::Component);

namespace {

constexpr float MIN_STEERING_SPEED = 2.0f;  // so that it can pull away from a straight line at once

}  // namespace

void EnemyChaser::Describe(Fields<EnemyChaser>& fields) {
    fields.Required("m_RigidBody", &EnemyChaser::m_RigidBody);
    fields.Required("m_Collider", &EnemyChaser::m_Collider);
    fields.Required("m_HealthComponent", &EnemyChaser::m_HealthComponent);
    fields.Required("m_DamageFlash", &EnemyChaser::m_DamageFlash);
    fields.Optional("m_TargetEasingDistanceY", &EnemyChaser::m_TargetEasingDistanceY);
    fields.Optional("m_AccelerationTime", &EnemyChaser::m_AccelerationTime);
    fields.Optional("m_SteeringMultiplierX", &EnemyChaser::m_SteeringMultiplierX);
}

Ref<Collider2D> EnemyChaser::Collider() const {
    return m_Collider;
}

int EnemyChaser::Health() const {
    return Mathf::ToInt(m_HealthComponent->CurrentHealth());
}

void EnemyChaser::Awake() {
    m_RoadObjectPool = InGameServiceLocator::Find<RoadObjectPool>();
}

void EnemyChaser::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    m_Random = random->GetRandomInstance(*this);
}

void EnemyChaser::Initialize(int health, Ref<PlayerCar> playerCar, Ref<EnemyConfig> enemyConfig,
                             const std::shared_ptr<SeededRandom::Random>& random) {
    m_HealthComponent->Initialize(static_cast<float>(health));
    m_PlayerCar = playerCar;
    m_Config = enemyConfig;
    // Switched on whatever its state was, so an initialized chaser can take part in contacts.
    m_Collider->SetEnabled(true);
    SeedRandom(random);
}

// Only the target's x is used here; a derived class that wants to follow y must call SetVelocityY
// itself. The invulnerability timer also advances here, so it stands still while no target is
// given.
void EnemyChaser::SetTargetPosition(Vector2 target) {
    m_InvulnerabilityTimer.Update();
    SetVelocityX(target.x);
    // Comes after SetVelocityX because the lean is computed from the speed just set.
    SetVisualAngle(Mathf::Sign(target.x - GetTransform()->Position().x));
}

void EnemyChaser::SetVelocityX(float targetX) {
    const float previous = std::max(std::abs(m_Velocity.x), MIN_STEERING_SPEED);
    const float desired = (targetX - GetTransform()->Position().x) * m_SteeringMultiplierX;
    // Only speeding up is limited. At speed 3, with an acceleration of 20 and a frame of 0.02
    // seconds, 3.4 is reachable, so a target 0.5 away that asks for 5 gets 3.4. At 0.1 away it
    // asks for 1 and gets it at once. The previous speed has no sign, so a reversal keeps its
    // pace.
    const float reachable = previous + m_Config->MortarAccelerationX() * Time::DeltaTime();
    m_Velocity.x = Mathf::Sign(desired) * std::min({std::abs(desired), reachable, m_Config->MaxVelocityX()});
    ApplyVelocity();
}

void EnemyChaser::SetVelocityY(float targetY) {
    const float playerSpeed = m_PlayerCar->VerticalSpeed();
    const float ease = Mathf::Clamp((targetY - GetTransform()->Position().y) / m_TargetEasingDistanceY, -1.0f, 1.0f);
    // The speed rises gradually but drops at once to the limit. With the player at 10 and a
    // catch-up delta of 4, the limit is 14 a full easing distance short of the target, 12 at half
    // of it, 10 on it and 6 well past it. By default a frame of 0.02 seconds adds at most 0.4. The
    // easing distance and the acceleration time are divisors and must not be zero.
    m_Velocity.y = std::min(m_Velocity.y + playerSpeed / m_AccelerationTime * Time::DeltaTime(),
                            playerSpeed + ease * m_Config->CatchUpVelocityDeltaY());
    ApplyVelocity();
}

void EnemyChaser::SetVisualAngle(float direction) {
    // Half the full sideways speed gives a lean of 12.5 degrees, approached by at most 4 degrees
    // in a frame of 0.02 seconds. The sign is turned below, so a target to the right leans the
    // body to negative angles. The maximum speed is a divisor and must not be zero.
    const float tilt = Mathf::Lerp(0.0f, MAX_ANGLE, std::abs(m_Velocity.x) / m_Config->MaxVelocityX());
    const float maxTurn = MAX_DEGREES_PER_SECOND * Time::DeltaTime();
    // The lean turns the body about the road's normal alone; a pitch or a roll that it was given stays.
    const Vector3 angles = GetTransform()->EulerAngles();
    GetTransform()->SetEulerAngles({angles.x, angles.y, Mathf::MoveTowardsAngle(angles.z, -tilt * direction, maxTurn)});
}

void EnemyChaser::ApplyVelocity() {
    // Both axes are written each time, so what a contact did to the body's velocity lasts only
    // until the next steering call.
    m_RigidBody->SetVelocity(m_Velocity);
}

void EnemyChaser::OnTriggerEnter2D(Collider2D& other) {
    // The callback names only the other collider, so the chaser adds its own; a Collision2D is
    // passed on as it is.
    CollisionMediator::Instance()->AddTriggerEnter2D(m_Collider, other);
}

void EnemyChaser::OnTriggerStay2D(Collider2D& other) {
    CollisionMediator::Instance()->AddTriggerStay2D(m_Collider, other);
}

void EnemyChaser::OnTriggerExit2D(Collider2D& other) {
    CollisionMediator::Instance()->AddTriggerExit2D(m_Collider, other);
}

void EnemyChaser::OnCollisionEnter2D(const Collision2D& collision) {
    CollisionMediator::Instance()->AddCollisionEnter2D(collision);
}

void EnemyChaser::OnCollisionStay2D(const Collision2D& collision) {
    CollisionMediator::Instance()->AddCollisionStay2D(collision);
}

void EnemyChaser::OnCollisionExit2D(const Collision2D& collision) {
    CollisionMediator::Instance()->AddCollisionExit2D(collision);
}

}  // namespace TavixStudios::Velkar::Enemy
