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

    /// Where it enters and leaves, above its working place.
    static inline const Engine::Vector3 OFFSCREEN_OFFSET{0.0f, 5.0f, 0.0f};
    /// Its working height, as a share of the screen's.
    static constexpr float DRONE_SCREEN_POSITION_RATIO = 0.8f;

    /// The keys of its placement's data.
    struct SerializationKeys {
        static constexpr std::string_view TRIGGER_DISTANCE = "Drone_TriggerDistance";
        static constexpr std::string_view INTRO_RATIO = "Drone_IntroRatio";
        static constexpr std::string_view MOVE_TO_RATIO = "Drone_MoveToRatio";
        static constexpr std::string_view WARNING_RATIO = "Drone_WarningRatio";
        static constexpr std::string_view FIRING_RATIO = "Drone_FiringRatio";
        static constexpr std::string_view OUTRO_RATIO = "Drone_OutroRatio";
    };

    static void Describe(Engine::Fields<Drone>& fields);

    eDroneState State() const { return m_State; }
    /// How far the camera has moved up since the last physics step.
    float MoveDelta() const;
    /// Its hum plays from the moment it sets off until it has flown away.
    bool IsHumming() const;

    void SaveEntityData() override;
    void LoadEntityData() override;
    void OnRemoved() override;
    void OnPhysicsUpdate() override;

private:
    void Awake() override;
    void OnDestroy() override;
    void InternalInit() override;

    void Trigger();
    float PhaseTime(float ratio);
    using Point = Engine::Vector3 Drone::*;
    /// Between two of its points, which may move on the way.
    void Fly(Point from, Engine::Vector3 fromOffset, Point to, float ratio, Engine::Ease ease);
    void NextPhase();
    void MoveToPosition();
    void Warn();
    void Fire();
    void FlyOut();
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
    Engine::Vector3 m_PreviousCameraMoverPosition;
    Engine::Vector3 m_TriggerPosition;
    bool m_IsTriggerOnScreen = false;
    // They move up with the camera, so that they keep their places on the screen.
    Engine::Vector3 m_TargetPosition;  // over its lane, at the working height
    Engine::Vector3 m_IntroPosition;   // over the road's centre line
    Engine::Vector3 m_OutroPosition;
    VelkarTimer m_Timer;
    bool m_LoadedEntityData = false;
    PhysicsRegistration m_PhysicsSteps;
};

}  // namespace TavixStudios::Velkar::Enemy::Drone
