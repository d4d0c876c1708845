#pragma once

#include "core/time/VelkarTimer.h"
#include "engine/animation/Ease.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/foundation/loop/IPhysicsUpdate.h"
#include "game/foundation/loop/PhysicsRegistration.h"
#include "game/player/weapons/FiringComponent.h"

class TavixSprite;

namespace Engine {
class AudioClip;
}

namespace TavixStudios::Velkar::Common {
class LaneWarning;
}

namespace TavixStudios::Velkar::Enemy::Drone {

/// Flies in ahead of the hero, slides over its lane, warns, fires down it and leaves. Its phases are shares of its
/// trigger distance, so the whole takes the same stretch of road at any speed.
class Drone final : public GameEntity, public IPhysicsUpdate {
public:
    enum class eDroneState { WAIT_FOR_TRIGGER, INTRO, MOVING_TO_POSITION, WARNING, FIRING, OUTRO, OFF };

    static void Describe(Engine::Fields<Drone>& fields);

    eDroneState State() const { return m_State; }
    /// Its hum plays from the moment it sets off until it has flown away.
    bool IsHumming() const;

    void LoadEntityData() override;
    void OnRemoved() override;
    void OnPhysicsUpdate() override;

private:
    void Awake() override;
    void OnDestroy() override;
    void InternalInit() override;

    bool IsTriggered();
    float PhaseTime(float ratio);
    /// The points are an x in the world, and a height above the working height.
    void Fly(Engine::Vector2 from, Engine::Vector2 to, float ratio, Engine::Ease ease);
    void Place(Engine::Vector2 point);
    void NextPhase();
    void FlyIn();
    void Warn();
    void Fire();
    void Leave();
    void Halt();
    std::string HumTag() const;

    Engine::Ref<TavixSprite> m_ChargingSprite;
    Engine::Ref<Common::LaneWarning> m_LaneWarning;
    Engine::Ref<FiringComponent> m_FiringComponent;
    FiringComponent::FiringData m_FiringData;
    bool m_OverrideFiringTime = false;  // the shot lives exactly as long as the firing phase
    bool m_ReleaseOnDone = false;
    Engine::Ref<Engine::AudioClip> m_IdleStartSFX;
    Engine::Ref<Engine::AudioClip> m_IdleLoopSFX;
    Engine::Ref<Engine::AudioClip> m_IdleEndSFX;
    Engine::Ref<Engine::AudioClip> m_WarningSFX;

    // From the placement.
    float m_TriggerDistance = 0.0f;
    float m_IntroRatio = 0.15f;
    float m_MoveToPositionRatio = 0.25f;
    float m_WarningRatio = 0.5f;
    float m_FiringRatio = 0.0f;
    float m_OutroRatio = 0.2f;

    eDroneState m_State = eDroneState::OFF;
    Engine::Ref<Engine::Transform> m_CameraMover;
    float m_LaneX = 0.0f;
    float m_WorkingHeight = 0.0f;  // above the camera's mover, so that it holds as the camera moves or the world shifts
    VelkarTimer m_Timer;
    PhysicsRegistration m_PhysicsSteps;
};

}  // namespace TavixStudios::Velkar::Enemy::Drone
