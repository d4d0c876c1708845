#pragma once

#include <string>
#include <vector>

#include "core/states/State.h"
#include "game/run/modes/GameModeIds.h"
#include "game/run/modes/SegmentCollections.h"

class GameEntity;
class GameModeContext;
class PlayerCar;
class SegmentSpawner;

/// One mode of a run. It goes through its phases as the spawner places the segments that it offers for them, and
/// passes over a phase that has none, except the main one.
class GameModeState : public State {
public:
    using eTransitionState = ::eTransitionState;
    using Entities = std::vector<Engine::Ref<GameEntity>>;

    static constexpr std::string_view MISSING_BIOME_ERROR_MSG =
        "No segment collection exists for {0} Biome. Returning first available biome.";

    static void Describe(Engine::Fields<GameModeState>& fields);

    eGameModeStateId GameModeStateId() const { return m_GameModeStateId; }
    eTransitionState TransitionState() const { return m_TransitionState; }
    void SetTransitionState(eTransitionState state);
    eBiomeId CurrentBiome() const;
    eBiomeId PreviousBiome() const;
    Engine::Ref<GameModeContext> GetGameModeContext() const;

    void LoadSegmentCollectionsForDifficulty(int difficulty);
    void AddSingleSpawnSegmentToSeen(std::string segment);

    void OnBegin() override;
    void UpdateState() override;
    /// The controller chooses what follows.
    TypeSafeEnum GetNextStateId() override { return {}; }

    /// What the main phase may still use, or -1 for no limit.
    virtual float RemainingDistanceInUnits() const = 0;
    virtual void ForceEndState() { UpdateState(); }
    virtual void OnSegmentSpawned(int segmentUnitLength, Engine::Ref<Segment> segment);
    virtual void OnGameEntitiesSpawned(const Entities& spawnedEntities) {}
    virtual SegmentList GetActiveSegments();
    virtual bool HasSegmentsForTransition();
    virtual void OnPlayerRevived(Engine::Ref<SegmentSpawner> segmentSpawner);

protected:
    void Awake() override;

    virtual void BiomeTransitionUpdate();
    virtual bool IsBiomeTransitionComplete() const { return m_HasSegmentSpawnedForTransition; }
    virtual void OnBiomeTransitionComplete() { SetTransitionState(eTransitionState::ENTRY); }

    virtual void EntryUpdate();
    virtual bool IsStateEntryComplete() const { return m_HasSegmentSpawnedForTransition; }
    virtual void OnEntryComplete() { SetTransitionState(eTransitionState::MAIN); }

    virtual void MainUpdate();
    virtual bool IsMainConditionComplete() const = 0;
    virtual void OnMainConditionComplete() { SetTransitionState(eTransitionState::BONUS); }

    virtual void BonusUpdate();
    virtual bool IsBonusConditionComplete() const { return m_HasSegmentSpawnedForTransition; }
    virtual void OnBonusConditionComplete() { SetTransitionState(eTransitionState::EXIT); }

    virtual void ExitUpdate();
    virtual bool IsStateExitComplete() const { return m_HasSegmentSpawnedForTransition; }
    virtual void OnExitComplete() { SetTransitionState(eTransitionState::COMPLETE); }

    /// The present phase's list. While a single-spawn segment in it is unseen, only such segments are offered.
    SegmentList GetSegmentsForTransitionState(GameModeSegmentCollection& collection) const;
    /// In the biome transition: its segments, or none, and then the mode has moved on. None in any other phase.
    SegmentList TakeBiomeTransitionSegments();

    eGameModeStateId m_GameModeStateId = eGameModeStateId::EMPTY_STATE;
    BiomeSegmentCollection m_Segments;
    eTransitionState m_TransitionState = eTransitionState::NONE;
    bool m_HasSegmentSpawnedForTransition = false;
    Engine::Ref<PlayerCar> m_PlayerCar;

private:
    /// That of the first biome when the current one has none; none when there is none at all.
    GameModeSegmentCollection* GetSegmentCollectionForActiveBiome();
    SegmentList GetCollectionSegments();
    SegmentList FilterListForSingleSpawn(SegmentList& segments, bool& hasSingle) const;

    std::vector<std::string> m_SingleSpawnPreviouslySeen;
};
