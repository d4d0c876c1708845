#pragma once

#include <array>

#include "game/enemies/flying/FlyingBossAnimationHandler.h"
#include "game/enemies/flying/FlyingBossEntity.h"
#include "game/enemies/flying/PlanePatterns.h"

class CamerasController;
class PlaneConfig;
class ProjectileController;
class RoadObjectPool;
namespace TavixStudios::Velkar::Common {
class SpeedLine;
}
namespace Engine {
class AudioSource;
}
namespace TavixStudios::Velkar::GameScene {
class RammerWarning;
}

/// A fighter that turns into a robot. As a robot it plays patterns and can be hurt. As a plane it charges across the
/// screen, or bombs the road from above it. The mode that lags most behind its share of the time comes next.
class PlaneEntity final : public FlyingBossEntity {
public:
    /// Sequence is the time before the first mode; Heli is the robot.
    enum class ePlaneMode { Sequence, Heli, Charging, Bomber };

    /// How far beyond the screen a pass starts and ends.
    static constexpr float PLANE_SIZE_BUFFER = 25.0f;
    static constexpr float WARNING_EDGE_BUFFER = 1.0f;
    static constexpr float JET_CAMERA_SHAKE_INTENSITY = 0.15f;
    static constexpr float BOMB_DROP_HEIGHT = BombPattern::BOMB_DROP_HEIGHT;

    static void Describe(Engine::Fields<PlaneEntity>& fields);

    PlaneEntity() { EntityType = eEntityType::Plane; }

    /// What crosses the screen in a bombing pass, with its up axis leading.
    void SetShadow(Engine::Ref<Engine::Transform> shadow) { m_Shadow = shadow; }
    ePlaneMode CurrentMode() const { return m_CurrentMode; }

    void OnIntroDone() override;
    void DoTriggerEnter(ICollisionHandler& other) override;

private:
    void Update() override;
    void Init() override;
    void LoadConfigs() override;
    void InitHealth() override;
    void InitFiring() override;
    void OnMoveDone(eMovementType type) override;
    void OnDeath() override;

    void FlyIn();
    void SelectNextMode();
    float GetModePercentageOffTarget(ePlaneMode mode) const;
    using ClipCallback = FlyingBossAnimationHandler::ClipCallback;

    void BecomeRobot(ClipCallback onDone);
    /// Gives the length of the transformation.
    float BecomePlane();
    void SelectFirstMode(const std::string& anim);
    /// The end of a change between robot and plane: it opens the mode that asked for it.
    void OnTransformationDone(const std::string& anim);
    void StartRobotPattern();

    void PrepareCharges();
    void StartDive();
    void OnChargeDone();
    /// The warning of the next charge, and then the charge.
    void ShowWarning();
    /// Without a callback, nothing follows the warning.
    void ShowWarning(Engine::Vector2 start, Engine::Vector2 end, float duration,
                     void (PlaneEntity::*callback)() = nullptr);

    void PrepareBombing();
    void StartBombingRun();
    void OnBombingPassDone();
    void UpdateBombing();
    void DropBomb(Engine::Vector2 point);

    void LeaveScreen(Engine::Vector2 target, Engine::Ease ease);
    void PlayFlyBy();
    void StartChargeDelayTimer();
    void CalculatePath();
    void PlayCharge();
    /// At once for no time.
    void After(Timer& timer, float seconds, void (PlaneEntity::*next)());
    /// The plane's X from the middle of the screen: it dives straight down from there, under its warning.
    float AcrossScreen() const;
    /// From screen units to an offset from the camera mover, on a screen of that width.
    Engine::Vector2 ToOffset(Engine::Vector2 point, float width) const;
    void SetTrails(bool isOn);
    void RestartTrails();
    void ShowShadow(bool isShown);
    void Shake(float intensity, float duration);

    std::vector<Engine::Ref<Engine::Transform>> m_FiringLocations;
    Engine::Ref<Engine::Transform> m_ColliderTransform;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_PlaneTrailParticles;
    Engine::Ref<TavixStudios::Velkar::Common::SpeedLine> m_SpeedLines;
    std::vector<sChargePattern> m_ChargingPatterns;
    std::vector<sBombimgPattern> m_BombingPatterns;
    std::string m_WarningPrefabID;
    std::string m_SkyBombPrefabID;
    Engine::Ref<Engine::AudioClip> m_ChargeClip;
    Engine::Ref<Engine::AudioClip> m_TransformToPlaneSFX;
    Engine::Ref<Engine::AudioClip> m_TransformToRobotSFX;

    Engine::Ref<PlaneConfig> m_Configs;
    Engine::Ref<RoadObjectPool> m_Pool;
    Engine::Ref<CamerasController> m_CamerasController;
    Engine::Ref<ProjectileController> m_ProjectileController;
    Engine::Ref<Engine::Transform> m_Shadow;
    Engine::Ref<TavixStudios::Velkar::GameScene::RammerWarning> m_Warning;
    Engine::Ref<Engine::AudioSource> m_CurrentFlyAudioSource;
    ePlaneMode m_CurrentMode = ePlaneMode::Sequence;
    ePlaneMode m_PreviousMode = ePlaneMode::Sequence;
    std::array<float, 4> m_TimeSpentPerModes{};
    Timer m_ChargeStartTimer;
    Timer m_ChargeEndTimer;
    Timer m_WarningTimer;
    bool m_HasResetPosition = false;
    bool m_IsAboutToCharge = false;
    float m_ChargeBackSpeed = 3.0f;

    sChargePattern m_CurrentChargePattern;
    size_t m_CurrentChargePatternIndex = 0;
    sCharge m_CurrentCharge;
    sCharge::Path m_CurrentChargeCalculated;

    sBombimgPattern m_CurrentBombingPattern;
    size_t m_CurrentBombingPatternIndex = 0;
    Engine::Ref<BombPattern> m_CurrentBombs;
    std::deque<Engine::Vector2> m_BombWaitingToDrop;
    bool m_BombingInitiated = false;
    size_t m_BombStartingCount = 0;
    float m_BankDirection = 1.0f;
};
