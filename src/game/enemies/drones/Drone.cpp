/*
 * Runs a drone as a chain of phases, from waiting for the hero to leaving the screen. InternalInit
 * arms it and registers it for physics steps, which watch for the trigger, carry its points along
 * with the camera and run the timer. The flights are tweens, while the warning and the firing are
 * timed by m_Timer; both kinds end in NextPhase, which picks the next phase from m_State. Each
 * phase therefore sets m_State before it starts its tween or timer. Halt ends everything from any
 * phase.
 */
#include "game/enemies/drones/Drone.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/enemies/drones/LaneWarning.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/PlayerMovementController.h"
#include "media/audio/AudioManager.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace TavixStudios::Velkar::Enemy::Drone {

ENGINE_CLASS(Drone, GameEntity);

namespace {

using enum Drone::eDroneState;

}  // namespace

void Drone::Describe(Fields<Drone>& fields) {
    fields.Required("m_ChargingSprite", &Drone::m_ChargingSprite);
    fields.Required("m_LaneWarning", &Drone::m_LaneWarning);
    fields.Required("m_FiringComponent", &Drone::m_FiringComponent);
    fields.Required("m_FiringData", &Drone::m_FiringData);
    fields.Optional("m_OverrideFiringTime", &Drone::m_OverrideFiringTime);
    fields.Optional("m_ReleaseOnDone", &Drone::m_ReleaseOnDone);
    fields.Optional("m_IdleStartSFX", &Drone::m_IdleStartSFX);
    fields.Optional("m_IdleLoopSFX", &Drone::m_IdleLoopSFX);
    fields.Optional("m_IdleEndSFX", &Drone::m_IdleEndSFX);
    fields.Optional("m_WarningSFX", &Drone::m_WarningSFX);
}

void Drone::Awake() {
    GameEntity::Awake();
    // Added here and not in InternalInit, which readies the drone for a new wait and would add the
    // handler again if it ran twice.
    m_Timer.m_OnDone.Add(this, &Drone::NextPhase);
}

void Drone::SaveEntityData() {
    GameEntity::SaveEntityData();
    const auto write = [this](std::string_view key, float value) { Data->m_FloatData.Set(key, value); };
    write(SerializationKeys::TRIGGER_DISTANCE, m_TriggerDistance);
    write(SerializationKeys::INTRO_RATIO, m_IntroRatio);
    write(SerializationKeys::MOVE_TO_RATIO, m_MoveToPositionRatio);
    write(SerializationKeys::WARNING_RATIO, m_WarningRatio);
    write(SerializationKeys::FIRING_RATIO, m_FiringRatio);
    write(SerializationKeys::OUTRO_RATIO, m_OutroRatio);
}

void Drone::LoadEntityData() {
    GameEntity::LoadEntityData();
    // A missing key gives 0, not the field's initial value, and a ratio of 0 gives its phase a
    // time of 0.
    const auto read = [this](std::string_view key) { return Data->Get<float>(key).value_or(0.0f); };
    m_TriggerDistance = read(SerializationKeys::TRIGGER_DISTANCE);
    m_IntroRatio = read(SerializationKeys::INTRO_RATIO);
    m_MoveToPositionRatio = read(SerializationKeys::MOVE_TO_RATIO);
    m_WarningRatio = read(SerializationKeys::WARNING_RATIO);
    m_FiringRatio = read(SerializationKeys::FIRING_RATIO);
    m_OutroRatio = read(SerializationKeys::OUTRO_RATIO);
    m_LoadedEntityData = true;
}

void Drone::InternalInit() {
    m_FiringComponent->Init();
    m_CameraMover = GetPlayerCar()->MovementController()->CameraMover();
    // Starting from the mover's present position keeps the first physics step from seeing a jump.
    if (m_CameraMover) m_PreviousCameraMoverPosition = m_CameraMover->Position();
    m_ChargingSprite->SetAlpha(0.0f);
    m_LaneWarning->Deactivate(true);
    GetGameObject()->SetActive(true);
    m_State = WAIT_FOR_TRIGGER;
    m_PhysicsSteps.Register(this);
}

void Drone::OnRemoved() {
    GameEntity::OnRemoved();
    Halt();
}

void Drone::OnDestroy() {
    Halt();
    GameEntity::OnDestroy();
}

// Stops whatever could still call NextPhase or move the drone. A second call, as when OnDestroy
// follows OnRemoved, finds the state OFF and does not stop the hum again.
void Drone::Halt() {
    const bool isFlying = m_State != WAIT_FOR_TRIGGER && m_State != OFF;
    // The audio manager may already be gone when the drone is destroyed.
    if (isFlying && !AudioManager::IsInstanceNull()) AudioManager::Instance()->StopLoopingSFX(HumTag(), false);
    m_State = OFF;
    m_Timer.Stop();
    Tweens::Kill(this);
    m_PhysicsSteps.Unregister();
}

bool Drone::IsHumming() const {
    return !AudioManager::IsInstanceNull() && AudioManager::Instance()->IsLoopingSFXActivelyPlaying(HumTag());
}

std::string Drone::HumTag() const {
    // The instance's number keeps the hums of several drones apart, so that stopping one leaves
    // the others playing.
    return "Drone" + std::to_string(InstanceId());
}

float Drone::MoveDelta() const {
    return m_CameraMover ? m_CameraMover->Position().y - m_PreviousCameraMoverPosition.y : 0.0f;
}

void Drone::OnPhysicsUpdate() {
    if (!IsInitialized()) return;
    // Must be read before the previous position is overwritten below, or the movement would come
    // out as 0.
    const float moved = MoveDelta();
    for (Vector3* point : {&m_TargetPosition, &m_IntroPosition, &m_OutroPosition}) point->y += moved;
    if (m_CameraMover) m_PreviousCameraMoverPosition = m_CameraMover->Position();

    if (m_State == WAIT_FOR_TRIGGER) {
        // A drone at height 120 with a trigger distance of 30 has its trigger point at 90. It sets
        // off once the hero is above 90 while that point is within the height of the screen.
        m_TriggerPosition = GetTransform()->Position() - Vectors::Up * m_TriggerDistance;
        const float onScreen = CameraManager::Instance()->MainCamera()->WorldToViewportPoint(m_TriggerPosition).y;
        m_IsTriggerOnScreen = onScreen >= 0.0f && onScreen <= 1.0f;
        if (m_IsTriggerOnScreen && GetPlayerCar()->GetTransform()->Position().y > m_TriggerPosition.y) Trigger();
    } else if (m_State == WARNING || m_State == FIRING) {
        // This may end the phase and call NextPhase at once. The lines below still fit, since
        // firing and the flight out both begin at the target position.
        m_Timer.Update();
        m_ChargingSprite->SetAlpha(m_Timer.Ratio());
        const Vector3 position = GetTransform()->Position();
        // No tween runs in these two phases, so the height is set here to keep the drone in place
        // on the screen.
        GetTransform()->SetPosition({position.x, m_TargetPosition.y, position.z});
    }
}

// The hero's pace is the run's, which stays above 0 even while the hero is knocked out.
float Drone::PhaseTime(float ratio) {
    const Ref<PlayerCar> hero = GetPlayerCar();
    // A distance of 20, a ratio of 0.25 and a speed of 10 give 0.5 seconds. The callers take the
    // time once, as a phase starts, so a later change of speed counts only from the next phase.
    return hero ? m_TriggerDistance * ratio / hero->VerticalSpeed() : 0.0f;
}

void Drone::Trigger() {
    AudioManager::Instance()->PlayLoopingSFX(HumTag(), m_IdleStartSFX, m_IdleLoopSFX, m_IdleEndSFX, 1.0f, false);
    m_State = INTRO;
    const Vector3 onScreen(DRONE_SCREEN_POSITION_RATIO, DRONE_SCREEN_POSITION_RATIO, 0.0f);
    const Vector3 position = GetTransform()->Position();
    // Only the height comes from the screen; the drone keeps the x of its placement, which is its
    // lane.
    m_TargetPosition = {position.x, CameraManager::Instance()->MainCamera()->ViewportToWorldPoint(onScreen).y,
                        position.z};
    m_IntroPosition = {0.0f, m_TargetPosition.y, position.z};
    m_OutroPosition = m_TargetPosition + OFFSCREEN_OFFSET;
    // Comes down from 5 units above the centre line to the centre line itself.
    Fly(&Drone::m_IntroPosition, OFFSCREEN_OFFSET, &Drone::m_IntroPosition, m_IntroRatio, Ease::OutQuad);
}

void Drone::NextPhase() {
    switch (m_State) {
        case INTRO: MoveToPosition(); break;
        case MOVING_TO_POSITION: Warn(); break;
        case WARNING: Fire(); break;
        case FIRING: FlyOut(); break;
        case OUTRO: Leave(); break;
        // A signal that arrives before the trigger or after the end changes nothing.
        case WAIT_FOR_TRIGGER:
        case OFF: break;
    }
}

void Drone::MoveToPosition() {
    GetTransform()->SetPosition(m_IntroPosition);
    m_State = MOVING_TO_POSITION;
    Fly(&Drone::m_IntroPosition, {}, &Drone::m_TargetPosition, m_MoveToPositionRatio, Ease::InOutQuad);
}

void Drone::Warn() {
    GetTransform()->SetPosition(m_TargetPosition);
    AudioManager::Instance()->PlaySFXClamped(m_WarningSFX);
    m_State = WARNING;
    m_Timer.Start(PhaseTime(m_WarningRatio));
    m_LaneWarning->Activate(false);
}

void Drone::Fire() {
    m_LaneWarning->Deactivate(false);
    m_State = FIRING;
    // One value serves both the shot's lifetime and the phase, so the two match when the override
    // is on. The lifetime has to be set before the data is handed to the firing component.
    const float time = PhaseTime(m_FiringRatio);
    if (m_OverrideFiringTime) m_FiringData.MaxLifetime = time;
    m_FiringComponent->SetFiringData(m_FiringData);
    m_FiringComponent->ForceFire();
    m_Timer.Start(time);
}

void Drone::FlyOut() {
    m_State = OUTRO;
    Fly(&Drone::m_TargetPosition, {}, &Drone::m_OutroPosition, m_OutroRatio, Ease::Linear);
}

void Drone::Leave() {
    AudioManager::Instance()->StopLoopingSFX(HumTag(), false);
    GetTransform()->SetPosition(m_OutroPosition);
    // With the state already OFF, the Halt inside OnRemoved does not stop the hum a second time.
    m_State = OFF;
    GetGameObject()->SetActive(false);
    if (!m_ReleaseOnDone) return;
    // Timer, tweens and physics registration are undone before the pool gets the drone back, so
    // nothing from this flight runs on in its next use.
    OnRemoved();
    GetRoadObjectPool()->ReleaseEntity(ID(), this);
}

// The ends move with the camera, so each step reads them afresh.
void Drone::Fly(Point from, Vector3 fromOffset, Point to, float ratio, Ease ease) {
    const auto step = [this, from, fromOffset, to](float progress) {
        // The offset applies to the start alone and fades with the progress: in the intro, a
        // progress of 0.5 leaves the drone 2.5 units above its end point.
        GetTransform()->SetPosition(Vectors::Lerp(this->*from + fromOffset, this->*to, progress));
        if (m_State == OUTRO) m_ChargingSprite->SetAlpha(1.0f - progress);
    };
    Tweens::Value(0.0f, 1.0f, PhaseTime(ratio), {this, step}).SetEase(ease).OnComplete({this, &Drone::NextPhase});
}

}  // namespace TavixStudios::Velkar::Enemy::Drone
