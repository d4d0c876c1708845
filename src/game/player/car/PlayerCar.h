#pragma once

#include "core/time/VelkarTimer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/base/Curve.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/foundation/loop/IOrderableExecution.h"
#include "game/meta/economy/heroes/CarStats.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/player/car/CarContext.h"
#include "game/player/car/PlayerMovementController.h"

namespace Engine {
class AudioClip;
}
class BoostController;
class FiringComponent;
namespace TavixStudios::Velkar {
class GlitchController;
}
class HealthComponent;
class InGameInfoPanel;
class PickupCollector;
class PlayerHealthBar;
class ScoreController;

/// The hero, as the rest of the run sees it. It ties together the forms, steering, health, guns and power-ups.
class PlayerCar final : public Engine::Component, public IOrderableExecution {
public:
    static constexpr float LOW_HP_THRESHOLD = 0.2f;
    /// World units below the camera's bottom edge that a shaking camera adds before the hero is lost off screen.
    static constexpr float CAMERA_SHAKE_INSTAKILL_BUFFER = 2.5f;
    static constexpr std::string_view ROBOT_DEATH_IDLE_STATE_ID = "ROBOT_DEATH_IDLE";
    static constexpr std::string_view CAR_DEATH_IDLE_STATE_ID = "CAR_DEATH_IDLE";
    static constexpr float DAMAGE_SHAKE_DURATION = 0.5f;
    static constexpr float DAMAGE_GLITCH_DURATION = 0.5f;
    /// A shake at least this strong glitches at full strength.
    static constexpr float GLITCH_MAX_DAMAGE = 10.0f;
    static constexpr float MIN_GLITCH_INTENSITY = 0.75f;
    /// For a hit too small to make the hero invulnerable.
    static constexpr float SMALL_DAMAGE_GLITCH_INTENSITY = 0.45f;
    static constexpr float BASE_SHAKE_MULTIPLIER = 1.0f;
    static constexpr int FRAME_COUNT_OFFSCREEN_TO_KILL = 3;
    static constexpr float ROAD_WIDTH = 7.0f;  // to either side of the centre line
    static constexpr int CAR_SHAKE_VIBRATO = 100;
    static constexpr float INVULNERABILITY_TIME = 0.75f;
    static constexpr float CHARACTER_FLASH_SPEED = 15.0f;

    static void Describe(Engine::Fields<PlayerCar>& fields);

    PlayerCar() : Component(Passive{}) {}

    Engine::Ref<CarContext> Context() const { return m_CarContext; }
    Engine::Ref<PlayerMovementController> MovementController() const { return m_MovementController; }
    Engine::Ref<CamerasController> CameraController() const { return m_CamerasController; }
    Engine::Ref<HealthComponent> Health() const { return m_PlayerHealth; }
    Engine::Ref<PickupCollector> GetPickupCollector() const { return m_PickupCollector; }
    Engine::Ref<BoostController> GetBoostController() const { return m_BoostController; }
    Engine::Ref<Engine::Collider2D> Collider() const { return m_MovementController->Collider(); }
    float VerticalSpeed() const { return m_MovementController->VerticalSpeed(); }

    eCars CurrentCar() const { return m_CurrentCar; }
    const CarStats& CurrentCarStats() const { return m_CurrentCarStats; }
    void SetCurrentCarStats(const CarStats& stats) { m_CurrentCarStats = stats; }
    /// Written by obstacles just before they hurt the hero, and back at 1 once it has reacted.
    float ShakeModifier() const { return m_ShakeModifier; }
    void SetShakeModifier(float modifier) { m_ShakeModifier = modifier; }

    void GoToRobot();
    /// Without the skip, the robot's pace is kept until the announcement of the destroyed base is over.
    void GoToCar(bool shouldSkipSlowdown);
    void GoToDialogue();
    void PauseForDialogue();

    void ShakeCamera(float amount);
    void ShakeCar(float intensity, float duration);
    /// Has no effect under a shield.
    void RemoveInvulnerablity();

    void OnPlayerDeath(Engine::Action<> onDeathExplosionComplete);
    void OnPlayerRevived(eCars currentCar);
    void OnBossDefeated();
    /// Takes back OnBossDefeated, when the boss returns in another shape.
    void OnBossPhaseWon();
    void OnJump();
    void OnLand();
    void PlayCharacterSetOffSFX();

    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override { KillPlayerWhenOffScreen(); }

    Engine::Event<> m_OnPlayerDied;
    Engine::Event<> m_OnPlayerRevived;

private:
    void Initialize();
    void InitializeGuns(const CharacterData& character);
    void SilenceGuns();
    void KillPlayerWhenOffScreen();
    void OnPlayerHit(float amount);
    void OnPlayerHealed(float amount);
    void InvulnerabilityTimerDone();
    void RobotModeTransitionFinished();
    void ChangeToNormalSpeed();

    Engine::Ref<HealthComponent> m_PlayerHealth;
    Engine::Ref<PlayerHealthBar> m_HealthBar;
    Engine::Ref<CarContext> m_CarContext;
    Engine::Ref<PickupCollector> m_PickupCollector;
    Engine::Ref<BoostController> m_BoostController;
    Engine::Ref<PlayerMovementController> m_MovementController;
    Engine::Ref<CamerasController> m_CamerasController;
    Engine::Ref<ScoreController> m_ScoreController;
    Engine::Ref<FiringComponent> m_FiringComponent;
    Engine::Ref<FiringComponent> m_SpecialFiringComponent;
    Engine::Ref<FiringComponent> m_LeftLaserFiringComponent;
    Engine::Ref<FiringComponent> m_RightLaserFiringComponent;
    Engine::Ref<Engine::Transform> m_LeftCanon;
    Engine::Ref<Engine::Transform> m_RightCanon;
    float m_BulletSpeed = 40.0f;
    Engine::Ref<InGameInfoPanel> m_InGameInfoPanel;
    Engine::Ref<TavixStudios::Velkar::GlitchController> m_GlitchEffectController;
    Engine::AnimationCurve m_PlayerGlitchSpeedCurve;
    std::vector<Engine::Ref<Engine::AudioClip>> m_SetOffSFXs;
    Engine::Ref<Engine::AudioClip> m_LowHPSFX;

    eCars m_CurrentCar = eCars::ZARVO;
    CarStats m_CurrentCarStats;
    float m_ShakeModifier = 1.0f;
    int m_FramesOffScreen = 0;
    VelkarTimer m_InvulnerabilityTimer{INVULNERABILITY_TIME};
    Engine::Tween m_CarShakeTweener;
    bool m_ShouldPlayLowHpSFX = true;
    float m_TempCarSpeed = 0.0f;
};
