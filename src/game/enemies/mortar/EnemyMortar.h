#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "game/enemies/common/EnemyChaser.h"
#include "game/enemies/ladder/BossUtilities.h"

class CamerasController;
class DestructableHealthBar;
class MortarAnimator;
class MortarOnboardingController;
class MortarShotController;
namespace TavixStudios::Velkar::GameScene {
class TireTracks;
}

namespace Engine {
class AudioClip;
}

enum class eMortarState { INTRO, PLAYER_DEAD, ATTACK, DEAD, PHASE_DEFEATED };

/// The boss that drives behind the hero, in its lane. Only the mines that its own shells leave can hurt it.
class EnemyMortar final : public TavixStudios::Velkar::Enemy::EnemyChaser {
public:
    using eMortarState = ::eMortarState;

    static constexpr float PLAYER_DEATH_DECELERATION_DISTANCE = 7.0f;  // it coasts to a stop over this much road
    static constexpr float PHASE_DEFEATED_SPEED_SLOW_RATE = 5.0f;      // a beaten boss's slowing, per second
    static constexpr float MORTAR_OFFSCREEN_BUFFER = 20.0f;  // below the screen, where a beaten boss is put away
    static constexpr std::string_view HEALTH_BAR_KEY = "Prefabs/HealthBars/DestructableHealthBar";
    /// The template of each look.
    static constexpr std::pair<eBossSubType, std::string_view> TYPE_TO_ENTITY[] = {
        {eBossSubType::GRUMMEL, "Prefabs/GameEntities/Enemies/Bosses/Grummel"},
        {eBossSubType::ZOBBO, "Prefabs/GameEntities/Enemies/Bosses/Zobbo"},
        {eBossSubType::KLUNT, "Prefabs/GameEntities/Enemies/Bosses/Klunt"},
        {eBossSubType::MORSK, "Prefabs/GameEntities/Enemies/Bosses/Morsk"},
        {eBossSubType::PHARO, "Prefabs/GameEntities/Enemies/Bosses/Pharo"},
        {eBossSubType::CRUND, "Prefabs/GameEntities/Enemies/Bosses/Crund"},
        {eBossSubType::VASTREL, "Prefabs/GameEntities/Enemies/Bosses/BossVastrel"},
        {eBossSubType::STRAVO, "Prefabs/GameEntities/Enemies/Bosses/Stravo"},
        {eBossSubType::GRAVOK_TANK, "Prefabs/GameEntities/Enemies/Bosses/Boss_Tank_Gravok"},
    };

    static void Describe(Engine::Fields<EnemyMortar>& fields);

    /// The template of a look. Looks of other kinds of boss give Morsk's.
    static std::string VisualPath(eBossSubType look);

    eMortarState State() const { return m_State; }
    void SetState(eMortarState state) { m_State = state; }
    float FollowDistance() const { return m_FollowDistance; }
    /// Between where it goes and where it faces, in degrees.
    float Angle() const;
    Engine::Ref<::MortarOnboardingController> MortarOnboardingController() const { return m_OnboardingController; }
    void SetMortarOnboardingController(Engine::Ref<::MortarOnboardingController> controller) {
        m_OnboardingController = controller;
    }

    void Initialize(int health, Engine::Ref<PlayerCar> playerCar,
                    Engine::Ref<TavixStudios::Velkar::Enemy::EnemyConfig> enemyConfig,
                    const std::shared_ptr<SeededRandom::Random>& random) override;
    /// Ends the intro.
    void Trigger();
    void SetTargetPosition(Engine::Vector2 targetPosition) override;
    void DoTriggerEnter(ICollisionHandler& other) override;

    /// Each is cleared as it is raised.
    Engine::Event<> OnIntroSequenceComplete;
    Engine::Event<> OnDeath;

private:
    void Update() override;

    void AttachVisual();
    void SetUpHealthBar();
    void ReleaseHealthBar();
    void StopWatchingPlayer();

    void LayIntroTracks();
    void OnIntroComplete();
    void FollowPlayer();
    void CoastToStop();
    void DropBack();

    void OnHit();
    void Die();
    void OnDeathSequenceDone();
    void OnPlayerDied();
    void OnPlayerRevived();

    Engine::Ref<MortarShotController> m_ShotController;
    float m_FollowDistance = 0.0f;
    float m_MissileFireDistanceOffset = 0.0f;  // it keeps this much further back for missiles and the laser
    float m_LaserShotSlowdownRatio = 0.5f;
    float m_EnrageHealthRatio = 0.25f;
    int m_EnrageDifficultyIncrement = 2;
    Engine::Ref<Engine::AudioClip> m_OnDamageTakenSFX;

    // These three come with the look, or else from its own template.
    Engine::Ref<MortarAnimator> m_MortarAnimator;
    Engine::Ref<Engine::Transform> m_HealthBarAnchor;
    Engine::Ref<TavixStudios::Velkar::GameScene::TireTracks> m_TireTracks;

    Engine::Ref<Engine::GameObject> m_Visual;
    Engine::Ref<DestructableHealthBar> m_HealthBar;
    Engine::Ref<::MortarOnboardingController> m_OnboardingController;
    Engine::Ref<CamerasController> m_CameraController;
    eMortarState m_State = eMortarState::INTRO;
    Engine::Vector2 m_LastIntroPosition;
    Engine::Vector2 m_DecelerationStartPosition;
    float m_DecelerationStartVelocity = 0.0f;
    int m_HitsPerDamageState = 1;
    bool m_Triggered = false;  // the intro has ended
    bool m_Enraged = false;
};
