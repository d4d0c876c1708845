/*
 * Each physics step moves the camera mover up the road, turns the touched viewport point into a
 * world target, gives the body a velocity towards it and adds what is left of a ram's push. The
 * late step then tilts the hero from that velocity. m_AllowVerticalMovement picks between two ways
 * of moving: when off, the hero keeps to the framing height and leans into turns; when on, it
 * follows the finger up and down with a lead and stays upright. Collision handlers leave their
 * push in m_Impulse for a later step. OnStart has to come before the first step, as it sets the
 * camera used for viewport conversions.
 */
#include "game/player/car/PlayerMovementController.h"

#include "engine/animation/cameras/CameraFraming.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/enemies/rammers/EnemyRammer.h"
#include "game/foundation/collision/CollisionMediator.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/player/car/CarContext.h"
#include "game/player/car/LaneTrackingCarComponent.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/ViewportTouchHandler.h"
#include "game/player/health/HealthComponent.h"
#include "game/run/cameras/CamerasController.h"
#include "game/run/road/effects/TireTracks.h"
#include "platform/device/HardwareManager.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/effects/particles/SelfCleaningParticleSystem.h"

using TavixStudios::Velkar::Common::SelfCleaningParticleSystem;

using namespace Engine;
using TavixStudios::Velkar::Enemy::EnemyRammer;

ENGINE_CLASS(PlayerMovementController, Component);

namespace {

constexpr float DEPTH = -5.0f;
constexpr float IMPULSE_PER_MASS = 2000.0f;
constexpr float IMPULSE_LEFT_AFTER_A_SECOND = 0.02f;

EnemyRammer* AsAttackingRammer(ICollisionHandler& other) {
    auto* rammer = dynamic_cast<EnemyRammer*>(&other);
    return rammer && rammer->State() == EnemyRammer::eAttackState::ATTACKING ? rammer : nullptr;
}

// The bool exists only to run the lambda during static initialization. The finder looks the car up
// on each call, since this runs before a car can exist, and yields null while there is none.
[[maybe_unused]] const bool kIsCameraMoverGiven = [] {
    SelfCleaningParticleSystem::SetCameraMoverFinder([]() -> Ref<Transform> {
        const Ref<PlayerCar> car = InGameServiceLocator::Find<PlayerCar>();
        return car ? car->MovementController()->CameraMover() : nullptr;
    });
    return true;
}();

}  // namespace

void PlayerMovementController::Describe(Fields<PlayerMovementController>& fields) {
    using Self = PlayerMovementController;
    fields.Required("m_TouchHandler", &Self::m_TouchHandler);
    fields.Required("m_Rigidbody", &Self::m_Rigidbody);
    fields.Required("m_CameraMover", &Self::m_CameraMover);
    fields.Required("m_CarContext", &Self::m_CarContext);
    fields.Optional("m_CamerasController", &Self::m_CamerasController);
    fields.Required("m_TireTracks", &Self::m_TireTracks);
    fields.Required("m_SpeedLerpToMaxCurve", &Self::m_SpeedLerpToMaxCurve);
    fields.Required("m_PickALaneCarComponent", &Self::m_PickALaneCarComponent);
    fields.Optional("m_MaxOffsetMovementSpeedUp", &Self::m_MaxOffsetMovementSpeedUp);
    fields.Optional("m_MaxOffsetMovementSpeedDown", &Self::m_MaxOffsetMovementSpeedDown);
    fields.Optional("m_FollowFinger", &Self::m_FollowFinger);
}

void PlayerMovementController::Awake() {
    if (!m_CamerasController) m_CamerasController = InGameServiceLocator::Find<CamerasController>();
}

void PlayerMovementController::Initialize(const std::vector<Vector2>& tireTrackPositions) {
    SetPlayerDepth(DEPTH);
    m_TireTracks->Initialize(tireTrackPositions);
}

void PlayerMovementController::OnStart() {
    m_IsHoldingSpeed = false;
    m_VerticalSpeed = PlayerCarsDataManager::Instance()->CarSpeeds().Min;
    m_MainCamera = CameraManager::Instance()->MainCamera();
    m_RobotModeOffset = OFFSET_ROBOT_MODE * HardwareUtilities::ScreenDPI();
    // The run's first robot starts with the lead that each later one keeps from the last: from no lead it would run
    // down onto the finger as it changed form, then creep back up ahead of it as the lead grew.
    m_PreviousVerticalOffset = m_RobotModeOffset.y;
    m_SpeedLerpDuration = m_SpeedLerpToMaxCurve.EndTime();
}

void PlayerMovementController::OnUpdate() {
    m_TransitionTimer.Update();
    m_SpeedLerpTimer.Update();
}

void PlayerMovementController::OnPhysicsUpdate() {
    // A step with no time would make ApplyVelocity divide by zero.
    if (m_IsPaused || m_ControlBlocked || Time::DeltaTime() <= Mathf::Epsilon) return;

    m_CameraMover->Translate(Vectors::Up * ForwardSpeed() * Time::DeltaTime());
    if (const auto finger = CurrentViewportPosition(); finger && m_FollowFinger) MoveCarUnderFinger(*finger);
    // The push comes after MoveCarUnderFinger, which sets the velocity anew and refreshes the
    // m_HorizontalSpeed tested here. Without a finger it still runs, so a push still fades.
    UpdateImpulse();
    m_PickALaneCarComponent->FixedUpdateTimeInLane();
}

void PlayerMovementController::OnLatePhysicsUpdate() {
    RotateCar();
    if (Time::DeltaTime() > 0.0f) m_TireTracks->ShowTireMarks(Velocity(), Angle(), !m_CarContext->IsRobot());
}

float PlayerMovementController::VerticalSpeed() const {
    return m_CarContext->IsRobot() ? ROBOT_VERTICAL_SPEED : m_VerticalSpeed;
}

void PlayerMovementController::SetVerticalSpeed(float speed) {
    if (!m_IsHoldingSpeed) m_VerticalSpeed = speed;
}

void PlayerMovementController::ForceVerticalSpeed(float speed) {
    m_IsHoldingSpeed = true;
    // The ramp has to start before m_VerticalSpeed changes, or a car would ramp from the new speed
    // to itself.
    StartSpeedRamp(VerticalSpeed());
    m_VerticalSpeed = speed;
}

void PlayerMovementController::SetToCar(bool forceLerpSpeed) {
    SetAllowVerticalMovement(false);
    // The first call uses up the flag and skips the ramp, even when forceLerpSpeed is set.
    if (std::exchange(m_IsStartingPiece, false)) return;
    if (forceLerpSpeed || !m_CarContext->IsIn(eCarStates::CAR_IDLE)) StartSpeedRamp(ROBOT_VERTICAL_SPEED);
}

void PlayerMovementController::StartSpeedRamp(float fromSpeed) {
    m_StartLerpSpeed = fromSpeed;
    m_SpeedLerpTimer.Start(m_SpeedLerpDuration);
}

// Blends towards the live VerticalSpeed(), so a speed set during the ramp is taken up at once as
// its goal. From 7 to 15 with the curve at 0.5 this gives 11.
float PlayerMovementController::ForwardSpeed() const {
    if (!m_SpeedLerpTimer.IsStarted()) return VerticalSpeed();
    const float progress = m_SpeedLerpToMaxCurve.Evaluate(m_SpeedLerpTimer.TimeSpent());
    return Mathf::LerpUnclamped(m_StartLerpSpeed, VerticalSpeed(), progress);
}

void PlayerMovementController::SetAllowVerticalMovement(bool isAllowed) {
    // The softer catch-up starts only on a real change; restarting it on repeated calls would keep
    // the hero slow.
    if (std::exchange(m_AllowVerticalMovement, isAllowed) != isAllowed) m_TransitionTimer.Start();
}

void PlayerMovementController::MoveCarUnderFinger(Vector2 finger) {
    const Vector2 velocity = ApplyVelocity(RestrictPosition(finger));
    m_CarContext->SetViewportVelocity(CalculateViewportDelta(velocity));
}

Vector2 PlayerMovementController::RestrictPosition(Vector2 point) const {
    if (!m_AllowVerticalMovement) point.y = FramingViewportPosition();
    if (const auto& zone = m_RestrictionZoneViewport) point = glm::clamp(point, zone->Min(), zone->Max());
    // The fixed limits come last so that a zone cannot widen them: one with y from 0 to 1 still
    // ends up at 0.025 to 0.95.
    return glm::clamp(point, MANDATORY_CLAMP_MIN, MANDATORY_CLAMP_MAX);
}

// The velocity is proportional to the gap, so the hero slows as it nears the target. At a gain of
// 15, a step of 0.02 s covers 30% of the gap, and gaps beyond about 6.7 units meet the cap of 100.
Vector2 PlayerMovementController::ApplyVelocity(Vector2 point) {
    Vector2 target = ToWorld(point);
    target.x = ClampToRoad(target.x);
    if (m_AllowVerticalMovement) target += UpdateRobotLead(point.y);

    // Dividing by the scale undoes slow motion: at 0.5, a wanted speed of 10 is set as 20. A scale
    // of 0 falls back to 1 to keep the division valid.
    const float timeScale = m_IgnoreTimeScale && Time::Scale() > 0.0f ? Time::Scale() : 1.0f;
    // In a very long frame the full gain would carry the hero past the finger.
    const float gain = std::min(m_TransitionTimer.IsStarted() ? TRANSITION_CATCH_UP_SPEED : CATCH_UP_SPEED,
                                timeScale / Time::DeltaTime());
    const Vector2 velocity = Vectors::ClampMagnitude((target - m_Rigidbody->Position()) * gain, MAX_MOVEMENT_DELTA);
    m_Rigidbody->SetVelocity(velocity / timeScale);
    m_HorizontalSpeed = velocity.x;
    return velocity;
}

Engine::Vector2 PlayerMovementController::UpdateRobotLead(float viewportY) {
    // The lead fades at the bottom of the allowed area, or the robot could never reach it.
    const Rect area = m_RestrictionZoneViewport.value_or(
        Rect::MinMax(MANDATORY_CLAMP_MIN.x, MANDATORY_CLAMP_MIN.y, MANDATORY_CLAMP_MAX.x, MANDATORY_CLAMP_MAX.y));
    // With the default limits the fade runs from 0.025 to 0.025 + 0.925 * 0.05 = 0.07125. A full
    // lead of 5 becomes -0.25 at the bottom and 2.375 halfway up the band.
    const float share = Mathf::InverseLerp(area.y, area.y + area.height * BOTTOM_EDGE_HEIGHT_PERCENTAGE, viewportY);
    const Vector2 lead = glm::mix(-m_RobotModeOffset * BOTTOM_EDGE_BACKWARDS_OFFSET, m_RobotModeOffset, share);

    // The lead grows and shrinks at separate rates and is carried over between steps, so a second
    // call within one step would double its pace.
    const float rate = lead.y > m_PreviousVerticalOffset ? m_MaxOffsetMovementSpeedUp : m_MaxOffsetMovementSpeedDown;
    m_PreviousVerticalOffset = Mathf::MoveTowards(m_PreviousVerticalOffset, lead.y, rate * Time::DeltaTime());
    return {lead.x, m_PreviousVerticalOffset};
}

// Projects two points and subtracts them, because a velocity converted alone would be taken for a
// position.
Vector2 PlayerMovementController::CalculateViewportDelta(Vector2 velocity) const {
    const Vector2 position = m_Rigidbody->Position();
    return CarUtilities::WorldToViewportPoint(m_MainCamera, m_CamerasController, position + velocity) -
           CarUtilities::WorldToViewportPoint(m_MainCamera, m_CamerasController, position);
}

void PlayerMovementController::UpdateImpulse() {
    // A push lasts while the steering is still or works against it; once both point the same way
    // it is dropped, or it would speed the hero on.
    if (m_Impulse * m_HorizontalSpeed > 0.0f) m_Impulse = 0.0f;
    m_Rigidbody->AddForce({m_Impulse, 0.0f});
    // Raising to the step's length makes the fade independent of the step rate: 2% is left after a
    // second, and a step of 0.02 s keeps about 92.5%.
    m_Impulse *= std::pow(IMPULSE_LEFT_AFTER_A_SECOND, Time::DeltaTime());
}

// A sideways speed of 22.5 asks for -22.5 degrees, and a step of 0.02 s turns the hero by at most
// 8. With vertical movement allowed the goal is 0, so a tilted hero straightens gradually.
void PlayerMovementController::RotateCar() {
    const float sideways = m_AllowVerticalMovement ? 0.0f : Velocity().x;
    const float target = -MAX_ANGLE * Mathf::Clamp(sideways / MAX_ANGLE_DISTANCE, -1.0f, 1.0f);
    const Ref<Transform> transform = GetTransform();
    transform->SetAngle(
        Mathf::MoveTowardsAngle(transform->Angle(), target, MAX_DEGREES_PER_SECOND * Time::DeltaTime()));
}

// No step sets a velocity while paused, so the last one is cleared to stop the body drifting on.
// The push is cleared so that it does not resume with the run.
void PlayerMovementController::Pause() {
    m_IsPaused = true;
    m_Rigidbody->SetVelocity(Vector2(0.0f));
    m_Impulse = 0.0f;
}

void PlayerMovementController::OnPlayerRevived() {
    m_Rigidbody->SetPosition(ToWorld({0.5f, FramingViewportPosition()}));
    UnPause();
}

// Replaces any earlier zone. Offsets of 0.1, 0.2, 0.3 and 0.05 give x from 0.1 to 0.8 and y from
// 0.05 to 0.7. Opposite offsets must not exceed 1 together, as glm::clamp needs ordered limits.
void PlayerMovementController::RestrictZoneAroundEdge(float leftOffset, float rightOffset, float upOffset,
                                                      float downOffset) {
    m_RestrictionZoneViewport = Rect::MinMax(leftOffset, downOffset, 1.0f - rightOffset, 1.0f - upOffset);
}

MinMaxFloat PlayerMovementController::GetHorizontalLimits() const {
    float min = ToWorld(MANDATORY_CLAMP_MIN).x;
    float max = ToWorld(MANDATORY_CLAMP_MAX).x;
    if (m_MinWorldSpaceHorizontalClamp) min = std::max(min, *m_MinWorldSpaceHorizontalClamp);
    if (m_MaxWorldSpaceHorizontalClamp) max = std::min(max, *m_MaxWorldSpaceHorizontalClamp);
    return {min, max};
}

void PlayerMovementController::SetPlayerDepth(float depth) {
    const Ref<Transform> body = m_Rigidbody->GetTransform();
    body->SetPosition(Vectors::WithZ(body->Position(), depth));
}

Vector2 PlayerMovementController::Velocity() const {
    return m_Rigidbody->Velocity();
}

float PlayerMovementController::Angle() const {
    return Vectors::Angle(Velocity(), Vectors::XY(GetTransform()->Up()));
}

std::optional<Vector2> PlayerMovementController::CurrentViewportPosition() const {
    return m_TouchHandler->CurrentViewportPosition();
}

// ScreenY counts from the top and viewport y from the bottom, so 0.7 becomes 0.3. Without a camera
// or its framing, the middle of the screen is used.
float PlayerMovementController::FramingViewportPosition() const {
    const Ref<VirtualCamera> camera = m_CamerasController->CurrentVirtualCamera();
    const Ref<CameraFraming> framing = camera ? camera->Framing() : nullptr;
    return framing ? 1.0f - framing->ScreenY() : 0.5f;
}

bool PlayerMovementController::IsPlayerWithinBounds(Vector2 viewportPoint) const {
    return m_AllowVerticalMovement || viewportPoint.y < FramingViewportPosition();
}

Vector2 PlayerMovementController::ToWorld(Vector2 viewportPoint) const {
    return CarUtilities::ViewportToWorldPoint(m_MainCamera, m_CamerasController, viewportPoint);
}

float PlayerMovementController::ClampToRoad(float x) const {
    return Mathf::Clamp(x, m_MinWorldSpaceHorizontalClamp.value_or(-Mathf::Infinity),
                        m_MaxWorldSpaceHorizontalClamp.value_or(Mathf::Infinity));
}

Ref<Collider2D> PlayerMovementController::Collider() const {
    return m_CarContext->CurrentCollider();
}

void PlayerMovementController::DoCollisionEnter(ICollisionHandler& other, const Collision2D&) {
    const EnemyRammer* rammer = AsAttackingRammer(other);
    if (!rammer) return;
    const Ref<Rigidbody2D> body = other.Collider()->AttachedRigidbody();
    // Points away from the rammer: with the hero at x 1 and a rammer of mass 2 at x 3, the push is
    // -4000.
    m_Impulse = Mathf::Sign(m_Rigidbody->Position().x - body->Position().x) * IMPULSE_PER_MASS * body->Mass();
    CarUtilities::GetHealthComponent(Collider())->Hit(rammer->DamageToPlayer());
}

// The push opposes the hero's own steering, so UpdateImpulse keeps it until the steering turns. At
// 30 against a rammer's -20 the share is 0.5; rammer and hero masses of 2 and 4 then give -0.5 *
// 2000 * 2 * 0.5 = -1000.
void PlayerMovementController::DoCollisionEnterNoDamage(ICollisionHandler& other, const Collision2D&) {
    if (!AsAttackingRammer(other)) return;
    const Ref<Rigidbody2D> body = other.Collider()->AttachedRigidbody();
    const float share =
        Mathf::Clamp01(std::abs(m_HorizontalSpeed - body->Velocity().x) / PLAYER_VELOCITY_X_FOR_MAX_IMPULSE);
    const float massRatio = body->Mass() / m_Rigidbody->Mass();
    m_Impulse = -Mathf::Sign(m_HorizontalSpeed) * share * IMPULSE_PER_MASS * body->Mass() * massRatio;
}

// The callback brings just the other collider, so this side's is read from m_CarContext at the
// moment of contact.
void PlayerMovementController::OnTriggerEnter2D(Collider2D& other) {
    CollisionMediator::Instance()->AddTriggerEnter2D(Collider(), other);
}

void PlayerMovementController::OnTriggerStay2D(Collider2D& other) {
    CollisionMediator::Instance()->AddTriggerStay2D(Collider(), other);
}

void PlayerMovementController::OnTriggerExit2D(Collider2D& other) {
    CollisionMediator::Instance()->AddTriggerExit2D(Collider(), other);
}

void PlayerMovementController::OnCollisionEnter2D(const Collision2D& collision) {
    CollisionMediator::Instance()->AddCollisionEnter2D(collision);
}

void PlayerMovementController::OnCollisionStay2D(const Collision2D& collision) {
    CollisionMediator::Instance()->AddCollisionStay2D(collision);
}

void PlayerMovementController::OnCollisionExit2D(const Collision2D& collision) {
    CollisionMediator::Instance()->AddCollisionExit2D(collision);
}
