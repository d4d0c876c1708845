#pragma once

#include <vector>

#include "game/enemies/rammers/RammerCoordinator.h"
#include "game/run/modes/GameModeDistanceState.h"

class PlayerBoostVisual;

namespace TavixStudios::Velkar::Enemy {
class EnemyRammer;
class RammerCoordinator;
}  // namespace TavixStudios::Velkar::Enemy
using TavixStudios::Velkar::Enemy::EnemyRammer;
using TavixStudios::Velkar::Enemy::RammerCoordinator;

namespace Engine {
class AudioClip;
class MeshRenderer;
}  // namespace Engine

/// Enemy cars ram the hero in waves. The coordinators on the chase's segments bring them; the mode sizes each wave
/// from one pool of health, and offers empty road while a wave is being fought.
class GameModeChaseState final : public GameModeDistanceState {
public:
    using Rammers = std::vector<Engine::Ref<EnemyRammer>>;

    static void Describe(Engine::Fields<GameModeChaseState>& fields);

    bool HasStartedWave() const { return static_cast<bool>(m_MasterCoordinator); }
    bool HasExceededTimeInChase() const;
    /// The master coordinator's: whether its rammers come to be hit or dodged. Hitting before the first wave.
    TavixStudios::Velkar::Enemy::RammerCoordinator::eChaseState CurrentChaseState() const;
    bool IsSpawnEmptySegment() const;
    /// Each is true at most once, for the hint on the road that asks.
    bool IsDodgingOnboarding();
    bool IsHittingOnboarding();

    void StopRammerSpawning() { m_HealthLeft = 0; }
    void ActivateSideShield();

    void OnBegin() override;
    void OnEnd() override;
    float RemainingDistanceInUnits() const override;
    void ForceEndState() override;
    void OnGameEntitiesSpawned(const Entities& spawnedEntities) override;
    SegmentList GetActiveSegments() override;
    void OnPlayerRevived(Engine::Ref<SegmentSpawner> segmentSpawner) override;

    /// Whether the time without ramming runs.
    bool IsCountingCurrentWaveTime = false;

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    bool IsMainConditionComplete() const override;
    void OnMainConditionComplete() override;

    void PlanNextWave();
    SegmentList GetEmptySegmentList();
    void OnAttackStart();
    void OnRammerIntroCompleted(const Rammers& completedUnits);

    void UpdateOverlaySizeRatio(float ratio);
    void FitOverlayToCamera();
    void TurnOffOverlay();

    BiomeSegmentCollection m_EmptySegments;
    Engine::Ref<Segment> m_ChaseInterrupedSegment;
    Engine::Ref<Engine::MeshRenderer> m_Vignette;
    Engine::Vector3 m_VignetteSize{12.0f, 20.0f, 7.0f};  // width, height and softness, in world units
    Engine::Ref<Engine::AudioClip> m_ShieldOnSFX;
    Engine::Ref<Engine::AudioClip> m_ShieldOffSFX;

    float m_VignetteSizeMultiplier = 1.0f;
    Engine::Ref<RammerCoordinator> m_MasterCoordinator;  // the first of this chase, which steers all its rammers
    Rammers m_PendingUnits;                              // still in their intro
    Engine::Ref<PlayerBoostVisual> m_ShieldAnimation;
    int m_NextWaveMinUnits = 0;
    int m_NextWaveMaxUnits = 0;
    int m_HealthLeft = 0;
    bool m_IsOnboarding = false;
    bool m_HasSpawnChaseInterruptSegment = false;
    bool m_IsForceEnding = false;
    bool m_HasSeenDodge = false;
    bool m_HasSeenHit = false;
};
