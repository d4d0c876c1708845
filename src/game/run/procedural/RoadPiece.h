#pragma once

#include <map>
#include <vector>

#include "core/geometry/MeshFactory.h"
#include "core/geometry/PathPoints.h"
#include "engine/scene/Component.h"

class RoadObjectPool;
namespace Engine {
class Collider2D;
class EdgeCollider2D;
class Material;
}  // namespace Engine

/// One piece of the generated road along a curved path: its lanes, the lines and edges drawn on it, its surface,
/// its side walls and a collider along its middle that measures distance. It may gain or lose a lane on either side
/// over its first stretch. Everything it shows comes from the road's pools, is built only while it is in view and
/// goes back when it is freed.
class RoadPiece final : public Engine::Component {
public:
    static constexpr Engine::Vector3 MESH_LOCAL_POSITION{0.0f, 0.0f, -0.1f};  // just in front of the surface
    static constexpr const char* LEFT_EDGE_NAME = "LeftEdge";
    static constexpr const char* RIGHT_EDGE_NAME = "RightEdge";

    /// The lines whose texture runs on from one piece to the next. The line between lane i and i + 1, counted from
    /// the left, is CENTER_LANE + (i + 1 - down lanes); wider roads give keys past these, used as they are.
    enum class eUVDistanceTrackingType {
        LANE_DOWN_2,
        LANE_DOWN_1,
        LANE_DOWN_0,
        CENTER_LANE,
        LANE_UP_0,
        LANE_UP_1,
        LANE_UP_2,
        LEFT_EDGE,
        RIGHT_EDGE
    };

    struct sLane {
        bool IsUpLane = false;
        PathPoints Path;  // its middle, in the world
    };

    /// Down lanes are the left ones.
    struct sLaneDirections {
        int NumDownLanes = 0;
        int NumUpLanes = 0;
        int TotalLanes() const { return NumDownLanes + NumUpLanes; }
    };

    struct sConfig {
        PathPoints Path;  // the piece's middle, in its own space
        sLaneDirections LaneDirections;
        sLaneDirections EndLaneDirections;  // a total of 0: the lanes do not change
        float LaneWidth = 0.0f;
        float LaneChangeLength = 0.0f;
        float WallDistance = -1.0f;  // negative: no walls
        Engine::Ref<::RoadObjectPool> RoadObjectPool;
        Engine::Ref<Engine::Material> EdgeMaterial;
        Engine::Vector2 EdgeTextureSize{0.0f};  // strip width, tiling length
        Engine::Ref<Engine::Material> DottedLineMaterial;
        Engine::Vector2 DottedLineTextureSize{0.0f};
        Engine::Ref<Engine::Material> SolidLineMaterial;
        Engine::Vector2 SolidLineTextureSize{0.0f};
    };

    RoadPiece() : Component(Passive{}) {}

    /// Plans the lines and walls and measures the piece; nothing is built yet.
    void Initialize(const sConfig& config, Engine::Ref<RoadPiece> previousPiece);
    /// Builds what is missing; a piece in view calls it every update.
    void SetMeshesAndColliders();
    /// A piece out of view keeps only its lines, walls and distance collider.
    void ReleaseRoadTexture();
    void ReleasePooledObjects();

    const PathPoints& Path() const { return m_Path; }
    Engine::Ref<Engine::EdgeCollider2D> DistanceCollider() const { return m_DistanceCollider; }
    Engine::Ref<RoadPiece> NextPiece() const { return m_NextPiece; }
    void SetNextPiece(Engine::Ref<RoadPiece> piece) { m_NextPiece = piece; }
    Engine::Ref<RoadPiece> PreviousPiece() const { return m_PreviousPiece; }
    const std::vector<sLane>& Lanes() const { return m_Lanes; }
    const std::map<int, float>& UVDistances() const { return m_UVDistances; }
    float StartDistance() const { return m_StartDistance; }
    Engine::Bounds Bounds() const { return m_Bounds; }
    float RoadWidth() const { return m_RoadWidth; }
    const std::vector<MeshFactory::sMeshData>& MeshDatas() const { return m_MeshDatas; }
    const std::vector<std::vector<Engine::Vector2>>& WallDatas() const { return m_WallDatas; }
    const std::vector<Engine::Ref<Engine::GameObject>>& Meshes() const { return m_Meshes; }
    const std::vector<Engine::Ref<Engine::Collider2D>>& Colliders() const { return m_Colliders; }
    bool HasRoadSurface() const { return static_cast<bool>(m_RoadSkinnedMesh); }

private:
    void AddMeshData(const char* name, float offset, Engine::Ref<Engine::Material> material,
                     Engine::Vector2 textureSize, int uvKey, Engine::Ref<RoadPiece> previousPiece,
                     const PathPoints& path, bool flipU);
    void AddEdgeCollider(Engine::Ref<Engine::EdgeCollider2D> collider, const std::vector<Engine::Vector2>& points,
                         const char* name);
    void AddLaneChange(const sConfig& config, float roadHalfWidth, Engine::Ref<RoadPiece> previousPiece, int laneDelta,
                       bool isLeft);
    Engine::Ref<Engine::GameObject> SetBones(const PathPoints& path, float width);
    void SetMeshDatas();
    void SetWallDatas();
    void SetBounds();
    void SetBounds(const std::vector<Engine::Vector3>& points, Engine::Vector2 shift);
    static void SetBounds(Engine::Vector3& min, Engine::Vector3& max, Engine::Vector3 vertex);
    const MeshFactory::sMeshData* FindMeshData(std::string_view name) const;

    std::vector<Engine::Ref<Engine::GameObject>> m_Meshes;
    std::vector<Engine::Ref<Engine::Collider2D>> m_Colliders;
    std::map<int, float> m_UVDistances;
    Engine::Ref<Engine::EdgeCollider2D> m_DistanceCollider;
    Engine::Ref<RoadPiece> m_NextPiece;
    Engine::Ref<RoadPiece> m_PreviousPiece;
    std::vector<sLane> m_Lanes;
    float m_StartDistance = 0.0f;
    Engine::Ref<RoadObjectPool> m_Pool;
    Engine::Ref<Engine::GameObject> m_RoadSkinnedMesh;
    Engine::Ref<Engine::GameObject> m_LeftLaneChangeMesh;
    Engine::Ref<Engine::GameObject> m_RightLaneChangeMesh;
    PathPoints m_Path;
    std::optional<PathPoints> m_LeftLaneChangePath;
    std::optional<PathPoints> m_RightLaneChangePath;
    float m_RoadWidth = 0.0f;
    float m_LaneWidth = 0.0f;
    std::vector<MeshFactory::sMeshData> m_MeshDatas;
    std::vector<std::vector<Engine::Vector2>> m_WallDatas;
    Engine::Bounds m_Bounds;
    Engine::Vector3 m_Min{0.0f};  // the extent while it is measured
    Engine::Vector3 m_Max{0.0f};
};
