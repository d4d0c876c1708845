#pragma once

#include <deque>
#include <optional>

#include "core/time/VelkarTimer.h"
#include "game/enemies/flying/FlyingBossPatterns.h"
#include "game/foundation/entities/GameEntityDestructible.h"

class FlyingBossConfig;
class HeliFiringComponent;
class HeliMovementController;
namespace TavixStudios::TavixAnimations {
class TavixAnimator;
}

/// A boss that fights from the air by playing attack patterns: each end of a movement starts the next sequence. At
/// half health it powers up, and goes on two difficulty steps higher.
class FlyingBossEntity : public GameEntityDestructible {
public:
    static constexpr float SECOND_PHASE_START_RATIO = 0.5f;
    static constexpr float RUN_AWAY_DURATION = 1.5f;
    static constexpr float INTRO_DURATION = 0.75f;
    static constexpr float ON_PLAYER_DEATH_STOP_FIRING_DELAY = 0.1f;
    static constexpr const char* SHIELD_START_ANIM_KEY = "Boss_Shield_Start";
    static constexpr const char* SHIELD_IDLE_ANIM_KEY = "Boss_Shield_Idle";
    static constexpr const char* SHIELD_END_ANIM_KEY = "Boss_Shield_End";
    /// How far down from the top of the view the run's counters reach, in interface units; the health bar stays
    /// below them, however high the boss flies and whatever the window's shape.
    static constexpr float COUNTERS_DEPTH = 200.0f;

    static void Describe(Engine::Fields<FlyingBossEntity>& fields);

    /// The health ratio at or below which the second phase starts.
    virtual float SecondPhaseThreshold() const { return SECOND_PHASE_START_RATIO; }
    Engine::Ref<HeliFiringComponent> FiringComponent() const { return m_FiringComponent; }
    Engine::Ref<::HealthComponent> HealthComponent() const { return m_HealthComponent; }
    const std::vector<sPattern>& PatternList() const { return m_Patterns; }

    void SetRampProfile(const std::string& profile);
    /// Flies in, and starts the fight.
    virtual void OnIntroDone();
    /// The boss stops firing, and idles until the hero is revived.
    void OnPlayerDied() { OnPlayerDied(ON_PLAYER_DEATH_STOP_FIRING_DELAY); }
    void OnPlayerDied(float delay);
    void OnPlayerRevived() { m_IsPlayerDead = false; }

    // For scripted fights, once the boss is initialized.
    /// They are played in turn, over and over, whatever the difficulty.
    void SetScriptedPatterns(const std::vector<sPattern>& patterns);
    void OverrideBossAnchors(float topBuffer, float availableScreenHeight);
    /// Changes the choice of patterns, but neither the health nor the gun.
    void OverrideDifficulty(int difficulty) { m_CurrentDifficulty = difficulty; }
    /// For the rest of the fight.
    void SetInvulnerable();
    void FlyAway();

    void DoTriggerEnter(ICollisionHandler& other) override;
    /// The wreck stays until its mode releases it.
    void OnDestroyEntity(Engine::Vector2 velocity, Engine::Vector2 contactPoint) override {}
    void OnValidate() override;

    /// At the end of the death sequence.
    Engine::Event<> m_OnDeath;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void InternalInit() override;
    void OnHit(float amount) override;

    virtual void Init();
    virtual void LoadConfigs();
    virtual void InitHealth() {}
    /// The gun's shots pass through the boss.
    virtual void InitFiring();
    /// The health at the boss's difficulty, times the bosses' multiplier.
    void InitHealthFrom(const FlyingBossConfig& configs);
    virtual void OnMoveDone(eMovementType type);
    virtual void OnDeath();
    /// A sequence's event switched on or off; the base knows the shield alone.
    virtual void TriggerSequenceEvent(bool isOn, eSequenceTriggerEvent triggered);

    bool HasSequenceLeft() const { return m_CurrentSequenceIndex < m_CurrentPattern.Sequences.size(); }
    void CalculateNextPattern();
    void PlayNextSequence();
    void ShowHealthBar(bool isShown);
    void KeepHealthBarBelowCounters();

    Engine::Ref<HeliMovementController> m_MovementController;
    Engine::Ref<HeliFiringComponent> m_FiringComponent;
    int m_CurrentDifficulty = 0;  // from 0
    bool m_IsAlive = true;

private:
    using Animator = Engine::Ref<TavixStudios::TavixAnimations::TavixAnimator>;

    sPattern GetNextPattern();
    void QueueBurst(const sHeliSequence& sequence);
    void TryFiring();
    void Fire();
    void StopFiring();
    void OnPlayerDeathStopFiring();

    void OnSecondPhaseStart();
    void OnSecondPhaseAnimDone(const std::string& anim);

    void InitShield();
    /// The side pieces, then the top and bottom ones.
    std::vector<Animator> Shields() const;
    void ToggleShield(bool isOn);
    void ShowShield(bool isShown);
    void OnShieldStartAnimationDone(const std::string& anim);
    void OnShieldEndAnimationDone(const std::string& anim);
    void ReleaseOldestHitParticles();

    std::vector<sPattern> m_Patterns;
    Animator m_SideShieldPrefab;
    Animator m_FrontBackShieldPrefab;
    Engine::Ref<Engine::Collider2D> m_ShieldCollider;
    Engine::Ref<Engine::Transform> m_TopShieldAnchor;
    Engine::Ref<Engine::Transform> m_DownShieldAnchor;
    Engine::Ref<Engine::Transform> m_LeftShieldAnchor;
    Engine::Ref<Engine::Transform> m_RightShieldAnchor;
    std::vector<Engine::Ref<Engine::AudioClip>> m_OnDamageTakenSFX;
    Engine::Ref<Engine::AudioClip> m_OnShieldHitSFX;

    std::optional<Engine::Vector3> m_HealthBarPlace;  // the anchor's authored place, which the keeping below moves

    std::deque<sPattern> m_ScriptedPatternQueue;
    sPattern m_CurrentPattern;
    sHeliSequence m_CurrentSequence;  // the one that plays next; the last stays
    size_t m_CurrentSequenceIndex = 0;
    std::deque<sShot> m_QueuedShots;
    sShot m_CurrentShot;
    Timer m_NextShotTimer;
    Timer m_ShotDelayTimer;
    VelkarTimer m_OnPlayerDeathStopFiringTimer;

    std::vector<Animator> m_SideShields;
    std::vector<Animator> m_FrontBackShields;
    Engine::Ref<Engine::Collider2D> m_DefaultCollider;
    std::deque<Engine::Ref<Engine::ParticleSystem>> m_OnHitParticles;
    bool m_IsShieldOn = false;
    bool m_IsSecondPhase = false;
    bool m_IsPlayerDead = false;
};
