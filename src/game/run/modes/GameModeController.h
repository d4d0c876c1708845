#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/random/Random.h"
#include "engine/scene/Component.h"
#include "game/enemies/ladder/BossUtilities.h"
#include "game/run/modes/GameModeIds.h"
#include "game/run/modes/GameModeShares.h"

class BossData;
class GameModeContext;
class GameOverController;
class InGameTelemetryData;
class ScoreController;
class Segment;
class SegmentSpawner;

/// Directs a run: which mode comes next and in which biome, and when the boss does.
class GameModeController final : public Engine::Component, public SeededRandom::ISeed {
public:
    static constexpr int DEFAULT_BOSS_TARGET = 400;
    /// Where a boss waits unless it flies over the city.
    static constexpr eBiomeId BOSS_BIOME = eBiomeId::DIRT;

    GameModeController();
    ~GameModeController() override;
    static void Describe(Engine::Fields<GameModeController>& fields);

    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override { return 0; }

    /// Enters the first mode and places the first segment, once loading is done.
    void Initialize();
    /// Makes it the next stretch.
    void AddStateToStack(ModeAndBiome stretch) { m_StateSequence.push_back(stretch); }
    void OnPlayerRevived();

    InGameTelemetryData& TelemetryData() const { return *m_TelemetryData; }
    Engine::Ref<GameOverController> GetGameOverController() const { return m_GameOverController; }
    std::string PlayersActiveSegmentName() const;
    float MaxMortarSpeed() const;
    int DifficultyLevel() const;

    /// None in an endless run, where the target is -1 and is never reached.
    const std::shared_ptr<BossData>& CurrentBoss() const { return m_CurrentBoss; }
    int BossScoreTarget() const { return m_ScoreBossTarget; }
    bool BossScoreReached() const;
    /// For a boss of several phases these three go by the present one.
    bool IsBossFinalPhase() const;
    eBossTypes CurrentBossType() const;
    eBossSubType CurrentBossVisual() const;

    /// Its length in units, the segment, and its root. A handler added again is still called once.
    struct OnSegmentSpawnedDelegate : Engine::Event<int, Engine::Ref<Segment>, Engine::Ref<Engine::GameObject>> {
        template <class Target, class Method>
        void Add(const Target& target, Method method) {
            Remove(target, method);
            Event::Add(target, method);
        }
    };
    OnSegmentSpawnedDelegate SegmentSpawned;

    /// The game mode context's handler for the end of a mode.
    void OnStateCompleted(eGameModeStateId stateId, eBiomeId completedBiome);
    /// The segment spawner's handler for each segment placed.
    void OnSegmentSpawned(int segmentUnitLength, Engine::Ref<Segment> segment,
                          Engine::Ref<Engine::GameObject> createdSegment);

private:
    void Awake() override;
    void LoadPersistentData();
    void PopulateStateStack();
    void StartTelemetry();
    ModeAndBiome PopState();

    Engine::Ref<GameModeContext> m_Context;
    Engine::Ref<SegmentSpawner> m_SegmentSpawner;
    Engine::Ref<GameOverController> m_GameOverController;
    Engine::Ref<ScoreController> m_ScoreController;

    std::shared_ptr<SeededRandom::Random> m_Random;
    std::vector<ModeAndBiome> m_StateSequence;  // the last is next; the boss waits at the front
    GameModeShares m_Shares;
    ModeAndBiome m_LastSeen{eGameModeStateId::STARTING_STATE, eBiomeId::NONE};
    std::shared_ptr<BossData> m_CurrentBoss;
    std::optional<ModeAndBiome> m_UpcomingBoss;
    int m_ScoreBossTarget = DEFAULT_BOSS_TARGET;
    std::unique_ptr<InGameTelemetryData> m_TelemetryData;
};
