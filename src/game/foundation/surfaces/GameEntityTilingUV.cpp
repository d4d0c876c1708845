/*
 * Lays textured strips side by side along one curve and keeps their textures running on from a
 * given distance. InternalInit places the strips and builds their meshes, while SetUVs records
 * where each texture starts and has AssignUvs apply materials, coordinates, colours and the
 * shadow, at once or when initialization ends. m_Strips is the state they share, and its indices
 * match those of m_UV_Key and m_MaterialKeys. The curve is built on first request and kept until
 * OnRemoved, which also gives the meshes back to the pool.
 */
#include "game/foundation/surfaces/GameEntityTilingUV.h"

#include "core/geometry/MeshFactory.h"
#include "core/geometry/PhysicsHelpers.h"
#include "core/logging/Detavix.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/run/geometry/OptimizedBezierPath.h"
#include "presentation/ramps/ColorizeController.h"
#include "presentation/ramps/ColorizeableCollection.h"

using namespace Engine;

ENGINE_CLASS(GameEntityTilingUV, GameEntity);

namespace {

// How far the ground's outer sides reach past their strips, each with its own edge mirrored: the widest screen sees
// the ground's whole width, and the hardest camera shake moves and tilts the view by up to about two units more.
constexpr float kOuterReach = 3.0f;
constexpr int kCurvePoints = 50;
constexpr float kWorldUVScale = 0.02f;

// Cuts the line between two points at a height: from (0, 1) to (2, 3), height 2 gives (1, 2).
Vector3 PointAtHeight(Vector3 from, Vector3 to, float height) {
    return Vectors::Lerp(from, to, Mathf::InverseLerp(from.y, to.y, height));
}

}  // namespace

// With points at heights 0, 4 and 10, a span of 10, a phase of 6 and a height of 10, the result
// has the heights 0, 4, 4, 8 and 10. The first and last are cuts through an edge; the two at 4 are
// the end of one repeat and the start of the next.
std::vector<Vector3> RepeatOutline(const std::vector<Vector3>& outline, float span, float phase, float height) {
    const auto reachesPhase = [phase](Vector3 point) { return point.y >= phase; };
    size_t index = std::ranges::find_if(outline, reachesPhase) - outline.begin();
    // A span that is zero, negative or not a number is refused, because the loop below ends only
    // if each repeat lies higher than the one before.
    if (!(span > 0.0f) || index == outline.size()) return {};

    const auto pointAt = [&](size_t i) {
        // The index may run past the outline: of three points, index 4 is point 1 raised by one
        // span.
        return outline[i % outline.size()] + Vectors::Up * (static_cast<float>(i / outline.size()) * span - phase);
    };
    std::vector<Vector3> points;
    // At index 0 there is no earlier point to cut from, so the outline starts with its own first
    // point.
    if (index > 0) points.push_back(PointAtHeight(pointAt(index - 1), pointAt(index), 0.0f));
    do {
        points.push_back(pointAt(index));
    } while (pointAt(++index).y < height);

    points.push_back(PointAtHeight(pointAt(index - 1), pointAt(index), height));
    // Ends on the x of the outline's last point, so a cut made partway still closes on that side.
    if (points.back().x != outline.back().x) points.push_back(Vectors::WithY(outline.back(), height));
    return points;
}

void GameEntityTilingUV::Describe(Fields<GameEntityTilingUV>& fields) {
    fields.Required("m_ControlPoints", &GameEntityTilingUV::m_ControlPoints);
    fields.Optional("m_TilingDistance", &GameEntityTilingUV::m_TilingDistance);
    fields.Optional("m_MeshColor", &GameEntityTilingUV::m_MeshColor);
    fields.Required("m_MaterialKeys", &GameEntityTilingUV::m_MaterialKeys);
    fields.Required("m_UV_Key", &GameEntityTilingUV::m_UV_Key);
}

float GameEntityTilingUV::LengthFactor() const {
    return Data->Get<float>(LENGTH_KEY).value_or(1.0f);
}

// The returned reference holds until OnRemoved drops the path. A surface counts as straight when
// all its control points share one x, and only then does the record's length apply.
const PathPoints& GameEntityTilingUV::GetPathPoints() {
    if (m_Path) return *m_Path;
    std::vector<Vector2> points = m_ControlPoints;
    const Vector2 first = points.at(0);
    if (std::ranges::any_of(points, [first](Vector2 point) { return point.x != first.x; })) {
        return m_Path.emplace(OptimizedBezierPath::GetPath(points, kCurvePoints));
    }

    // Runs only when the path is built, so the children are scaled once for each build.
    for (const Ref<GameEntity>& child : m_ChildEntities) {
        child->GetTransform()->SetLocalScale(Vectors::WithY(child->GetTransform()->LocalScale(), LengthFactor()));
    }
    const Vector2 stretch(0.0f, LengthFactor() * (points.back().y - first.y));
    // Only the first and last heights count here. From 0 to 20 with a factor of 1.5, the points
    // lie at 0, 7.5, 22.5 and 30. A straight line needs no finer sampling than two.
    points = {first, first + stretch * 0.25f, first + stretch * 0.75f, first + stretch};
    return m_Path.emplace(OptimizedBezierPath::GetPath(points, 2));
}

std::string GameEntityTilingUV::GetUVKey(int index) const {
    return EnumName(index >= 0 && index < UVKeyCount() ? m_UV_Key[index] : eTilingType::EMPTY);
}

void GameEntityTilingUV::InternalInit() {
    const auto table = Resources::Load<TilingMaterialData>(LoadingManager::FormatPath(TILING_DATA_ASSET_PATH));
    const float side = Data->Get<bool>(ORDER_FLIPPED_KEY).value_or(false) ? -1.0f : 1.0f;
    // Resized and not cleared, because SetUVs may already have stored start distances before
    // initialization.
    m_Strips.resize(m_UV_Key.size());

    float edge = 0.0f;  // where the next strip begins, counted in the direction of laying
    for (size_t i = 0; i < m_UV_Key.size(); ++i) {
        // The first strip lies in the middle and the others follow on the side of laying.
        const float behind = i == 0 ? kOuterReach : 0.0f;
        const float ahead = i + 1 == m_UV_Key.size() ? kOuterReach : 0.0f;
        m_Strips[i].leftReach = side > 0.0f ? behind : ahead;
        m_Strips[i].rightReach = side > 0.0f ? ahead : behind;
        const TilingData* data = m_Strips[i].data = table->GetTilingData(m_UV_Key[i]);
        if (!data) {
            Detavix::LogErrorFormat(DETAVIX_GAME_ENTITY_TAG, "Key {0} not found in tiling Material Data. From {1}",
                                    EnumName(m_UV_Key[i]), Name());
            // The edge stays where it was, so the next strip closes the gap.
            continue;
        }
        // Near and far follow the direction of laying, so a flipped order swaps the left and right
        // overlaps.
        const float nearOverlap = side > 0.0f ? data->m_LeftOffset : data->m_RightOffset;
        const float farOverlap = side > 0.0f ? data->m_RightOffset : data->m_LeftOffset;
        // With widths 10 and 4 and no self offsets, the first strip is centred on 0 and its edge
        // is at 5. A near overlap of 0.5 puts the second at 5 + 2 - 0.5 = 6.5, or at -6.5 when the
        // order is flipped.
        const float middle = (i > 0 ? edge + data->m_Width / 2.0f - nearOverlap : 0.0f) + data->m_SelfOffset;
        edge = middle + data->m_Width / 2.0f - farOverlap + data->m_SelfOffset;
        // A lone strip ignores the running position and takes the offset the table gives for that
        // case.
        CalculateMesh(m_Strips[i], m_UV_Key.size() == 1 ? data->m_SingularOffset : middle * side);

        if (m_UV_Key[i] == eTilingType::EMPTY) {
            Detavix::LogErrorFormat(DETAVIX_GAME_ENTITY_TAG, "Entity: {0} has a UV_KEY set to Empty.", Name());
        }
    }
}

void GameEntityTilingUV::CalculateMesh(Strip& strip, float offset) {
    const TilingData& data = *strip.data;
    const PathPoints& path = GetPathPoints();
    strip.renderer = TakeMesh();
    strip.renderer->GetTransform()->SetLocalPosition(
        {PhysicsHelpers::Right(path.GetLocalDirectionOnPath(0.0f)) * offset, data.m_ZDepth});

    Mesh& mesh = strip.renderer->GetMesh();
    const float halfWidth = data.m_Width / 2.0f;
    // The columns run from left to right, and MapTexture must list its texture positions in the
    // same number and order. A width of 10 with a left reach of 3 gives -8, -5 and 5.
    std::vector<float> columns = {-halfWidth, halfWidth};
    if (strip.leftReach > 0.0f) columns.insert(columns.begin(), -halfWidth - strip.leftReach);
    if (strip.rightReach > 0.0f) columns.push_back(halfWidth + strip.rightReach);
    MeshFactory::ApplyMesh(mesh, path.GetLocalOffsetPath(offset), columns, true);
    // A ramp colour whose four components are all zero counts as unset, and the entity's own
    // colour is used.
    mesh.SetColor(data.m_RampColor.ToVector() == Vector4(0.0f) ? m_MeshColor : data.m_RampColor);
}

void GameEntityTilingUV::SetUVs(float startY, int index) {
    if (index < 0 || index >= UVKeyCount()) return;
    m_Strips.resize(m_UV_Key.size());
    m_Strips[index].startUV = startY;

    const Action<> assign(this, &GameEntityTilingUV::AssignUvs);
    // Removed before it may be added again, so setting several strips before initialization still
    // leads to one assignment. Once initialized, each call maps all the strips anew.
    m_OnInitialized.Remove(assign);
    IsInitialized() ? AssignUvs() : m_OnInitialized.Add(assign);
}

float GameEntityTilingUV::GetEndUVs(int index) const {
    // An index past the last strip throws here, while SetUVs ignores one.
    if (m_UVsSet) return m_Strips.at(index).endUV;
    Detavix::LogError(DETAVIX_GAME_ENTITY_TAG,
                      "UVs are not set! Please make sure to set the UVs before getting the end result.");
    return 0.0f;
}

void GameEntityTilingUV::AssignUvs() {
    for (size_t i = 0; i < m_Strips.size(); ++i) {
        Strip& strip = m_Strips[i];
        // Strips whose type the table lacks have no mesh and no data, and MapTexture relies on
        // both.
        if (!strip.renderer) continue;
        const Ref<Material> material = GetResource(m_MaterialKeys.at(i)).As<Material>();
        if (!material) {
            Detavix::LogErrorFormat(DETAVIX_GAME_ENTITY_TAG,
                                    "Cannot find material {0} in loaded resources of entity {1}", m_MaterialKeys[i],
                                    ID());
            break;
        }
        strip.renderer->SetSharedMaterial(material);
        MapTexture(strip);
        Colorize(strip.renderer);
    }
    m_UVsSet = true;
    // The shadow's pattern depends on the first strip's start distance, so it is made anew each
    // time, and the old one goes back to the pool first.
    ReleaseMesh(m_Shadow);
    m_Shadow = GenerateShadow(m_EdgeVertices);
}

void GameEntityTilingUV::MapTexture(Strip& strip) {
    const TilingData& data = *strip.data;
    Mesh& mesh = strip.renderer->GetMesh();
    // World tiling needs both factors above zero; the strip's start distance then plays no part in
    // its coordinates.
    if (data.m_WorldUVTiling.x > 0.0f && data.m_WorldUVTiling.y > 0.0f) {
        std::vector<Vector3> vertices;
        for (const Vertex& vertex : mesh.Vertices()) vertices.push_back(vertex.position);
        mesh.SetUVs(MeshFactory::GetMeshUVs(vertices, data.m_WorldUVTiling, *GetTransform(), kWorldUVScale));
    } else {
        // Past a side the texture turns back on itself.
        const auto mirrored = [&](float reach) { return std::min(reach / data.m_Width, 1.0f); };
        // For a width of 10 and a reach of 3 on both sides, the positions are 0.3, 0, 1 and 0.7.
        // On a strip narrower than its reach the mirrored part is capped at one full width.
        std::vector<float> across = {0.0f, 1.0f};
        if (strip.leftReach > 0.0f) across.insert(across.begin(), mirrored(strip.leftReach));
        if (strip.rightReach > 0.0f) across.push_back(1.0f - mirrored(strip.rightReach));
        // Whole repeats are dropped: far into a run they would cost the texture its precision.
        mesh.SetUVs(
            MeshFactory::GetMeshUVs(GetPathPoints(), {.tilingDistance = m_TilingDistance,
                                                      .startDistance = std::fmod(strip.startUV, m_TilingDistance),
                                                      .flip = Data->Get<bool>(FLIP_KEY).value_or(false),
                                                      .swapAxis = data.m_UseSpriteMap && data.m_SwapAxis,
                                                      .across = std::move(across)}));
    }
    // Keeps the full distance, unlike the texture's start: a start of 1003 on a path of 50 ends at
    // 1053, though with a tiling distance of 4 the texture begins at 3.
    strip.endUV = strip.startUV + PathLength();

    if (!data.m_UseSpriteMap) return;
    for (Vertex& vertex : mesh.EditVertices()) {
        vertex.uv2 = data.m_UVMin;
        vertex.uv3 = data.m_UVMax;
    }
}

// The controller counts its materials, so the old list is given back before the new one is handed over.
void GameEntityTilingUV::Colorize(Ref<MeshRenderer> renderer) {
    if (!m_Colorizeables) return;
    if (Colorizer && IsInitialized()) Colorizer->RemoveColorizeMaterials(m_Colorizeables->Materials());
    // Taken out before it is added, since AssignUvs can run again for the same renderer.
    m_Colorizeables->RemoveSharedRenderer(renderer);
    m_Colorizeables->AddSharedRenderer(renderer);
    m_Colorizeables->UpdateMaterials();
    if (Colorizer) Colorizer->AddColorizeMaterials(m_Colorizeables->Materials());
}

Ref<GameObject> GameEntityTilingUV::GenerateShadow(const std::vector<Vector3>& edgeVertices) {
    if (m_Strips.empty()) return nullptr;
    const Strip& first = m_Strips.front();
    const float span = m_ControlPoints.back().y - m_ControlPoints.front().y;
    // The span is the unstretched height. With a span of 20, a start of 50 and a length factor of
    // 1.5, the outline begins 10 into its pattern and fills a height of 30.
    const auto outline = RepeatOutline(edgeVertices, span, std::fmod(first.startUV, span), span * LengthFactor());
    if (outline.empty()) return nullptr;

    const Ref<GameObject> shadow = GameEntity::GenerateShadow(outline);
    shadow->GetTransform()->SetLocalPosition(
        {0.0f, 0.0f, (first.data ? first.data->m_ZDepth : 0.0f) + 2.0f * SHADOW_DEPTH});
    return shadow;
}

void GameEntityTilingUV::ReleaseMesh(Ref<GameObject> holder) {
    // Does nothing for a null holder or when there is no pool, so callers need not check.
    if (holder && GetRoadObjectPool()) GetRoadObjectPool()->ReleaseRegularMesh(holder);
}

void GameEntityTilingUV::OnRemoved() {
    GameEntity::OnRemoved();
    // Emptying the list also drops the start distances, so none carries over if the entity is used
    // again.
    for (const Strip& strip : std::exchange(m_Strips, {})) {
        if (!strip.renderer) continue;
        // The collection lets go of the renderer before its mesh returns to the pool; the
        // materials are updated once, after the loop.
        if (m_Colorizeables) m_Colorizeables->RemoveSharedRenderer(strip.renderer);
        ReleaseMesh(strip.renderer->GetGameObject());
    }
    if (m_Colorizeables) m_Colorizeables->UpdateMaterials();
    ReleaseMesh(std::exchange(m_Shadow, nullptr));
    m_Path.reset();
    m_UVsSet = false;
}
