#pragma once

#include <map>

#include "game/meta/progression/tutorial/FTUXStates.h"
#include "game/run/modes/GameModeState.h"

class ScoreEvent;
struct SegmentSpawnEvent;

/// The tutorial's lessons on the road. Each lesson's segments are laid in turn, after a biome transition where its
/// biome differs; a lesson is done when the hero passes the end of its last segment, and the robot's navigation
/// lesson when a base is destroyed. The rammer lesson is left to the chase that follows.
class GameModeFTUXState final : public GameModeState {
public:
    using eFTUXOnboardingStateId = TavixStudios::Velkar::FTUX::eFTUXOnboardingStateId;

    /// The segments of one lesson, in play order.
    struct sOnboardingSegments {
        static void Describe(Engine::Fields<sOnboardingSegments>& fields);

        std::string State;
        eBiomeId Biome = eBiomeId::CITY;
        SegmentList m_SpecialSegments;
    };

    static constexpr ModeAndBiome RAMMER_STATE{eGameModeStateId::CHASE_STATE, eBiomeId::DIRT};
    /// Of one segment unit.
    static constexpr float SEGMENT_UNIT_LENGTH = 25.0f;

    static void Describe(Engine::Fields<GameModeFTUXState>& fields);

    eFTUXOnboardingStateId CurrentOnboardingState() const { return m_CurrentFTUXState; }
    /// The world Y that the hero must pass for each lesson still watched.
    const std::map<eFTUXOnboardingStateId, float>& StatePositionThresholds() const { return m_StatePositionThreshold; }

    void OnBegin() override;
    void OnEnd() override;
    SegmentList GetActiveSegments() override;
    float RemainingDistanceInUnits() const override;
    void ForceEndState() override {}
    void UpdateState() override {}

    using GameModeState::OnSegmentSpawned;
    void OnSegmentSpawned(const SegmentSpawnEvent& spawnEvent);
    void OnWorldShift(Engine::Vector3 shift);
    void CheckForBaseDestroyed(const ScoreEvent& scoreEvent);

private:
    void Update() override;
    void OnDestroy() override;
    bool IsMainConditionComplete() const override;

    void SetCurrentFTUXState(eFTUXOnboardingStateId step);
    void CompleteMode();
    void CheckCompletionLines();

    std::vector<sOnboardingSegments> m_OnboardingSegments;

    SegmentList m_CurrentSegmentList;
    eFTUXOnboardingStateId m_CurrentFTUXState = eFTUXOnboardingStateId::COMPLETED;
    int m_CurrentFTUXStateSegmentIndex = 0;
    std::map<eFTUXOnboardingStateId, float> m_StatePositionThreshold;
    bool m_SpawnedTransitionPiece = false;
    eBiomeId m_CurrentStateBiome = eBiomeId::CITY;
    SegmentList m_CachedList;
    bool m_IsWatchingBases = false;
    bool m_IsWatchingShifts = false;
};
