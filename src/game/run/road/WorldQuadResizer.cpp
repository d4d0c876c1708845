/*
 * Tracks where the current run of city lies in world space, and each frame fits the ground quads
 * to the part of it in view. Awake assigns the pictures and subscribes to the events: a spawned
 * segment begins or extends the range, and a world shift moves it. ResizeAndRepositionQuads cuts
 * the camera's view against that range and hides the quads if nothing is left. Otherwise it places
 * and scales them before it computes their UVs, since those are worked out from the renderer's
 * transform.
 */
#include "game/run/road/WorldQuadResizer.h"

#include <algorithm>

#include "core/geometry/MeshFactory.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/loading/AssetBundleHelper.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/road/Segment.h"
#include "game/run/road/SegmentSpawner.h"
#include "game/run/road/WorldShifter.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

namespace {

constexpr std::string_view MATERIAL_PATH = "Materials/Terrain/City/RoadSpriteMap";
// At this scale a grass tile of 200 texels covers 4 units, and the road's 100 texels cover 2 units
// of its length.
constexpr float kUnitsPerTexel = 0.02f;
// Turns texels into UVs of a map of 854 by 680: the road's right edge, at 2 + 850 texels, becomes
// 852 / 854, about 0.998.
const Vector2 SPRITE_MAP_TEXTURE_SIZE_SCALE{1.0f / 854.0f, 1.0f / 680.0f};
// In texels of the sprite map.
const Vector2 GRASS_MIN{2.0f, 106.0f};
const Vector2 GRASS_SIZE{200.0f, 200.0f};
const Vector2 ROAD_MIN{2.0f, 2.0f};
const Vector2 ROAD_SIZE{850.0f, 100.0f};

MeshRenderer& RendererOf(const Transform& quad) {
    return *quad.GetComponentInChildren<MeshRenderer>();
}

// Gives every vertex the same two values, the sprite's lower corner in channel 1 and its upper
// corner in channel 2. They are set once; the UVs that tile the ground are written separately as
// the quads change size. Without a material the renderer keeps the one it has.
void ShowSprite(const Transform& quad, Ref<Material> spriteMap, Vector2 min, Vector2 size) {
    MeshRenderer& renderer = RendererOf(quad);
    const size_t count = renderer.GetMesh().VertexCount();
    renderer.GetMesh().SetUVs(std::vector(count, min * SPRITE_MAP_TEXTURE_SIZE_SCALE), 1);
    renderer.GetMesh().SetUVs(std::vector(count, (min + size) * SPRITE_MAP_TEXTURE_SIZE_SCALE), 2);
    if (spriteMap) renderer.SetSharedMaterial(spriteMap);
}

std::vector<Vector2> WorldUVsOf(const Transform& quad, Vector2 tile) {
    MeshRenderer& renderer = RendererOf(quad);
    std::vector<Vector3> positions;
    for (const Vertex& vertex : renderer.GetMesh().Vertices()) positions.push_back(vertex.position);
    return MeshFactory::GetMeshUVs(positions, tile, *renderer.GetTransform(), kUnitsPerTexel);
}

}  // namespace

ENGINE_CLASS(WorldQuadResizer, Component);

void WorldQuadResizer::Describe(Fields<WorldQuadResizer>& fields) {
    fields.Required("m_LeftGrass", &WorldQuadResizer::m_LeftGrass);
    fields.Required("m_RightGrass", &WorldQuadResizer::m_RightGrass);
    fields.Required("m_Road", &WorldQuadResizer::m_Road);
    fields.Optional("m_Margin", &WorldQuadResizer::m_Margin);
    fields.Optional("m_SegmentSpawner", &WorldQuadResizer::m_SegmentSpawner);
}

void WorldQuadResizer::Awake() {
    if (!CameraManager::IsInstanceNull()) m_Camera = CameraManager::Instance()->MainCamera();
    if (m_SegmentSpawner) m_SegmentSpawner->SegmentSpawned.Add(this, &WorldQuadResizer::OnSegmentSpawned);

    const auto spriteMap =
        AssetBundleHelper::GetAssetFromBundle<Material>(GameConstants::RESOURCES_BUNDLE, MATERIAL_PATH);
    ShowSprite(*m_LeftGrass, spriteMap, GRASS_MIN, GRASS_SIZE);
    ShowSprite(*m_RightGrass, spriteMap, GRASS_MIN, GRASS_SIZE);
    ShowSprite(*m_Road, spriteMap, ROAD_MIN, ROAD_SIZE);
    InGameServiceLocator::Instance()->GetService<WorldShifter>()->OnWorldShifted.Add(this,
                                                                                     &WorldQuadResizer::OnWorldShifted);
}

void WorldQuadResizer::OnSegmentSpawned(int length, Ref<Segment> segment, Ref<GameObject> createdSegment) {
    // Leaves the biome untouched as well, so this segment neither begins nor ends a run of city.
    if (segment->m_Type == eGameModeStateId::STARTING_STATE) return;

    if (segment->m_Biome == eBiomeId::CITY) {
        const float start = createdSegment->GetTransform()->Position().y;
        // The lower end moves only when a run begins. City segments of 100 units at 300 and 400
        // give 300 to 400, then 300 to 500. Another biome leaves the range alone, so the ground
        // stays until the camera has passed it.
        if (m_CurrentBiome != eBiomeId::CITY) m_CityRange.Min = start;
        m_CityRange.Max = start + segment->Length();
    }
    m_CurrentBiome = segment->m_Biome;
}

void WorldQuadResizer::OnWorldShifted(Vector3 shift) {
    m_CityRange.Min += shift.y;
    m_CityRange.Max += shift.y;
}

void WorldQuadResizer::ResizeAndRepositionQuads() {
    if (!m_Camera) return;

    const Vector2 reach = m_Camera->OrthographicSize() * Vector2(m_Camera->Aspect(), 1.0f) + m_Margin;
    const float cameraY = m_Camera->GetTransform()->Position().y;
    // With a reach of 12 and the camera at 100, the view spans 88 to 112; a city from 95 to 300
    // then gives a start of 95 and a height of 17.
    const float start = std::max(cameraY - reach.y, m_CityRange.Min);
    const float height = std::min(cameraY + reach.y, m_CityRange.Max) - start;
    // The initial range, -2000 to -2000, is empty, so the height cannot be above zero and the
    // quads stay hidden until a city segment arrives.
    for (const auto& quad : {m_LeftGrass, m_RightGrass, m_Road}) RendererOf(*quad).SetEnabled(height > 0.0f);
    if (height <= 0.0f) return;

    const Vector3 position = GetTransform()->Position();
    GetTransform()->SetPosition({position.x, start, position.z});
    const float roadWidth = m_Road->LocalScale().x;
    for (const auto& grass : {m_LeftGrass, m_RightGrass}) {
        // Each side takes what half the view has left beyond half the road: a reach of 7 and a
        // road 6 wide leave 4.
        grass->SetLocalScale({reach.x - roadWidth / 2.0f, height, 1.0f});
        RendererOf(*grass).GetMesh().SetUVs(WorldUVsOf(*grass, GRASS_SIZE));
    }

    // The road's picture spans its width once, and repeats only along it.
    m_Road->SetLocalScale({roadWidth, height, 1.0f});
    std::vector<Vector2> uvs = WorldUVsOf(*m_Road, ROAD_SIZE);
    // Relies on the mesh's vertex order: 0 and 3 on one side of the road, 1 and 2 on the other.
    // Only x is replaced; y keeps the world-based tiling.
    uvs.at(0).x = uvs.at(3).x = 0.0f;
    uvs.at(1).x = uvs.at(2).x = 1.0f;
    RendererOf(*m_Road).GetMesh().SetUVs(uvs);
}
