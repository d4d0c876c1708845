#pragma once

#include "core/time/VelkarTimer.h"
#include "game/enemies/ladder/BossUtilities.h"
#include "game/enemies/modes/GameModeBossState.h"

/// A fight in phases, each with a boss of another kind. It offers the phase's spawn segment until that is placed, and
/// then the main segment until the phase is won. The tutorial's first loop fights only the helicopter.
class GameModeMultiTypeBossState final : public GameModeBossState {
public:
    /// The share of the screen's top kept free of the hero in the flying phases.
    static constexpr float SCREEN_LIMIT_HELI_MODE = 0.5f;
    /// The tutorial's first loop fights this phase alone.
    static constexpr eBossTypes FTUX_PHASE_KEY = eBossTypes::HELICOPTER;
    static constexpr std::string_view INTRODUCTION_FTUX_LOCALIZED_KEY = "FTUX_GRAVOK_PHRASE00";
    static constexpr std::string_view INCOMING_SFX_KEY = "ZUMO_VOC_Incoming";

    static void Describe(Engine::Fields<GameModeMultiTypeBossState>& fields);

    /// True only once the last phase has been won.
    bool IsFinalPhase() const { return m_CurrentPhase >= m_Phases.size(); }
    /// After the last phase, these two stay at it.
    eBossTypes CurrentBoss() const;
    eBossSubType CurrentBossVisual() const;

    void OnBegin() override;
    SegmentList GetActiveSegments() override;
    bool HasSegmentsForTransition() override;
    void OnSegmentSpawned(int segmentUnitLength, Engine::Ref<Segment> segment) override;
    void OnGameEntitiesSpawned(const Entities& spawnedEntities) override;
    void OnPlayerRevived(Engine::Ref<SegmentSpawner> segmentSpawner) override;
    void RegisterBoss(Engine::Ref<GameEntity> bossEntity) override;
    void OnBossDefeated() override;
    void ShowBossIntroSequence(const std::string& bossName) override;
    void UpdateState() override;
    void OnEnd() override;

private:
    bool IsFighting() const;
    Engine::Ref<Segment> SpawnSegmentOfPhase() const;
    void RegisterFlyer(Engine::Ref<FlyingBossEntity>& slot, Engine::Ref<FlyingBossEntity> boss);
    void RegisterMortar(Engine::Ref<MortarCoordinator> coordinator);
    void DismissPhaseBoss();
    void ResumeFight();
    void ShowGravokFTUXTaunt(const std::string& bossName);

    Engine::Ref<Segment> m_PlaneSpawnSegment;
    Engine::Ref<Segment> m_HeliSpawnSegment;
    Engine::Ref<Segment> m_MortarSpawnSegment;
    Engine::Ref<Segment> m_MainSegment;

    std::vector<eBossTypes> m_Phases;
    std::vector<eBossSubType> m_PhasesVisual;
    size_t m_CurrentPhase = 0;
    bool m_BossSpawned = false;  // the phase's spawn segment has been placed
    Engine::Ref<Segment> m_BossSegmentToSpawn;
    Engine::Ref<FlyingBossEntity> m_HeliEntity;
    Engine::Ref<FlyingBossEntity> m_PlaneEntity;
    Engine::Ref<MortarCoordinator> m_MortarEntity;
    Engine::Ref<MortarCoordinator> m_MortarCoordinator;  // the first spawned; one without a mortar is never registered
    VelkarTimer m_FTUXFightTimer{10.0f};                 // only the tutorial's scripted fight uses it
};
