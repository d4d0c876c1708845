#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/pools/Pool.h"
#include "core/random/Random.h"
#include "core/time/VelkarTimer.h"
#include "game/enemies/mortar/MortarShotPattern.h"
#include "game/player/weapons/FiringComponent.h"

class CamerasController;
class IAimingStrategy;
class MortarConfig;
class MortarPatternConfig;
class MortarCrater;
class MortarOnboardingController;
class MortarShot;
class PlayerCar;

/// The mortar boss's weapons. It draws volley after volley from a bag of kinds, and turns each shell that comes down
/// into a mine, or into a hit on the hero.
class MortarShotController final : public Engine::Component, public SeededRandom::ISeed {
public:
    enum class eShotType { CAR_TARGET, SHOT_PATTERN, RANDOM_WANDER, MISSILES, CONTINUOUS_FIRE, LASER, PRACTICE };
    /// Asks for a firing animation; true for both barrels at once.
    using OnShotLockedDelegate = Engine::Action<bool>;

    /// The order in which the bag of kinds is filled again; a practice shot is never drawn from it.
    static constexpr std::array TYPE_LIST{eShotType::CAR_TARGET,      eShotType::SHOT_PATTERN, eShotType::RANDOM_WANDER,
                                          eShotType::CONTINUOUS_FIRE, eShotType::MISSILES,     eShotType::LASER};
    static constexpr int SHOT_POOL_SIZE = 5;
    static constexpr int CRATER_POOL_SIZE = 5;
    static constexpr float CAMERA_SHAKE_AMOUNT = 0.25f;
    static constexpr float POST_LASER_DELAY = 2.0f;
    static constexpr float PICKUP_DROP_SCREEN_OFFSET = 5.0f;  // above the top of the view
    static constexpr Engine::Vector2 DEFAULT_AIM_TIME_RANGE{1.0f, 3.0f};
    static constexpr Engine::Vector2 DEFAULT_SHOT_INTERVAL_RANGE{0.5f, 1.0f};
    static constexpr Engine::Vector2 DEFAULT_RANDOM_WANDER_RANGE{300.0f, 100.0f};
    static constexpr Engine::Vector2 DEFAULT_RANDOM_SPEED_RANGE{0.25f, 0.5f};

    static void Describe(Engine::Fields<MortarShotController>& fields);
    static bool IsMortarType(eShotType shotType) {
        return shotType != eShotType::MISSILES && shotType != eShotType::LASER;
    }

    MortarShotController() : Component(Passive{}) {}

    /// Of the volley that began last.
    eShotType CurrentShotType() const { return m_ShotType; }
    void SetShotOrigin(Engine::Ref<Engine::Transform> origin) { m_ShotOrigin = origin; }
    Engine::Ref<MortarShot> ShotPrefab() const { return m_ShotPrefab; }
    void SetShotPrefab(Engine::Ref<MortarShot> prefab) { m_ShotPrefab = prefab; }
    Engine::Ref<MortarCrater> CraterPrefab() const { return m_CraterPrefab; }
    /// Its craters are coloured as it is.
    void SetCraterPrefab(Engine::Ref<MortarCrater> prefab) { m_CraterPrefab = prefab; }
    void SetFiringLocations(Engine::Ref<Engine::Transform> laserLocation,
                            Engine::Ref<Engine::Transform> leftMissileLocation,
                            Engine::Ref<Engine::Transform> rightMissileLocation);

    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override { return 0; }

    void Initialize(Engine::Ref<PlayerCar> playerCar, const std::shared_ptr<SeededRandom::Random>& random,
                    OnShotLockedDelegate onShotLocked, Engine::Ref<MortarOnboardingController> onboardingController);
    void UpdateShots();
    void IncreaseDifficulty(int increment);
    /// It stays silent until the hero is revived.
    void StopAllShots();
    void OnPlayerRevived();

private:
    using Patterns = std::vector<MortarShotPattern>;
    using Strategies = std::vector<std::unique_ptr<IAimingStrategy>>;

    void Awake() override;
    void OnDestroy() override;

    void InitializeForDifficulty();
    void LoadPatternConfig();
    void FillPools();
    Engine::Ref<MortarShot> CreateShot();
    Engine::Ref<MortarCrater> CreateCrater();
    void OnCraterTaken(Engine::Ref<MortarCrater> crater);
    void OnCraterReleased(Engine::Ref<MortarCrater> crater);
    template <class T>
    T AtLevel(const std::vector<T>& list) const;
    float Draw(Engine::Vector2 range) { return m_Random->Range(range.x, range.y); }
    void WaitForNextVolley(float factor = 1.0f);
    void CallLater(float delay, const Engine::Action<>& call);

    void StartShotBarrage();
    void MortarTypeBarrage();
    void MissileBarrage();
    void LaserBarrage();
    Strategies BuildAimingStrategies();
    Strategies AimAtPattern();
    Strategies AimWandering();
    /// Changes `selected`, to a pattern with no targets when there is no candidate.
    const MortarShotPattern& SelectPattern(const Patterns& patterns, MortarShotPattern& selected);
    void SelectShotPatternsForShotDifficulty(const Patterns& patterns);
    void TrySpawnPickup(const MortarPickupDrop& drop);

    void OnShot(Engine::Ref<MortarShot> shot);
    void ShotComplete(Engine::Ref<MortarShot> shot);
    void SpawnCrater(Engine::Vector2 position);
    void OnCraterDespawn(Engine::Ref<MortarCrater> crater);

    Engine::Ref<Engine::Transform> m_ShotAnchor;  // stays level with the hero, with the shells and targets below it
    Engine::Ref<Engine::Transform> m_CraterAnchor;
    Patterns m_ShotPatterns;
    Patterns m_RandomWanderPositions;
    Patterns m_ContinuousShotPatterns;
    Engine::Ref<FiringComponent> m_MissileFiringComponentLeft;
    Engine::Ref<FiringComponent> m_MissileFiringComponentRight;
    Engine::Ref<FiringComponent> m_LaserFiringComponent;
    FiringComponent::FiringData m_MissileFiringData;
    FiringComponent::FiringData m_LaserFiringData;

    Engine::Ref<Engine::Transform> m_ShotOrigin;
    Engine::Ref<MortarShot> m_ShotPrefab;
    Engine::Ref<MortarCrater> m_CraterPrefab;
    Engine::Ref<CamerasController> m_CameraController;
    Engine::Ref<PlayerCar> m_PlayerCar;
    Engine::Ref<MortarConfig> m_MortarConfig;
    Engine::Ref<MortarPatternConfig> m_MortarPatternConfig;
    Engine::Ref<MortarOnboardingController> m_OnboardingController;
    OnShotLockedDelegate m_OnShotLocked;
    std::shared_ptr<SeededRandom::Random> m_Random;
    bool m_PoolsFilled = false;
    bool m_IsInitialized = false;

    // Authored; the tuning of the boss's level replaces them when it is set up.
    Engine::Vector2 m_ShotIntervalRange = DEFAULT_SHOT_INTERVAL_RANGE;  // between volleys, in seconds
    Engine::Vector2 m_AimTimeRange = DEFAULT_AIM_TIME_RANGE;            // of pattern and wandering shells
    float m_AimSpeed = 0.0f;                                            // of a crosshair closing in
    Engine::Vector2 m_RandomWanderRange = DEFAULT_RANDOM_WANDER_RANGE;  // to each side of a wandering target
    Engine::Vector2 m_RandomSpeedRange = DEFAULT_RANDOM_SPEED_RANGE;    // of the wandering, in cycles per second
    float m_ContinuousFiringAimTime = 0.0f;                             // of chasing, continuous and practice shells
    int m_NumCarTargetShots = 0;

    float m_MissileDamage = 0.0f;
    float m_MissileSpeed = 0.0f;
    float m_MissileDelay = 0.0f;
    int m_NumMissiles = 0;
    float m_LaserDamage = 0.0f;
    float m_LaserDuration = 0.0f;
    float m_PickupsDropRate = 0.0f;
    Engine::Vector3 m_WorldPosition;  // of the shot anchor this frame

    Pool<Engine::Ref<MortarShot>> m_ShotPool{{this, &MortarShotController::CreateShot}};
    // A crater in use lies under the crater anchor, an idle one under the controller.
    Pool<Engine::Ref<MortarCrater>> m_CraterPool{{this, &MortarShotController::CreateCrater},
                                                 nullptr,
                                                 {this, &MortarShotController::OnCraterTaken},
                                                 {this, &MortarShotController::OnCraterReleased}};
    std::vector<Engine::Ref<MortarShot>> m_ActiveShots;
    std::vector<int> m_DelayCallIDs;
    VelkarTimer m_ShotIntervalTimer;

    int m_BossDifficultyLevel = 1;
    int m_ShotDifficulty = 1;
    Engine::OrderedMap<int, float> m_EligibleDifficultyWeights;
    Patterns m_PatternsForShotDifficulty;
    eShotType m_ShotType = eShotType::CAR_TARGET;
    std::vector<eShotType> m_ShotTypeBag;
    MortarShotPattern m_SelectedPattern;
    MortarShotPattern m_SelectedRandomPositions;
    MortarShotPattern m_SelectedContinuousPattern;
};
