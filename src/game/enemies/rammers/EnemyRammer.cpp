/*
 * Runs one ramming car through charge, warning, attack, end delay and return, and through its
 * entry and its death. SetTargetPosition is the tick of that cycle: it advances the timers, whose
 * handlers move the state on. Steering, avoidance and the entry drive share m_Velocity and send it
 * out through ApplyVelocity, while knock-back lives apart in m_Impulse. Death is reported to
 * MasterCoordinator, after which the physics step waits until the wreck can leave the road and
 * returns it to the pool. Since cars are reused, Initialize has to run before each new use.
 */
#include "game/enemies/rammers/EnemyRammer.h"

#include "core/geometry/PhysicsHelpers.h"
#include "core/logging/Detavix.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/enemies/common/EnemyConfig.h"
#include "game/enemies/common/EnemyFlashOnDamaged.h"
#include "game/enemies/common/RammerWarning.h"
#include "game/enemies/rammers/RammerCoordinator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/foundation/triggers/GameEntityRammerTrigger.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/player/health/HealthComponent.h"
#include "game/run/cameras/CamerasController.h"
#include "game/run/road/effects/TireTracks.h"
#include "media/audio/AudioManager.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/effects/electricity/ElectricityDamageEffect.h"
#include "presentation/effects/particles/SelfCleaningParticleSystem.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"
#include "presentation/timeline/effects/TimelineFade.h"
#include "ui/flow/screens/FlowManager.h"

using TavixStudios::Velkar::Common::SelfCleaningParticleSystem;

using namespace Engine;
using namespace TavixStudios::Velkar::VFX;

namespace TavixStudios::Velkar::Enemy {

ENGINE_CLASS(EnemyRammer, EnemyChaser);

namespace {

using enum EnemyRammer::eAttackState;

constexpr float EFFECT_DEPTH = 0.1f;  // just under the car
constexpr int DEFAULT_DAMAGE_TO_PLAYER = 20;

constexpr float FULL_KNOCK_BACK_SPEED = 100.0f;
constexpr float FULL_KNOCK_BACK_FORCE = 2000.0f;  // for each unit of the hero's mass
constexpr float KNOCK_BACK_LEFT_AFTER_A_SECOND = 0.02f;

constexpr float INTRO_REST_DISTANCE = 1.0f;

/// The shorter of the two moves that part two overlapping spans; the second on a tie.
float ShorterMove(float first, float second) {
    return std::abs(first) < std::abs(second) ? first : second;
}

}  // namespace

void EnemyRammer::Describe(Fields<EnemyRammer>& fields) {
    fields.Optional("m_RammerType", &EnemyRammer::m_RammerType);
    fields.Required("m_Visual", &EnemyRammer::m_Visual);
    fields.Optional("m_DamageStateSpriteIds", &EnemyRammer::m_DamageStateSpriteIds);
    fields.Optional("m_DeathExplosionAnchors", &EnemyRammer::m_DeathExplosionAnchors);
    fields.Optional("m_Warning", &EnemyRammer::m_Warning);
    fields.Required("m_Shadow", &EnemyRammer::m_Shadow);
    fields.Required("m_DamageEffect", &EnemyRammer::m_DamageEffect);
    fields.Optional("m_DamageBoltsPerHit", &EnemyRammer::m_DamageBoltsPerHit);
    fields.Optional("m_ChargeSFX", &EnemyRammer::m_ChargeSFX);
    fields.Optional("m_WarningSFX", &EnemyRammer::m_WarningSFX);
    fields.Optional("m_OnHitSFX", &EnemyRammer::m_OnHitSFX);
    fields.Optional("m_Acceleration", &EnemyRammer::m_Acceleration);
    fields.Required("m_TireTracks", &EnemyRammer::m_TireTracks);
}

void EnemyRammer::OnValidate() {
    for (const std::string& name : m_DamageStateSpriteIds) m_Visual->AtlasData()->ExpectSprite(name);
}

void EnemyRammer::Awake() {
    EnemyChaser::Awake();
    // The handlers are joined once for each object. Initialize runs again at each reuse, and
    // joining them there would add them anew every time.
    m_ChargeTimer.m_OnUpdate.Add(this, &EnemyRammer::OnChargeUpdate);
    m_ChargeTimer.m_OnDone.Add(this, &EnemyRammer::OnChargeDone);
    m_WarningTimer.m_OnDone.Add(this, &EnemyRammer::OnWarningDone);
    m_AttackEndTimer.m_OnDone.Add(this, &EnemyRammer::OnAttackDelayComplete);
    m_DamageFlash->InitFlash(false);
    // A run scene started on its own gets no stream from the road; the car's place gives it one.
    if (FlowManager::IsInstanceNull()) {
        m_Random = std::make_shared<SeededRandom::Random>(
            static_cast<int>(SeededRandom::Random::HashPosition(GetTransform()->Position())));
    }
}

void EnemyRammer::OnDestroy() {
    // The sparks hang under this car but are on loan from the pool; unless handed back first, they
    // would be destroyed with it.
    ReturnLoopingParticleSystems();
    m_PhysicsSteps.Unregister();
    MasterCoordinator = nullptr;
}

void EnemyRammer::Initialize(int health, Ref<PlayerCar> playerCar, Ref<EnemyConfig> enemyConfig,
                             const std::shared_ptr<SeededRandom::Random>& random) {
    // The base class comes first because it receives the health and the config, which the timers
    // and the damage sprite below depend on.
    EnemyChaser::Initialize(health, playerCar, enemyConfig, random);
    // A car taken off the road in the middle of its fall from a cliff was left part shrunk.
    GetTransform()->SetLocalScale(Vectors::One);
    m_Visual->GetGameObject()->SetActive(true);
    m_Shadow->SetActive(true);

    m_ChargeTimer.SetStartTime(m_Config->AttackChargeTime());
    m_WarningTimer.SetStartTime(m_Config->AttackWarningTime());
    m_AttackEndTimer.SetStartTime(m_Config->AttackEndDelay());
    m_InvulnerabilityTimer.SetStartTime(m_Config->InvulnerabilityTime());

    m_State = WAITING_FOR_TRIGGER;
    m_HasCompletedIntro = false;
    m_IsStalling = false;
    AttackingX.reset();
    ClearDamageEffect();
    SetDamageStateVisuals();
    m_Velocity = {};
    m_PhysicsSteps.Register(this);
}

void EnemyRammer::Release() {
    EndTelegraph();
    // A scale or turn begun by FallDownCliff may still be running, and would go on changing the
    // car after the pool has given it out again.
    Tweens::KillAllUnder(GetGameObject());
    MasterCoordinator = nullptr;
    m_FollowTarget = nullptr;
    m_PhysicsSteps.Unregister();
    GetGameObject()->SetActive(false);
    m_RoadObjectPool->ReleaseEnemyCar(ObjectPoolID, this);
}

float EnemyRammer::BehindPlayerDistance() const {
    // Measured from bumper to bumper: with the hero's lower edge at 10 and this car's upper edge
    // at 7, the gap is 3. It is negative once the car overlaps the hero in height or is ahead.
    return m_PlayerCar->Collider()->GetBounds().Min().y - m_Collider->GetBounds().Max().y;
}

float EnemyRammer::FrontBumperOffset() const {
    return m_Collider->GetBounds().Max().y - GetTransform()->Position().y;
}

int EnemyRammer::DamageToPlayer() const {
    if (MasterCoordinator) return MasterCoordinator->AttributeData.DamageAmountOnCollision;
    Detavix::LogWarning("Enemy rammer dealt damage but its MasterCoordinator is null! Returning default 20 damage");
    return DEFAULT_DAMAGE_TO_PLAYER;
}

// ---- Driving ----

void EnemyRammer::SetTargetPosition(Vector2 target) {
    if (m_State == WAITING_FOR_TRIGGER || m_State == DEAD) return;

    if (m_State == ATTACKING) {
        // The attack ignores the height of the target and goes by the hero's own speed. With the
        // hero at 30 and a delta of 10 the car drives at 40, so it gains at the same rate however
        // fast the hero is.
        m_Velocity.y = m_PlayerCar->VerticalSpeed() + m_Config->AttackVelocityDeltaY();
    } else {
        SetVelocityY(target.y);
        if (m_State == ATTACK_END_DELAY) m_AttackEndTimer.Update();
        // The warning is looked at before the charge, so a charge that ends in this call starts
        // the warning timer without also advancing it by the same frame. Stalling holds these two
        // timers alone; the end delay above runs on.
        if (m_State == WARNING && !m_IsStalling) m_WarningTimer.Update();
        if (m_State == CHARGING_UP && !m_IsStalling) m_ChargeTimer.Update();
    }
    EnemyChaser::SetTargetPosition(target);
    UpdateImpulse();
    // Cleared last, so that a dodge made by AvoidOtherUnits stays marked through the whole of this
    // step, the base class call included.
    m_HasAvoidedUnit = false;
}

void EnemyRammer::SetVelocityX(float targetX) {
    // The wanted speed grows with the distance: a multiplier of 2 and a target 4 units to the
    // right ask for 8. With an acceleration of 20 and a frame of 0.1 seconds, a car at rest
    // reaches 2 in this call, and the clamp then holds it within the configured maximum.
    const float desired = m_SteeringMultiplierX * (targetX - GetTransform()->Position().x);
    const float reached = Mathf::MoveTowards(m_Velocity.x, desired, m_Config->AccelerationX() * Time::DeltaTime());
    m_Velocity.x = Mathf::Clamp(reached, -m_Config->MaxVelocityX(), m_Config->MaxVelocityX());
    ApplyVelocity();
}

void EnemyRammer::UpdateImpulse() {
    // SetTargetPosition no longer steers a wreck, so its velocity is cleared here at each step.
    // The pushes then do not add up, and the wreck slides by the fading impulse alone.
    if (m_State == DEAD) m_RigidBody->SetVelocity({});
    m_RigidBody->AddForce(m_Impulse);
    // The power of the frame time makes the fade independent of the frame rate: an impulse of 2000
    // is down to 40 after one second, whether that took 30 steps or 60.
    m_Impulse *= std::pow(KNOCK_BACK_LEFT_AFTER_A_SECOND, Time::DeltaTime());
}

void EnemyRammer::OnPhysicsUpdate() {
    if (m_State == DEAD) {
        // SetTargetPosition returns at once for a dead car, so its knock-back has to be carried on
        // from the physics step.
        UpdateImpulse();
        if (CanLeaveRoad()) Release();
    } else if (IsOnEntryDrive()) {
        DriveEntry();
    }
}

void EnemyRammer::Update() {
    if (!IsOnEntryDrive()) return;
    // The strength is 0 when the car travels where it points, 0.5 when it slides at 60 degrees to
    // its nose, and 1 when it moves fully sideways.
    m_TireTracks->ShowTireMarks(1.0f - glm::dot(Vectors::Normalized(m_Velocity), Vectors::XY(GetTransform()->Up())),
                                true);
}

// Passing null ends the entry drive. The tire marks are then switched off and the car made fully
// opaque, in case its fade stopped part way.
void EnemyRammer::SetFollowTarget(Ref<Transform> target) {
    m_FollowTarget = target;
    if (target) return;
    m_TireTracks->ShowTireMarks(0.0f, false);
    if (const auto fade = GetComponent<Timeline::TimelineFade>()) fade->SetAlpha(1.0f);
}

bool EnemyRammer::IsOnEntryDrive() const {
    if (!m_FollowTarget || m_HasCompletedIntro) return false;
    // Coming within this distance only pauses the drive; it resumes if the target pulls away
    // again. Only m_HasCompletedIntro ends it until the next Initialize.
    return glm::length(Vectors::XY(m_FollowTarget->Position() - GetTransform()->Position())) > INTRO_REST_DISTANCE;
}

void EnemyRammer::DriveEntry() {
    const Ref<Transform> transform = GetTransform();
    const Vector2 position = Vectors::XY(transform->Position());
    const Vector2 toTarget = Vectors::XY(m_FollowTarget->Position()) - position;
    // A target below the car has been overtaken. The entry is over then, rather than the car
    // turning round to drive back to it.
    if (toTarget.y < 0.0f) {
        m_HasCompletedIntro = true;
        return;
    }

    const float playerSpeed = m_PlayerCar->VerticalSpeed();
    const float deltaTime = Time::DeltaTime();
    // A car that has not moved yet gets a first push along its nose, as a share of the hero's
    // speed. It also gives the grip below a direction of travel to compare with.
    if (m_Velocity == Vector2()) m_Velocity = Vectors::XY(transform->Up()) * playerSpeed * INTRO_START_SPEED;

    const float heading = Vectors::SignedAngle(Vectors::XY(Vectors::Up), toTarget);
    // The turning speed is in radians per second and the angles are in degrees: 2 radians per
    // second over 0.02 seconds allow a turn of about 2.3 degrees.
    const float maxTurn = INTRO_MAX_ROTATION_SPEED * Mathf::Rad2Deg * deltaTime;
    transform->SetAngle(Mathf::MoveTowardsAngle(transform->Angle(), heading, maxTurn));

    const Vector2 facing = Vectors::XY(transform->Up());
    // Driving straight ahead gives a grip of 1 and loses no speed. Moving fully sideways keeps
    // just INTRO_MAX_DRIFT_FRICTION of the old velocity per second, while new speed is added along
    // the nose, so the car drifts through a turn and then straightens out.
    const float grip = Mathf::Lerp(INTRO_MAX_DRIFT_FRICTION, 1.0f, glm::dot(Vectors::Normalized(m_Velocity), facing));
    m_Velocity = m_Velocity * std::pow(grip, deltaTime) + facing * playerSpeed * m_Acceleration * deltaTime;

    const float playerX = m_PlayerCar->GetTransform()->Position().x;
    const float gap = BehindPlayerDistance() - m_Config->AttackerDistanceToPlayerY();
    // A car closer than the configured distance and roughly in the hero's lane must drop back.
    // With the hero at 30 and a gap of -5 it may drive at 25 at most, so it loses 5 units a
    // second; it never reverses.
    if (gap < 0.0f && std::abs(playerX - position.x) < m_PlayerCar->Collider()->GetBounds().Size().x) {
        m_Velocity.y = std::max(std::min(gap + playerSpeed, m_Velocity.y), 0.0f);
    }
    m_Velocity = Vectors::ClampMagnitude(m_Velocity, playerSpeed);
    ApplyVelocity();
}

void EnemyRammer::AvoidOtherUnits(const std::vector<Ref<EnemyRammer>>& units) {
    if (m_State == WAITING_FOR_TRIGGER || m_State == DEAD) return;
    // Rounding keeps the last step when the division comes out just under a whole number. The
    // times are tried from the nearest on, and the first overlap found is the only one handled in
    // this call.
    const int steps = Mathf::RoundToInt(AVOIDANCE_MAX_LOOKAHEAD_TIME / AVOIDANCE_TIME_INCREMENT);
    for (int step = 1; step <= steps; ++step) {
        if (AvoidUnitsAt(units, step * AVOIDANCE_TIME_INCREMENT)) return;
    }
}

bool EnemyRammer::AvoidUnitsAt(const std::vector<Ref<EnemyRammer>>& units, float lookAhead) {
    const auto boxAhead = [lookAhead](const EnemyRammer& unit) {
        Bounds box = unit.m_Collider->GetBounds();
        box.center += Vector3(unit.m_Velocity * lookAhead, 0.0f);
        return std::pair(Vectors::XY(box.Min()), Vectors::XY(box.Max()));
    };
    const auto [min, max] = boxAhead(*this);
    for (const Ref<EnemyRammer>& unit : units) {
        const auto [otherMin, otherMax] = boxAhead(*unit);
        if (&*unit == this || !PhysicsHelpers::Overlaps(min, max, otherMin, otherMax)) continue;
        // The correction is spread over the time left. If this car spans 0 to 4 in height and the
        // other 3 to 7, the shorter way apart is -1; half a second ahead, that takes 2 off the
        // speed. The sideways speed is corrected in the same way, but only the vertical one is
        // kept from going below zero.
        m_Velocity.y = std::max(0.0f, m_Velocity.y + ShorterMove(otherMin.y - max.y, otherMax.y - min.y) / lookAhead);
        m_Velocity.x += ShorterMove(otherMax.x - min.x, otherMin.x - max.x) / lookAhead;
        ApplyVelocity();
        m_HasAvoidedUnit = true;
        return true;
    }
    return false;
}

// ---- Attacking ----

void EnemyRammer::ChangeState(eAttackState next, float chargeTime, float attackPlayerChance) {
    m_State = next;
    switch (next) {
        case CHARGING_UP: BeginCharging(chargeTime, attackPlayerChance); break;
        case WARNING: BeginWarning(); break;
        case ATTACKING:
            EndTelegraph();
            // The blast hangs under the car's parent rather than the car, so it stays behind on
            // its own path as the car shoots forward.
            PlayExplosion(GetTransform()->Parent(), GetTransform()->TransformPoint(AttackExplosionPosition()));
            break;
        case RETURNING: AttackingX.reset(); break;
        default: break;
    }
}

void EnemyRammer::BeginCharging(float chargeTime, float attackPlayerChance) {
    const float chance = attackPlayerChance == CONFIGURED ? m_Config->AttackPlayerChance() : attackPlayerChance;
    // A chance of exactly 1 is certain and takes no draw, which leaves the random stream where it
    // was. A chance of 0.25 aims at the hero on draws below 0.25.
    m_IsAttackingPlayer = chance == 1.0f || m_Random->value() < chance;

    // The sparks are borrowed at the first charge and kept for later ones. When the pool has none
    // to give, the charge runs without them.
    if (!m_ChargingSparks) TakeSparks();
    if (m_ChargingSparks) {
        m_ChargingSparks->Settings().rate = 0.0f;
        m_ChargingSparks->Play();
    }
    m_ChargeTimer.Start(chargeTime == CONFIGURED ? m_Config->AttackChargeTime() : chargeTime);
}

void EnemyRammer::BeginWarning() {
    if (m_Warning) {
        m_Warning->GetGameObject()->SetActive(true);
        // The same configured time was given to m_WarningTimer in Initialize, so the animation and
        // the state that it announces end together.
        m_Warning->SetAnimationDuration(m_Config->AttackWarningTime());
        m_Warning->Trigger();
    }
    m_WarningTimer.Start();
}

void EnemyRammer::EndTelegraph() {
    if (m_Warning) m_Warning->GetGameObject()->SetActive(false);
    if (m_ChargingSparks) m_ChargingSparks->Stop();
}

void EnemyRammer::SetWarningTarget(Vector2 target) {
    if (m_State == WARNING && m_Warning) m_Warning->AimToTarget(target);
}

void EnemyRammer::OnChargeUpdate() {
    if (!m_ChargingSparks) return;
    // The rate is a share of the effect's own full emission, never less than MIN_SPARKS_RATIO of
    // it once the charge is under way.
    m_ChargingSparks->Settings().rate =
        Mathf::Lerp(MIN_SPARKS_RATIO, 1.0f, m_ChargeTimer.Ratio()) * m_SparksMaxEmission;
}

void EnemyRammer::OnChargeDone() {
    AudioManager::Instance()->PlayPaningSFX(m_WarningSFX, GetTransform()->Position().x);
    ChangeState(WARNING);
}

void EnemyRammer::OnWarningDone() {
    AudioManager::Instance()->PlayPaningSFX(m_ChargeSFX, GetTransform()->Position().x);
    ChangeState(ATTACKING);
}

void EnemyRammer::OnAttackComplete(float attackDelayTime) {
    // Only the first call starts the wait; calls made while it runs leave its length and progress
    // alone. A negative delay keeps the time already set on the timer.
    if (!m_AttackEndTimer.IsStarted()) {
        if (attackDelayTime >= 0.0f) m_AttackEndTimer.SetStartTime(attackDelayTime);
        m_AttackEndTimer.Start();
    }
    m_State = ATTACK_END_DELAY;
}

void EnemyRammer::OnAttackDelayComplete() {
    // A contact can end the cycle early, and a lesson's wait is all but endless: neither may carry over into the next
    // attack, which waits as configured.
    m_AttackEndTimer.SetStartTime(m_Config->AttackEndDelay());
    m_AttackEndTimer.Stop();
    EndTelegraph();

    // The coordinator hears of it while the state and AttackingX are still those of the attack;
    // ChangeState then clears AttackingX. The invulnerability started below makes DoCollisionEnter
    // ignore further contacts for as long as its timer counts as started.
    if (MasterCoordinator) MasterCoordinator->OnUnitAttackComplete(this);
    m_InvulnerabilityTimer.Start();
    ChangeState(RETURNING);
}

Vector3 EnemyRammer::SparkPosition() const {
    return {0.0f, -0.5f * m_Collider->Size().y * GetTransform()->WorldScale().y, EFFECT_DEPTH};
}

Vector3 EnemyRammer::AttackExplosionPosition() const {
    return {0.0f, 0.0f, EFFECT_DEPTH};
}

void EnemyRammer::TakeSparks() {
    const Ref<GameObject> sparks = m_RoadObjectPool->GetParticleSystem(WARNING_SPARKS_PARTICLE_KEY);
    if (!sparks) return;
    sparks->GetTransform()->SetParent(GetTransform(), Keep::Local);
    sparks->GetTransform()->SetLocalPosition(SparkPosition());
    m_ChargingSparks = sparks->GetComponentInChildren<ParticleSystem>();
    // Read before BeginCharging turns the rate down to 0. ReturnLoopingParticleSystems writes it
    // back, so the next borrower does not get a dimmed effect.
    m_SparksMaxEmission = m_ChargingSparks->Settings().rate;
}

void EnemyRammer::ReturnLoopingParticleSystems() {
    // Emptying the member first makes a second call harmless, as when a car that died, and gave
    // its sparks back then, is later destroyed.
    const Ref<ParticleSystem> sparks = std::exchange(m_ChargingSparks, nullptr);
    if (!sparks) return;
    sparks->Stop();
    sparks->Settings().rate = m_SparksMaxEmission;
    if (m_RoadObjectPool) m_RoadObjectPool->ReleaseParticleSystem(WARNING_SPARKS_PARTICLE_KEY, sparks->GetGameObject());
}

void EnemyRammer::PlayExplosion(Ref<Transform> parent, Vector3 position, float startDelay) {
    const Ref<GameObject> explosion = m_RoadObjectPool->GetParticleSystem(CarUtilities::COMMON_EXPLOSIONS_PATH);
    if (!explosion) return;
    explosion->GetTransform()->SetParent(parent, Keep::Local);
    // The position is in world space and set after the parent, so the place of the parent does not
    // shift it.
    explosion->GetTransform()->SetPosition(position);
    explosion->SetActive(true);
    // Pooled effects are shared, so every blast sets its own delay rather than inherit the last user's.
    for (const Ref<ParticleSystem>& system :
         explosion->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive))
        system->Settings().startDelay = startDelay;
    explosion->GetComponent<SelfCleaningParticleSystem>()->Play(CarUtilities::COMMON_EXPLOSIONS_PATH);
}

// ---- Damage ----

void EnemyRammer::DoCollisionEnter(ICollisionHandler& other, const Collision2D& collisionInfo) {
    // Before the attack itself, while the car is waiting, charging or warning, a contact does no
    // damage here.
    const bool isExposed = m_State == ATTACKING || m_State == ATTACK_END_DELAY || m_State == RETURNING;
    if (other.ColliderType() != eColliderType::PLAYER_CAR || !isExposed || m_InvulnerabilityTimer.IsStarted() ||
        m_HealthComponent->CurrentHealth() <= 0.0f)
        return;

    const float strikeSpeed = m_PlayerCar->MovementController()->HorizontalSpeed();
    // The push grows with the difference in sideways speed and is full from 100 on. With the hero
    // at 60 and this car at 10 the strength is 0.5, which for a hero of mass 2 makes 0.5 * 2000 *
    // 2 = 2000, in the direction of the hero's movement.
    const float strength = Mathf::Clamp01(std::abs(strikeSpeed - m_Velocity.x) / FULL_KNOCK_BACK_SPEED);
    m_Impulse.x =
        Mathf::Sign(strikeSpeed) * strength * FULL_KNOCK_BACK_FORCE * other.Collider()->AttachedRigidbody()->Mass();

    MissionEvent::ForMission("MissionRamDown").Dispatch();
    m_HealthComponent->Hit(1.0f);
    AudioManager::Instance()->PlaySFX(m_OnHitSFX);
    if (m_HealthComponent->CurrentHealth() <= 0.0f) {
        OnDeath();
    } else {
        OnHit();
        // A car that survives the hit breaks off its attack at once and turns back, without
        // waiting out the end delay.
        OnAttackDelayComplete();
    }
}

void EnemyRammer::DoCollisionEnterNoDamage(ICollisionHandler& other, const Collision2D& collisionInfo) {
    if (other.ColliderType() != eColliderType::PLAYER_CAR || m_State == DEAD) return;
    AudioManager::Instance()->PlaySFX(m_OnHitSFX);
    OnAttackDelayComplete();
}

void EnemyRammer::DoTriggerEnter(ICollisionHandler& other) {
    if (other.ColliderType() != eColliderType::TRIGGER) return;
    const auto trigger = other.HandlerObject()->GetComponent<GameEntityRammerTrigger>();
    if (!trigger) return;
    if (trigger->TriggersRammerFallingDownCliff()) FallDownCliff();
    // The latest rammer trigger decides: one that pauses freezes the charge and the warning, and a
    // later one that does not lets them go on from where they stopped.
    m_IsStalling = trigger->Pause();
}

void EnemyRammer::FallDownCliff() {
    m_Shadow->SetActive(false);
    // A faster fall for a faster car keeps it within the same gap in the road; beside a hero at a standstill it drops
    // at once, rather than never.
    const float pace = m_PlayerCar->VerticalSpeed() / PlayerCarsDataManager::Instance()->Config()->StartingCarSpeed;
    const float jumpTime = pace > 0.0f ? RAMMER_CLIFF_JUMP_DURATION / pace : 0.0f;
    const float fallTime = pace > 0.0f ? RAMMER_CLIFF_FALLING_DURATION / pace : 0.0f;

    Tweens::Scale(GetTransform(), {RAMMER_CLIFF_JUMP_SCALE, RAMMER_CLIFF_JUMP_SCALE, 1.0f}, jumpTime);
    // The shrinking waits for the jump to end, as both tweens drive the same scale. Its completion
    // is what brings about the death, so the car stays in its state until the fall is over.
    Tweens::Scale(GetTransform(), {0.0f, 0.0f, 1.0f}, fallTime)
        .SetDelay(jumpTime)
        .SetEase(Ease::InQuart)
        .OnComplete({this, &EnemyRammer::DestroyRammerFromCliff});

    // Rounding leaves -1, 0 or 1. A draw between -0.5 and 0.5 gives 0, and the car then falls
    // without turning to either side.
    const float direction = Mathf::Round(m_Random->Range(-1.0f, 1.0f));
    const float angle = m_Random->Range(RAMMER_CLIFF_MIN_ROTATION, RAMMER_CLIFF_MAX_ROTATION);
    Tweens::Rotate(GetTransform(), {0.0f, 0.0f, direction * angle}, fallTime).SetDelay(jumpTime);
}

void EnemyRammer::DestroyRammerFromCliff() {
    // The fall ended at scale zero. The scale is put back so that effects hung under the car keep
    // their size, and the visual is hidden so that the car does not reappear at full size.
    GetTransform()->SetLocalScale(Vectors::One);
    m_Visual->GetGameObject()->SetActive(false);
    OnDeath();
}

void EnemyRammer::OnHit() {
    SetDamageStateVisuals();
    m_DamageEffect->SetEnabled(true);
    // The bolts add up from hit to hit, and ClearDamageEffect takes them back to none at death or
    // at the next Initialize.
    m_DamageEffect->SetTargetActive(m_DamageEffect->TargetActive() + m_DamageBoltsPerHit);
    if (MasterCoordinator) MasterCoordinator->OnUnitHit(this);
}

void EnemyRammer::OnDeath() {
    // A car already dead must not explode, shake the camera or be reported a second time.
    if (m_State == DEAD) return;
    m_Velocity = {};
    ApplyVelocity();
    m_PlayerCar->CameraController()->Shake(1.5f, 0.25f);
    SetDamageStateVisuals();

    float delay = 0.0f;
    for (const Ref<Transform>& anchor : m_DeathExplosionAnchors) {
        PlayExplosion(anchor, anchor->Position(), delay);
        // The blasts follow one another: the first anchor goes off at once and the third after two
        // delays.
        delay += DEATH_PARTICLE_DELAY;
    }
    BecomeDead(true);
}

void EnemyRammer::ForceRemove() {
    if (m_State != DEAD) BecomeDead(false);
}

void EnemyRammer::BecomeDead(bool addScore) {
    EndTelegraph();
    ReturnLoopingParticleSystems();
    ClearDamageEffect();
    // The state is set before the coordinator is told, so a call back into OnDeath or ForceRemove
    // from there does nothing. ForceRemove asks for no score, while OnDeath does.
    m_State = DEAD;
    if (MasterCoordinator) MasterCoordinator->OnUnitDeath(this, addScore);
}

void EnemyRammer::SetDamageStateVisuals() {
    if (m_DamageStateSpriteIds.empty()) return;
    const int last = static_cast<int>(m_DamageStateSpriteIds.size()) - 1;
    // The sprites run from whole to wrecked. With four of them, full health gives index 0, half
    // health gives 3 - floor(1.5) = 2, and anything below a third gives 3. A single sprite is used
    // at any health.
    m_Visual->SwitchSprite(m_DamageStateSpriteIds[last - Mathf::FloorToInt(m_HealthComponent->Ratio() * last)]);
}

void EnemyRammer::ClearDamageEffect() {
    m_DamageEffect->SetEnabled(false);
    m_DamageEffect->SetTargetActive(0);
}

bool EnemyRammer::CanLeaveRoad() const {
    const auto isExploding = [](const Ref<Transform>& anchor) { return anchor->ChildCount() > 0; };
    // The blasts hang under their anchors, so a child there means that one may still be playing.
    // Releasing the car would deactivate the blast along with it.
    if (std::ranges::any_of(m_DeathExplosionAnchors, isExploding)) return false;

    const Ref<Camera> camera = CameraManager::Instance()->MainCamera();
    const float distance = std::abs(GetTransform()->Position().y - camera->GetTransform()->Position().y);
    // This is the full height of the view, measured from its centre: with an orthographic size of
    // 10 the edge lies at 10 and the car goes at 20, which leaves room for its own length.
    return distance >= 2.0f * camera->OrthographicSize();
}

}  // namespace TavixStudios::Velkar::Enemy
