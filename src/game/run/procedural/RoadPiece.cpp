/*
 * Builds one piece of road along a path: lanes, painted lines, edges, walls, surface and bounds.
 * Initialize works all of this out as plain data and takes only the distance collider from the
 * pool. SetMeshesAndColliders later turns the data into pooled objects, and the release methods
 * give them back but keep the data. Pieces form a chain in which each takes over the previous
 * one's distance and texture offsets, so they have to be initialized in road order.
 */
#include "game/run/procedural/RoadPiece.h"

#include <limits>

#include "core/geometry/PhysicsHelpers.h"
#include "engine/physics/colliders/EdgeCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/run/geometry/OptimizedBezierPath.h"

using namespace Engine;

ENGINE_CLASS(RoadPiece, Component);

namespace {

// The number of points asked for on the lane-change bends and their short dividers.
constexpr int kNumPathPoints = 30;
// Dividers are numbered outwards from this key, down on the left and up on the right. The edge
// keys must lie outside that range, or an edge would carry on a divider's texture.
constexpr int kCenterKey = static_cast<int>(RoadPiece::eUVDistanceTrackingType::CENTER_LANE);
// The surface's asphalt repeats every this many units along the road.
constexpr float kSurfaceTilingLength = 4.0f;

}  // namespace

void RoadPiece::Initialize(const sConfig& config, Ref<RoadPiece> previousPiece) {
    const float W = config.LaneWidth;
    const sLaneDirections& S = config.LaneDirections;
    const sLaneDirections& E = config.EndLaneDirections;
    const int n = S.TotalLanes();
    // Half the width at the piece's start. Offsets below are measured from the path's middle,
    // negative to the left.
    const float h = static_cast<float>(n) * W / 2.0f;

    m_Path = config.Path;
    m_Path.SetParent(GetTransform());
    m_RoadWidth = static_cast<float>(n) * W;
    m_Pool = config.RoadObjectPool;
    m_LaneWidth = W;

    // Taken first, so that it is the first entry of m_Colliders; SetMeshesAndColliders relies on
    // that when it counts walls.
    m_DistanceCollider = m_Pool->GetEdgeCollider2D();
    AddEdgeCollider(m_DistanceCollider, m_Path.LocalPoints(), "DistanceCollider");
    m_DistanceCollider->GetGameObject()->SetLayer(Layers::Find("Distance"));

    // End directions without lanes mean that the piece keeps its lanes, not that it loses them
    // all.
    const bool changes = E.TotalLanes() >= 1;
    const int downDelta = changes ? E.NumDownLanes - S.NumDownLanes : 0;
    const int upDelta = changes ? E.NumUpLanes - S.NumUpLanes : 0;

    // A side that loses lanes drops its outermost one here; its lane change brings it in.
    const int first = downDelta < 0 ? 1 : 0;
    const int last = n - 1 - (upDelta < 0 ? 1 : 0);
    for (int i = first; i <= last; ++i) {
        // Four lanes of width 3 have their middles at -4.5, -1.5, 1.5 and 4.5.
        const float centre = W * (-(static_cast<float>(n) - 1.0f) / 2.0f + static_cast<float>(i));
        m_Lanes.push_back({i >= S.NumDownLanes, m_Path.GetOffsetPath(centre)});
        if (i == last) continue;
        // Counting from the line between the directions keeps a key on the same line when the lane
        // count changes. With 2 down lanes, the dividers after lanes 0, 1 and 2 get offsets -1, 0
        // and 1.
        const int key = kCenterKey + (i + 1 - S.NumDownLanes);
        // Without a solid material the centre line is drawn dotted like the others.
        const bool isCentre = i == S.NumDownLanes - 1 && config.SolidLineMaterial;
        const Ref<Material> material = isCentre ? config.SolidLineMaterial : config.DottedLineMaterial;
        if (!material) continue;
        AddMeshData(isCentre ? "CenterLine" : "LaneDivider", centre + W / 2.0f, material,
                    isCentre ? config.SolidLineTextureSize : config.DottedLineTextureSize, key, previousPiece, m_Path,
                    false);
    }

    if (changes) {
        if (downDelta != 0) AddLaneChange(config, h, previousPiece, downDelta, true);
        if (upDelta != 0) AddLaneChange(config, h, previousPiece, upDelta, false);
    }

    // Runs after the lane changes, because an edge follows the bend wherever its side has one.
    if (config.EdgeMaterial) {
        const float t = config.EdgeTextureSize.x;
        if (m_LeftLaneChangePath) {
            AddMeshData(LEFT_EDGE_NAME, -(W / 2.0f + t / 2.0f), config.EdgeMaterial, config.EdgeTextureSize,
                        static_cast<int>(eUVDistanceTrackingType::LEFT_EDGE), previousPiece, *m_LeftLaneChangePath,
                        true);
        } else {
            // The strip's middle lies half its width outside the road, so its inner side meets the
            // lane: with h = 6 and t = 0.4 it covers 6.0 to 6.4. The texture is flipped on the
            // left only.
            AddMeshData(LEFT_EDGE_NAME, -(h + t / 2.0f), config.EdgeMaterial, config.EdgeTextureSize,
                        static_cast<int>(eUVDistanceTrackingType::LEFT_EDGE), previousPiece, m_Path, true);
        }
        if (m_RightLaneChangePath) {
            AddMeshData(RIGHT_EDGE_NAME, W / 2.0f + t / 2.0f, config.EdgeMaterial, config.EdgeTextureSize,
                        static_cast<int>(eUVDistanceTrackingType::RIGHT_EDGE), previousPiece, *m_RightLaneChangePath,
                        false);
        } else {
            AddMeshData(RIGHT_EDGE_NAME, h + t / 2.0f, config.EdgeMaterial, config.EdgeTextureSize,
                        static_cast<int>(eUVDistanceTrackingType::RIGHT_EDGE), previousPiece, m_Path, false);
        }
    }

    // A negative distance means no walls, while 0 puts them right on the outer lane's border.
    if (config.WallDistance >= 0.0f) {
        const float wall = config.WallDistance;
        m_WallDatas.push_back(m_LeftLaneChangePath
                                  ? m_LeftLaneChangePath->GetLocalOffsetPath(-(W / 2.0f + wall)).LocalPoints()
                                  : m_Path.GetLocalOffsetPath(-(h + wall)).LocalPoints());
        m_WallDatas.push_back(m_RightLaneChangePath
                                  ? m_RightLaneChangePath->GetLocalOffsetPath(W / 2.0f + wall).LocalPoints()
                                  : m_Path.GetLocalOffsetPath(h + wall).LocalPoints());
    }

    // The surface covers the lanes that remain; a lane that merges has its own.
    float centreShift = 0.0f;
    // Four lanes of width 3 span -6 to 6. After a loss on the left the surface is 9 wide and
    // shifted by 1.5, so it spans -3 to 6. Losses on both sides cancel the shift but still narrow
    // the road by two lanes.
    if (downDelta < 0) {
        m_RoadWidth -= W;
        centreShift += W / 2.0f;
    }
    if (upDelta < 0) {
        m_RoadWidth -= W;
        centreShift -= W / 2.0f;
    }
    // Only now may the path move: the lanes, edges and walls above were measured from the original
    // middle.
    if (centreShift != 0.0f) m_Path = m_Path.GetLocalOffsetPath(centreShift);

    // The bounds are in world space, so the piece's transform has to be in place before Initialize
    // is called.
    SetBounds();

    if (previousPiece) {
        // A previous piece that starts at 40 and is 25 long puts this one at 65. The first piece
        // keeps the start distance it has.
        m_StartDistance = previousPiece->m_StartDistance + previousPiece->m_Path.Length();
        previousPiece->m_NextPiece = this;
        m_PreviousPiece = previousPiece;
    }
}

void RoadPiece::AddLaneChange(const sConfig& config, float roadHalfWidth, Ref<RoadPiece> previousPiece, int laneDelta,
                              bool isLeft) {
    const float W = config.LaneWidth;
    const float L = config.LaneChangeLength;
    const float s = isLeft ? -1.0f : 1.0f;
    // Only the sign of laneDelta is used, so a side gains or loses one lane per piece.
    const float sigma = laneDelta > 0 ? 1.0f : -1.0f;

    // An S-bend of one lane over the change's length, from the outermost lane's middle: out for a gain, in for a loss.
    const float across = s * W * sigma;
    // For a right-hand gain on two lanes of width 3, the middle moves from x = 1.5 to 4.5. The
    // bend starts at the local origin and runs up y without looking at m_Path, so it fits only a
    // piece whose path does the same.
    PathPoints bend =
        OptimizedBezierPath::GetPath({{0.0f, 0.0f}, {0.0f, L / 2}, {across, L / 2}, {across, L}}, kNumPathPoints)
            .GetLocalOffsetPath(s * (roadHalfWidth - W / 2.0f));
    bend.SetParent(GetTransform());
    // Inserting at the front or the back keeps m_Lanes ordered from left to right.
    if (isLeft) {
        m_LeftLaneChangePath = bend;
        m_Lanes.insert(m_Lanes.begin(), {false, bend});
    } else {
        m_RightLaneChangePath = bend;
        m_Lanes.push_back({true, bend});
    }

    if (!config.DottedLineMaterial) return;
    const bool isGain = laneDelta > 0;
    // The divider covers only the half of the change where the two lanes lie more apart. With L =
    // 12 it runs from 6 to 12 for a gain and from 0 to 6 for a loss.
    const float e = isGain ? L / 2.0f : 0.0f;
    PathPoints straight = OptimizedBezierPath::GetPath(
        {{0.0f, e}, {0.0f, e + L / 6}, {0.0f, e + L / 3}, {0.0f, e + L / 2}}, kNumPathPoints);
    straight.SetParent(GetTransform());
    const int startLanes = isLeft ? config.LaneDirections.NumDownLanes : config.LaneDirections.NumUpLanes;
    const int endLanes = isLeft ? config.EndLaneDirections.NumDownLanes : config.EndLaneDirections.NumUpLanes;
    // The larger count includes the changing lane, so the key is that of its inner line. Going
    // from 1 to 2 up lanes gives the centre key plus 1, the same key the next piece uses for that
    // divider.
    const int g = std::max(startLanes, endLanes);
    // A gained lane is divided off along the old border of the road, a lost one along the inner
    // side of the outermost lane.
    AddMeshData("LaneDivider", isGain ? s * roadHalfWidth : s * (roadHalfWidth - W), config.DottedLineMaterial,
                config.DottedLineTextureSize, kCenterKey + static_cast<int>(s) * (g - 1), previousPiece, straight,
                false);
}

void RoadPiece::AddMeshData(const char* name, float offset, Ref<Material> material, Vector2 textureSize, int uvKey,
                            Ref<RoadPiece> previousPiece, const PathPoints& path, bool flipU) {
    MeshFactory::sMeshData strip;
    // The x of textureSize is the strip's width, and its y is the length of one texture repeat.
    strip.Vertices = MeshFactory::GetMeshVertices(path, offset - textureSize.x / 2.0f, offset + textureSize.x / 2.0f,
                                                  false, MeshFactory::DEFAULT_NUM_VERTICES_WIDE);
    strip.Triangles =
        MeshFactory::GetTriangles(static_cast<int>(path.LocalPoints().size()), MeshFactory::DEFAULT_NUM_VERTICES_WIDE);

    // The texture runs on from where the previous piece's same line ended.
    const PathPoints line = path.GetOffsetPath(offset);
    float start = 0.0f;
    if (previousPiece) {
        // A line the previous piece did not have starts its texture at 0.
        const auto previous = previousPiece->m_UVDistances.find(uvKey);
        if (previous != previousPiece->m_UVDistances.end()) start = previous->second;
    }
    // Stored for the next piece: a start of 37 and a length of 25 leave 62 under this key.
    m_UVDistances[uvKey] = start + line.Length();
    strip.UVs = MeshFactory::GetMeshUVs(line, {.tilingDistance = textureSize.y,
                                               .startDistance = start,
                                               .flip = flipU,
                                               .stretch = false,
                                               .mirror = false,
                                               .numVerticesWide = MeshFactory::DEFAULT_NUM_VERTICES_WIDE,
                                               .swapAxis = false});
    strip.Material = material;
    strip.Name = name;
    m_MeshDatas.push_back(std::move(strip));
}

void RoadPiece::AddEdgeCollider(Ref<EdgeCollider2D> collider, const std::vector<Vector2>& points, const char* name) {
    const Ref<GameObject> object = collider->GetGameObject();
    object->GetTransform()->SetParent(GetTransform(), Keep::Local);
    object->GetTransform()->SetLocalPosition(Vector3(0.0f));
    // The points are set before the object goes active, so a reused collider does not come to life
    // with its former shape.
    collider->SetPoints(points);
    object->SetName(name);
    object->SetActive(true);
    collider->SetEnabled(true);
    m_Colliders.push_back(collider);
}

// Returns the first strip of that name, which is clear for the edges but not for dividers, since
// they share one. The pointer lasts only until m_MeshDatas grows.
const MeshFactory::sMeshData* RoadPiece::FindMeshData(std::string_view name) const {
    const auto found = std::ranges::find(m_MeshDatas, name, &MeshFactory::sMeshData::Name);
    return found == m_MeshDatas.end() ? nullptr : &*found;
}

void RoadPiece::SetBounds(Vector3& min, Vector3& max, Vector3 vertex) {
    min = glm::min(min, vertex);
    max = glm::max(max, vertex);
}

/// Each point moved by `shift` (x to the right of the way, y along it is unused) times its right-hand normal.
void RoadPiece::SetBounds(const std::vector<Vector3>& points, Vector2 shift) {
    const std::vector<Vector3> directions = m_Path.WorldDirections();
    for (size_t i = 0; i < points.size(); ++i) {
        // The directions come from m_Path, so the points must be that path's too. A point without
        // a direction is taken to head straight up.
        const Vector2 direction = i < directions.size() ? Vector2(directions[i]) : Vector2(0.0f, 1.0f);
        const Vector2 right = PhysicsHelpers::Right(direction);
        // Both components are distances along the right-hand normal, so {-9, 9} adds a point on
        // each side.
        for (const float side : {shift.x, shift.y}) {
            SetBounds(m_Min, m_Max, points[i] + Vector3(right * side, 0.0f));
        }
    }
}

void RoadPiece::SetBounds() {
    // The box starts inside out, so the first point sets both corners.
    constexpr float kLargest = std::numeric_limits<float>::max();
    m_Min = Vector3(kLargest, kLargest, 0.0f);
    m_Max = Vector3(-kLargest, -kLargest, 0.0f);
    const Transform& space = *GetTransform();
    const auto addVertices = [&](const MeshFactory::sMeshData& strip, size_t firstIndex) {
        // Strips are read as pairs of vertices across the road, left one first. Starting at 0 or 1
        // therefore picks the outer side of the left or the right edge.
        for (size_t i = firstIndex; i < strip.Vertices.size(); i += 2) {
            SetBounds(m_Min, m_Max, space.TransformPoint(strip.Vertices[i]));
        }
    };
    // Of a lane change, its own path is measured by its own directions.
    const auto addShifted = [&](const PathPoints& path, float shift) {
        const std::vector<Vector3> points = path.WorldPoints();
        const std::vector<Vector3> directions = path.WorldDirections();
        for (size_t i = 0; i < points.size(); ++i) {
            SetBounds(m_Min, m_Max, points[i] + Vector3(PhysicsHelpers::Right(Vector2(directions[i])) * shift, 0.0f));
        }
    };

    bool isWholeDone = false;
    if (const auto* left = FindMeshData(LEFT_EDGE_NAME)) {
        addVertices(*left, 0);
    } else if (m_LeftLaneChangePath) {
        addShifted(*m_LeftLaneChangePath, -m_LaneWidth);
    } else {
        // Measures both sides at once, a full road width from the middle; isWholeDone keeps the
        // right side from repeating it.
        SetBounds(m_Path.WorldPoints(), {-m_RoadWidth, m_RoadWidth});
        isWholeDone = true;
    }
    if (const auto* right = FindMeshData(RIGHT_EDGE_NAME)) {
        addVertices(*right, 1);
    } else if (m_RightLaneChangePath) {
        addShifted(*m_RightLaneChangePath, m_LaneWidth);
    } else if (!isWholeDone) {
        SetBounds(m_Path.WorldPoints(), {-m_RoadWidth, m_RoadWidth});
    }
    m_Min.z = m_Max.z = 0.0f;
    m_Bounds = Bounds::MinMax(m_Min, m_Max);
}

// Can be called again at any time: it builds only what is absent, so after ReleaseRoadTexture just
// the surfaces are made anew.
void RoadPiece::SetMeshesAndColliders() {
    const bool isSurfaceBuilt = m_RoadSkinnedMesh && (!m_LeftLaneChangePath || m_LeftLaneChangeMesh) &&
                                (!m_RightLaneChangePath || m_RightLaneChangeMesh);
    const bool areStripsBuilt = !m_Meshes.empty() || m_MeshDatas.empty();
    const bool areWallsBuilt = m_Colliders.size() > 1 || m_WallDatas.empty();  // the distance collider is first
    if (isSurfaceBuilt && areStripsBuilt && areWallsBuilt) return;

    if (!m_RoadSkinnedMesh) m_RoadSkinnedMesh = SetBones(m_Path, m_RoadWidth);
    if (!m_LeftLaneChangeMesh && m_LeftLaneChangePath) {
        m_LeftLaneChangeMesh = SetBones(*m_LeftLaneChangePath, m_LaneWidth);
    }
    if (!m_RightLaneChangeMesh && m_RightLaneChangePath) {
        m_RightLaneChangeMesh = SetBones(*m_RightLaneChangePath, m_LaneWidth);
    }
    if (m_Meshes.empty()) SetMeshDatas();
    if (m_Colliders.size() <= 1) SetWallDatas();
}

// The engine bends no skinned meshes, so the surface is made as a mesh along the path: the same strip that one
// bone per point of unit width would give. A mesh measures its own bounds.
Ref<GameObject> RoadPiece::SetBones(const PathPoints& path, float width) {
    const Ref<GameObject> surface = m_Pool->GetSkinnedMesh();
    // When the pool has no surface to give, the member stays null and the next call tries again.
    if (!surface) return nullptr;
    surface->GetTransform()->SetParent(GetTransform(), Keep::Local);
    surface->GetTransform()->SetLocalPosition(Vector3(0.0f));
    MeshFactory::sMeshData strip;
    strip.Vertices =
        MeshFactory::GetMeshVertices(path, -width / 2.0f, width / 2.0f, false, MeshFactory::DEFAULT_NUM_VERTICES_WIDE);
    strip.Triangles =
        MeshFactory::GetTriangles(static_cast<int>(path.LocalPoints().size()), MeshFactory::DEFAULT_NUM_VERTICES_WIDE);
    // Starting from the distance along the whole road keeps the asphalt unbroken between pieces: a
    // start of 65 lies 1 unit into a repeat of 4.
    strip.UVs =
        MeshFactory::GetMeshUVs(path, {.tilingDistance = kSurfaceTilingLength, .startDistance = m_StartDistance});
    if (const Ref<MeshRenderer> renderer = surface->GetComponent<MeshRenderer>()) {
        MeshFactory::ApplyMesh(renderer->GetMesh(), strip);
    }
    return surface;
}

void RoadPiece::SetMeshDatas() {
    for (const MeshFactory::sMeshData& strip : m_MeshDatas) {
        const Ref<GameObject> object = m_Pool->GetRegularMesh();
        // A strip for which the pool has no object is left out, and the others are still built.
        if (!object) continue;
        object->SetName(strip.Name);
        m_Meshes.push_back(object);
        object->GetTransform()->SetParent(GetTransform(), Keep::Local);
        object->GetTransform()->SetLocalPosition(MESH_LOCAL_POSITION);
        if (const Ref<MeshRenderer> renderer = object->GetComponent<MeshRenderer>()) {
            MeshFactory::ApplyMesh(renderer->GetMesh(), strip);
            renderer->SetSharedMaterial(strip.Material);
        }
    }
}

void RoadPiece::SetWallDatas() {
    for (const std::vector<Vector2>& wall : m_WallDatas) AddEdgeCollider(m_Pool->GetEdgeCollider2D(), wall, "Wall");
}

// Gives back only the surfaces, while lines and colliders stay. The references are cleared so that
// nothing is released twice and the surfaces can be built again.
void RoadPiece::ReleaseRoadTexture() {
    for (Ref<GameObject>* surface : {&m_RoadSkinnedMesh, &m_LeftLaneChangeMesh, &m_RightLaneChangeMesh}) {
        if (*surface) m_Pool->ReleaseSkinnedMesh(*surface);
        *surface = nullptr;
    }
}

// The distance collider goes back with the walls, and it is Initialize that takes one out, not
// SetMeshesAndColliders. The strip and wall data stay in the piece.
void RoadPiece::ReleasePooledObjects() {
    for (const Ref<GameObject>& mesh : m_Meshes) m_Pool->ReleaseRegularMesh(mesh);
    m_Meshes.clear();
    for (const Ref<Collider2D>& collider : m_Colliders) m_Pool->ReleaseCollider2D(collider);
    m_Colliders.clear();
    ReleaseRoadTexture();
}
