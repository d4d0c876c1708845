#pragma once

#include <memory>
#include <vector>

#include "core/random/Random.h"
#include "engine/scene/Component.h"
#include "game/run/procedural/RoadPiece.h"

class RoadConfig;
class RoadPieceGenerator;
namespace Engine {
class Camera;
}

/// Plans a generated road ahead as straight and curved sections up to a horizon, and has them built as the player
/// comes within reach of each. A seed gives the same road.
class RoadSpawner final : public Engine::Component, public SeededRandom::ISeed {
public:
    static constexpr int STRAIGHT_SECTION_INDEX = -1;
    static constexpr float SECTION_SPAWN_THRESHOLD = 200.0f;
    static constexpr int MAX_NUM_LANES = 6;
    static constexpr RoadPiece::sLaneDirections DEFAULT_LANE_DIRECTIONS{2, 2};

    struct sRoadSection {
        int CurveIndex = STRAIGHT_SECTION_INDEX;  // a kind of the settings' curves, or straight
        float StartDistance = 0.0f;
        float SectionLength = 0.0f;
        RoadPiece::sLaneDirections LaneDirections;
    };

    static void Describe(Engine::Fields<RoadSpawner>& fields);

    RoadSpawner() : Component(Passive{}) {}

    void Initialize(const std::shared_ptr<SeededRandom::Random>& parentRandom, Engine::Ref<RoadConfig> serverConfig,
                    Engine::Ref<Engine::Camera> mainCamera);
    /// Plans anew from the end of what has been built to `nextRobotModeDistance`.
    void SetRoadSections(float nextRobotModeDistance);
    /// Builds at most one section that has come within reach, then keeps the pieces near the camera.
    void UpdateRoadSpawner(float playerDistance);

    const std::vector<sRoadSection>& RoadSections() const { return m_RoadSections; }
    Engine::Ref<RoadPieceGenerator> Generator() const { return m_RoadPieceGenerator; }

    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override { return 0; }

private:
    std::vector<int> GetSectionIndeces() const;
    /// A kind drawn from the pool and taken out of it; none when the pool is empty.
    std::optional<int> PickKind(std::vector<int>& pool);
    void GenerateRoadSections(float start, RoadPiece::sLaneDirections lanes, std::optional<int> kind,
                              std::vector<int> pool);
    void AddStraightSection(float length, float start, RoadPiece::sLaneDirections lanes);
    void AddCurveSection(float start, int kind, RoadPiece::sLaneDirections lanes);
    void ShiftStartDistances(size_t index, float generatedLength);
    void AppendRoadSections();
    void BuildSection(size_t index);

    Engine::Ref<RoadPieceGenerator> m_RoadPieceGenerator;
    Engine::Ref<RoadConfig> m_ServerConfig;
    std::shared_ptr<SeededRandom::Random> m_Random;
    std::vector<sRoadSection> m_RoadSections;
    float m_SpawnedDistance = -1.0f;  // the start of the last section built
    float m_NextRobotModeDistance = 0.0f;
};
