/*
 * Declares the component that owns the list of road pieces and the running end point and length of
 * the road. Sections are added at the far end, while the update frees pieces behind the player and
 * switches the others by camera view. Initialize must come before either kind of section is
 * generated.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/geometry/PathPoints.h"
#include "core/random/Random.h"
#include "engine/scene/Component.h"
#include "game/run/procedural/RoadPiece.h"

class RoadConfig;
struct sRoadCurveConfig;
namespace Engine {
class BoxCollider2D;
class Camera;
}  // namespace Engine

/// Turns the sections that the road spawner plans into road pieces along cubic curves, keeps those near the camera
/// built, and frees those far behind the player.
class RoadPieceGenerator final : public Engine::Component, public SeededRandom::ISeed {
public:
    // Measured from the end of a piece, not from its start.
    static constexpr float BACK_BUFFER_DISTANCE = 300.0f;
    // Scales both the height and the width of the camera's view.
    static constexpr float ROAD_TEXTURE_VISIBILITY_VIEWPORT_MARGIN = 1.2f;
    // One down lane, two up lanes and a length of 49.6 give "Straight_1DOWN_2UP_50LONG".
    static constexpr const char* STRAIGHT_SECTION_GAMEOBJECT_NAME_FORMAT = "Straight_{0}DOWN_{1}UP_{2}LONG";
    // The first field takes the curve config's ID; the length is the rounded straight distance
    // between the piece's ends.
    static constexpr const char* CURVED_SECTION_GAMEOBJECT_NAME_FORMAT = "{0}_{1}DOWN_{2}UP_{3}LONG";

    static void Describe(Engine::Fields<RoadPieceGenerator>& fields);

    RoadPieceGenerator() : Component(Passive{}) {}

    void Initialize(const std::shared_ptr<SeededRandom::Random>& parentRandom, Engine::Ref<RoadConfig> config,
                    Engine::Ref<Engine::Camera> mainCamera);
    void GenerateStaightSection(float sectionLength, RoadPiece::sLaneDirections startLaneDirections,
                                RoadPiece::sLaneDirections middleLaneDirections,
                                RoadPiece::sLaneDirections endLaneDirections);
    /// The length that the pieces made came to.
    float GenerateCurveSection(const sRoadCurveConfig& config, float sectionLength,
                               RoadPiece::sLaneDirections laneDirections);
    void GenerateRoadPiece(const std::string& name, const PathPoints::Points& controlPoints,
                           RoadPiece::sLaneDirections laneDirections,
                           std::optional<RoadPiece::sLaneDirections> endLaneDirections);
    void UpdateRoadPieceGenerator(float playerDistance);

    float TotalRoadLength() const { return m_TotalRoadLength; }
    const std::vector<Engine::Ref<RoadPiece>>& RoadPieces() const { return m_RoadPieces; }

    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override { return 0; }

private:
    Engine::Ref<RoadObjectPool> m_RoadObjectPool;
    Engine::Ref<Engine::Material> m_EdgeMaterial;
    // Half of x is also the distance handed to the pieces for their walls.
    Engine::Vector2 m_EdgeTextureSize{0.0f};
    Engine::Ref<Engine::Material> m_DottedLineMaterial;
    Engine::Vector2 m_DottedLineTextureSize{0.0f};
    Engine::Ref<Engine::Material> m_SolidLineMaterial;
    Engine::Vector2 m_SolidLineTextureSize{0.0f};
    // Grows with each piece laid and is not reduced when pieces are freed, so it marks the road's
    // far end.
    float m_TotalRoadLength = 0.0f;
    // In road order: new pieces go to the back, and the last one becomes the next piece's
    // previous.
    std::vector<Engine::Ref<RoadPiece>> m_RoadPieces;
    // Null until SeedRandom has run.
    std::shared_ptr<SeededRandom::Random> m_Random;
    Engine::Ref<RoadConfig> m_ServerConfig;
    Engine::Vector3 m_LastPoint{0.0f};  // where the next piece starts, in the world
    Engine::Ref<Engine::Camera> m_MainCamera;
    Engine::Ref<Engine::BoxCollider2D> m_CameraCollider;
};
