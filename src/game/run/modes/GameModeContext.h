#pragma once

#include <optional>
#include <vector>

#include "core/states/Context.h"
#include "game/run/modes/GameModeIds.h"
#include "game/run/modes/SegmentCollections.h"

class CamerasController;
class ColorizeController;
class DistanceTracker;
class GameEntity;
class GameModeState;
class PlayerCar;

/// The state machine of a run's modes. It knows the biome, and offers the spawner the candidates for its next segment.
class GameModeContext final : public Context {
public:
    static void Describe(Engine::Fields<GameModeContext>& fields);

    /// Both are empty before the run starts and after its boss has fallen.
    Engine::Ref<GameModeState> CurrentGameModeState() const;
    std::optional<eGameModeStateId> CurrentGameModeStateId() const;

    Engine::Ref<CamerasController> GetCamerasController() const { return m_CamerasController; }
    Engine::Ref<PlayerCar> GetPlayerCar() const { return m_PlayerCar; }
    Engine::Ref<ColorizeController> Colorizer() const { return m_Colorizer; }
    Engine::Ref<DistanceTracker> GetDistanceTracker() const { return m_DistanceTracker; }

    eBiomeId PreviousBiome() const { return m_PreviousBiome; }
    void SetPreviousBiome(eBiomeId biome) { m_PreviousBiome = biome; }
    eBiomeId CurrentBiome() const { return m_CurrentBiome; }
    void SetCurrentBiome(eBiomeId biome) { m_CurrentBiome = biome; }
    SegmentList TransitionSegmentsForCurrentBiome() const;
    SegmentList GetTransitionSegmentListForActiveBiome() const { return TransitionSegmentsForCurrentBiome(); }

    using Context::SetCurrentState;
    /// An override below 0 leaves the mode's length as it is.
    void SetCurrentState(eGameModeStateId stateId, eBiomeId previousBiome, eBiomeId mainBiome,
                         int distanceStateOverride = -1);
    void LoadSegmentsForDifficulty();

    /// In units; -1 outside the main phase, and for no limit.
    float DistanceRemaining() const;
    /// Within a phase no segment is offered again until all the others have been placed.
    SegmentList GetActiveSegmentList();
    void OnSegmentSpawned(int segmentUnitLength, Engine::Ref<Segment> segment);
    void OnGameEntitiesSpawned(const std::vector<Engine::Ref<GameEntity>>& spawnedEntities);

    int EnemiesRemaining() const { return static_cast<int>(m_EnemiesToDefeat.size()); }
    void UpdateEnemyList(Engine::Ref<Engine::GameObject> newEnemy) { m_EnemiesToDefeat.push_back(newEnemy); }
    void UpdateEnemyList(const std::vector<Engine::Ref<Engine::GameObject>>& newEnemies);
    void OnEnemyDefeated(Engine::Ref<Engine::GameObject> enemy);

    /// For the modes to call.
    void OnTransitionStateChange();
    void OnStateComplete(eGameModeStateId completedStateId, eBiomeId completedBiome);

    Engine::Event<> TransitionStateChange;
    Engine::Event<eGameModeStateId, eBiomeId> StateComplete;

private:
    void Awake() override;

    Engine::Ref<CamerasController> m_CamerasController;
    Engine::Ref<PlayerCar> m_PlayerCar;
    Engine::Ref<ColorizeController> m_Colorizer;
    Engine::Ref<DistanceTracker> m_DistanceTracker;
    BiomeTransitionCollection m_TransitionSegments;
    eBiomeId m_PreviousBiome = eBiomeId::NONE;
    eBiomeId m_CurrentBiome = eBiomeId::NONE;
    std::vector<Engine::Ref<Engine::GameObject>> m_EnemiesToDefeat;
    SegmentList m_AvailableSegment;
};
