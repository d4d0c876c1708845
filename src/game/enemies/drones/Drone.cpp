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

constexpr float OFFSCREEN_OFFSET = 5.0f;
constexpr float DRONE_SCREEN_POSITION_RATIO = 0.8f;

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
    m_Timer.m_OnDone.Add(this, &Drone::NextPhase);
}

void Drone::LoadEntityData() {
    GameEntity::LoadEntityData();
    const auto read = [this](std::string_view key) { return Data->Get<float>(key).value_or(0.0f); };
    m_TriggerDistance = read("Drone_TriggerDistance");
    m_IntroRatio = read("Drone_IntroRatio");
    m_MoveToPositionRatio = read("Drone_MoveToRatio");
    m_WarningRatio = read("Drone_WarningRatio");
    m_FiringRatio = read("Drone_FiringRatio");
    m_OutroRatio = read("Drone_OutroRatio");
}

void Drone::InternalInit() {
    GetGameObject()->SetActive(true);
    m_FiringComponent->Init();
    m_CameraMover = GetPlayerCar()->MovementController()->CameraMover();
    m_ChargingSprite->SetAlpha(0.0f);
    m_LaneWarning->Deactivate(true);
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

void Drone::Halt() {
    const bool isFlying = m_State != WAIT_FOR_TRIGGER && m_State != OFF;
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
    return "Drone" + std::to_string(InstanceId());
}

void Drone::OnPhysicsUpdate() {
    if (m_State == WAIT_FOR_TRIGGER && IsTriggered()) NextPhase();
    if (m_State == WARNING || m_State == FIRING) {
        m_Timer.Update();
        m_ChargingSprite->SetAlpha(m_Timer.Ratio());
        Place({m_LaneX, 0.0f});
    }
}

bool Drone::IsTriggered() {
    const Vector3 point = GetTransform()->Position() - Vectors::Up * m_TriggerDistance;
    const float onScreen = CameraManager::Instance()->MainCamera()->WorldToViewportPoint(point).y;
    return onScreen >= 0.0f && onScreen <= 1.0f && GetPlayerCar()->GetTransform()->Position().y > point.y;
}

// A hero that stands still, as after a crash, must not make a phase endless.
float Drone::PhaseTime(float ratio) {
    const float speed = GetPlayerCar()->VerticalSpeed();
    return speed > 0.0f ? m_TriggerDistance * ratio / speed : 0.0f;
}

void Drone::NextPhase() {
    switch (m_State) {
        case WAIT_FOR_TRIGGER: FlyIn(); break;
        case INTRO:
            m_State = MOVING_TO_POSITION;
            Fly({0.0f, 0.0f}, {m_LaneX, 0.0f}, m_MoveToPositionRatio, Ease::InOutQuad);
            break;
        case MOVING_TO_POSITION: Warn(); break;
        case WARNING: Fire(); break;
        case FIRING:
            m_State = OUTRO;
            Fly({m_LaneX, 0.0f}, {m_LaneX, OFFSCREEN_OFFSET}, m_OutroRatio, Ease::Linear);
            break;
        case OUTRO: Leave(); break;
        case OFF: break;
    }
}

void Drone::FlyIn() {
    m_State = INTRO;
    AudioManager::Instance()->PlayLoopingSFX(HumTag(), m_IdleStartSFX, m_IdleLoopSFX, m_IdleEndSFX, 1.0f, false);
    const Vector3 onScreen(DRONE_SCREEN_POSITION_RATIO, DRONE_SCREEN_POSITION_RATIO, 0.0f);
    m_WorkingHeight =
        CameraManager::Instance()->MainCamera()->ViewportToWorldPoint(onScreen).y - m_CameraMover->Position().y;
    m_LaneX = GetTransform()->Position().x;
    Fly({0.0f, OFFSCREEN_OFFSET}, {0.0f, 0.0f}, m_IntroRatio, Ease::OutQuad);
}

void Drone::Warn() {
    m_State = WARNING;
    AudioManager::Instance()->PlaySFXClamped(m_WarningSFX);
    m_Timer.Start(PhaseTime(m_WarningRatio));
    m_LaneWarning->Activate(false);
}

void Drone::Fire() {
    m_State = FIRING;
    m_LaneWarning->Deactivate(false);
    const float time = PhaseTime(m_FiringRatio);
    if (m_OverrideFiringTime) m_FiringData.MaxLifetime = time;
    m_FiringComponent->SetFiringData(m_FiringData);
    m_FiringComponent->ForceFire();
    m_Timer.Start(time);
}

void Drone::Leave() {
    Halt();
    GetGameObject()->SetActive(false);
    if (!m_ReleaseOnDone) return;
    OnRemoved();
    GetRoadObjectPool()->ReleaseEntity(ID(), this);
}

void Drone::Fly(Vector2 from, Vector2 to, float ratio, Ease ease) {
    const auto step = [this, from, to](float progress) {
        Place(Vectors::Lerp(from, to, progress));
        if (m_State == OUTRO) m_ChargingSprite->SetAlpha(1.0f - progress);
    };
    Tweens::Value(0.0f, 1.0f, PhaseTime(ratio), {this, step}).SetEase(ease).OnComplete({this, &Drone::NextPhase});
}

void Drone::Place(Vector2 point) {
    GetTransform()->SetPosition(
        {point.x, m_CameraMover->Position().y + m_WorkingHeight + point.y, GetTransform()->Position().z});
}

}  // namespace TavixStudios::Velkar::Enemy::Drone
