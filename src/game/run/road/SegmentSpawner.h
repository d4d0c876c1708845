#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/random/Random.h"
#include "engine/scene/Component.h"
#include "game/foundation/loop/IPhysicsUpdate.h"
#include "game/foundation/loop/PhysicsRegistration.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/run/modes/GameModeIds.h"

class GameEntity;
class GameEntityData;
class GameModeContext;
class PlayerCar;
class RoadObjectPool;
class RunProgression;
class Segment;
class WorldShifter;

namespace Engine {
class Camera;
}

/// Keeps the road ahead of the camera. Segments are laid end to end along +y; their entities are built just before
/// they come into view, and released one by one behind it.
class SegmentSpawner final : public Engine::Component, public IPhysicsUpdate, public SeededRandom::ISeed {
public:
    using Entities = std::vector<Engine::Ref<GameEntity>>;
    using Records = std::vector<std::shared_ptr<GameEntityData>>;

    /// A segment that lies on the road.
    struct SegmentData {
        Engine::Vector3 ConvertToRelativePosition(Engine::Vector3 worldPosition) const;

        std::string Name;
        float EndPosition = 0.0f;
        Engine::Ref<Engine::GameObject> RootGameObject;
        Entities GameEntities;
        Records PendingGameEntities;
        bool IsSingleSpawn = false;
        std::optional<eGameModeStateId> SegmentState;
    };

    SegmentSpawner() : Component(Passive{}) {}
    static void Describe(Engine::Fields<SegmentSpawner>& fields);

    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override { return 0; }

    /// Places the first segment. Until then the spawner rests.
    void Initalize();
    void OnPhysicsUpdate() override;
    void SpawnNextSegment();
    /// Lays that one at the road's end. Its entities must have pools.
    void SpawnSegment(Engine::Ref<Segment> segment);
    /// Turns what threatens a revived hero into coins.
    void ClearOnScreenObstacles();

    /// Empty when the hero is beyond the road's end.
    SegmentData GetPlayersActiveSegment() const;
    float CurrentEndPosition() const { return m_CurrentSegmentEndPosition; }
    /// The difficulty that the next dealt segment must fit: the boss's level and the present mode's step.
    int CurrentDifficulty() const;
    /// One of the segments that fit the difficulty and the units left (any length below zero), other than the one
    /// dealt last. When none fits, any of them, with a warning.
    Engine::Ref<Segment> SelectSegment(const std::vector<Engine::Ref<Segment>>& availableSegments, int difficulty,
                                       float maxUnits);

    /// Its length in units, the segment, and its root.
    Engine::Event<int, Engine::Ref<Segment>, Engine::Ref<Engine::GameObject>> SegmentSpawned;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnWorldShift(Engine::Vector3 shift);

    float CameraTop() const;
    float CameraBottom() const;

    void RequestTextures(const Segment& segment);
    void CountOffTextures(const GameEntityData& data);
    void ReturnUnneededTextures();

    void BuildEntities(size_t segmentIndex, float top);
    Engine::Ref<GameEntity> BuildEntity(const SegmentData& segment, const std::shared_ptr<GameEntityData>& data);

    void ForgetDepartedEntities();
    void ReleaseOldestSegment(float bottom);
    void ReleaseEntitiesBelow(float y);
    void ReleaseEntity(Engine::Ref<GameEntity> entity);
    void ReplaceWithPickups(const Entities& obstacles);

    Engine::Ref<PlayerCar> m_PlayerCar;
    Engine::Ref<GameModeContext> m_GameModeContext;
    Engine::Ref<WorldShifter> m_WorldShifter;
    Engine::Ref<RunProgression> m_RunProgression;
    float m_BundleSpawnPercentage = 0.5f;
    bool m_UseConfig = true;
    ePickup m_RespawnPickup = ePickup::SOFT_CURRENCY_BUNDLE;

    std::shared_ptr<SeededRandom::Random> m_Random;
    std::vector<SegmentData> m_ActiveSegmentDatas;  // oldest first
    std::map<std::string, float> UV_Offsets;        // by tiling key, so that surfaces join without a seam
    std::map<std::string, int> m_LoadedTextures;    // how many entities that need each are still to be built
    float m_CurrentSegmentEndPosition = 0.0f;
    Engine::Ref<Engine::Camera> m_MainCamera;
    Engine::Ref<RoadObjectPool> m_RoadObjectPool;
    Engine::Ref<Segment> m_PreviousSpawnedSegment;
    PhysicsRegistration m_PhysicsSteps;
    bool m_IsInitialized = false;
};
