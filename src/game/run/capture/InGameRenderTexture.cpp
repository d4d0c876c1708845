/*
 * Lays the icons of the current event, missions and boss, along with the logo, in front of a
 * capture camera and renders them once into that camera's target texture. The first query for a
 * texture, UV or icon size runs TakeCapture, which fills m_UVs while placing the icons, renders,
 * and then releases what the icons were built from. Later queries only read m_UVs, so a mission or
 * boss that changes afterwards does not reach the sheet.
 */
#include "game/run/capture/InGameRenderTexture.h"

#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "game/enemies/ladder/BossData.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/missions/model/BaseMission.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;
using namespace TavixStudios::Velkar;

ENGINE_CLASS(InGameRenderTexture, Component);

namespace {

Ref<Transform> BuildIcon(const std::vector<std::string>& layers, Ref<Transform> parent,
                         Ref<TavixSpriteAtlasData> atlas) {
    const Ref<Transform> icon = GameObject::Create("Icon", parent)->GetTransform();
    MissionsUtilities::BuildIcon(layers, icon, atlas);
    return icon;
}

}  // namespace

void InGameRenderTexture::Describe(Fields<InGameRenderTexture>& fields) {
    fields.Required("m_CaptureCamera", &InGameRenderTexture::m_CaptureCamera);
    fields.Required("m_EventAtlas", &InGameRenderTexture::m_EventAtlas);
    fields.Required("m_MissionAtlas", &InGameRenderTexture::m_MissionAtlas);
    // These two sprites may be left unset, so the code that places and unloads them tests them
    // first.
    fields.Optional("m_DroskLogo", &InGameRenderTexture::m_DroskLogo);
    fields.Optional("m_BossPortrait", &InGameRenderTexture::m_BossPortrait);
}

Vector2 InGameRenderTexture::SheetSize() const {
    const Ref<RenderTexture> sheet = m_CaptureCamera->TargetTexture();
    return Vector2Int(sheet->Width(), sheet->Height());
}

Ref<RenderTexture> InGameRenderTexture::Texture() {
    TakeCapture();
    return m_CaptureCamera->TargetTexture();
}

Vector2 InGameRenderTexture::TextureSize() const {
    return SheetSize();
}

Vector4 InGameRenderTexture::UVOf(eIconType iconType) {
    TakeCapture();
    // An icon that was never placed has no entry, and operator[] adds a zero one for it, so this
    // cannot be const.
    return m_UVs[iconType];
}

void InGameRenderTexture::GetIconUV(eIconType iconType, Vector2& uvMin, Vector2& uvMax) {
    const Vector4 uv = UVOf(iconType);
    uvMin = {uv.x, uv.y};
    uvMax = {uv.z, uv.w};
}

std::array<Vector2, 4> InGameRenderTexture::GetIconUV(eIconType iconType) {
    const Vector4 uv = UVOf(iconType);
    // The order is bottom left, top right, bottom right, top left. The boss's swap gives the
    // quad's bottom edge the left side of the portrait's area, read from top to bottom, which is a
    // quarter turn.
    std::array<Vector2, 4> corners{{{uv.x, uv.y}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.w}}};
    if (iconType == eIconType::BOSS) std::swap(corners[2], corners[3]);
    return corners;
}

Vector3 InGameRenderTexture::GetIconSize(eIconType iconType) {
    const Vector4 uv = UVOf(iconType);
    // The boss's v runs from top to bottom, so its difference is negative before abs. An area of
    // 0.25 by 0.25 on a 256 by 128 sheet is 64 by 32 pixels, and comes back as 32 by 64 for the
    // boss because of the quarter turn.
    const Vector2 size = glm::abs(Vector2(uv.z - uv.x, uv.w - uv.y)) * SheetSize();
    return iconType == eIconType::BOSS ? Vector3(size.y, size.x, 1.0f) : Vector3(size, 1.0f);
}

void InGameRenderTexture::TakeCapture() {
    if (std::exchange(m_Initialized, true)) return;
    m_CaptureCamera->SetAspect(SheetSize().x / SheetSize().y);
    // Half the sheet's height makes one world unit equal one pixel, on which the arithmetic in
    // Place relies.
    m_CaptureCamera->SetOrthographicSize(SheetSize().y / 2.0f);

    const Ref<GameObject> icons = GameObject::Create("Icons", GetTransform());
    PlaceTopRow(icons->GetTransform());
    PlaceMissions(icons->GetTransform());
    PlaceBoss();
    m_CaptureCamera->Render();
    // This has to follow Render, since it destroys the icons and strips the sprites of their
    // materials.
    UnloadAtlases(icons);
}

void InGameRenderTexture::PlaceTopRow(Ref<Transform> icons) {
    Vector2 cursor(0.0f, SheetSize().y);
    const auto add = [&](eIconType type, Transform& icon) {
        const Vector2 size = Place(icon, {0.0f, 1.0f}, cursor);
        // The cursor is the icon's top left corner. A 64 by 32 icon at (0, 128) on a 256 by 128
        // sheet gets (0, 0.75) to (0.25, 1).
        m_UVs[type] = {(cursor - Vector2(0.0f, size.y)) / SheetSize(), (cursor + Vector2(size.x, 0.0f)) / SheetSize()};
        cursor.x += size.x;
    };
    if (const auto events = WorldWideEvents::EventManager::Instance(); events->HasCurrentEvent()) {
        add(eIconType::EVENT,
            *BuildIcon({events->CurrentIconBackground(), events->CurrentIconForeground()}, icons, m_EventAtlas));
    }
    // The margin is added without an event too, so the logo then starts 2 pixels from the left
    // edge.
    cursor.x += SPRITE_MARGIN;
    if (m_DroskLogo) add(eIconType::DROSK_LOGO, *m_DroskLogo->GetTransform());
}

void InGameRenderTexture::PlaceMissions(Ref<Transform> icons) {
    Vector2 cursor;
    const auto& missions = MissionDataManager::Instance()->Missions();
    // The sheet has room for the first three slots' icons.
    constexpr int kSlots = static_cast<int>(eIconType::MISSION3) - static_cast<int>(eIconType::MISSION1) + 1;
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto& mission = slot < static_cast<int>(missions.size()) ? missions[slot] : nullptr;
        // An empty slot takes no room but keeps its number: with the second one empty, MISSION3
        // stands right after MISSION1 and MISSION2 has zero UVs.
        if (!mission) continue;
        const Vector2 size = Place(*BuildIcon(mission->IconLayers(), icons, m_MissionAtlas), {}, cursor);
        const auto type = eIconType(static_cast<int>(eIconType::MISSION1) + slot);
        m_UVs[type] = {cursor / SheetSize(), (cursor + size) / SheetSize()};
        cursor.x += size.x + SPRITE_MARGIN;
    }
}

void InGameRenderTexture::PlaceBoss() {
    if (!m_BossPortrait) return;
    const auto boss = BossDataManager::Instance()->GetActiveBoss();
    // Without a boss the portrait is hidden so that it stays out of the capture.
    if (!boss) return m_BossPortrait->GetGameObject()->SetActive(false);

    m_BossPortrait->SwitchSprite(Format(PORTRAIT_SPRITE_FORMAT, boss->BossName()));
    const Vector2 size = Place(*m_BossPortrait->GetTransform(), {1.0f, 1.0f}, SheetSize()) / SheetSize();
    // The first pair holds the top and the second the bottom, the reverse of the other icons;
    // GetIconUV and GetIconSize count on this.
    m_UVs[eIconType::BOSS] = {1.0f - size.x, 1.0f, 1.0f, 1.0f - size.y};
}

Vector2 InGameRenderTexture::Place(Transform& icon, Vector2 corner, Vector2 pixel) const {
    const Bounds bounds = GetBoundsAndSetLayer(icon, Layers::Find(CAPTURE_LAYER));
    const Vector2 size = Vectors::XY(bounds.Size());
    const Vector2 origin = Vectors::XY(m_CaptureCamera->GetTransform()->Position()) - SheetSize() / 2.0f;
    // With the origin at (0, 0), bounds from (10, 20) of size 64 by 32 have their top left corner
    // at (10, 52). To put it on pixel (0, 128) the icon moves by (-10, 76). Its depth stays as it
    // is.
    icon.Translate({origin + pixel - (Vectors::XY(bounds.Min()) + size * corner), 0.0f});
    return size;
}

Bounds InGameRenderTexture::GetBoundsAndSetLayer(Transform& parent, int layer) {
    std::optional<Bounds> whole;
    for (const Ref<Renderer>& renderer : parent.GetComponentsInChildren<Renderer>()) {
        renderer->GetGameObject()->SetLayer(layer);
        // Starting from the first renderer's bounds keeps a default box from being merged into the
        // union. With no renderer at all the result is that default box.
        if (!whole) whole = renderer->GetBounds();
        whole->Encapsulate(renderer->GetBounds());
    }
    return whole.value_or(Bounds());
}

void InGameRenderTexture::UnloadAtlases(Ref<GameObject> toDestroy) {
    Destroy(toDestroy);
    if (m_DroskLogo) {
        m_DroskLogo->Unload(false);
        m_DroskLogo->GetMeshRenderer()->SetSharedMaterial(nullptr);
    }
    if (m_BossPortrait) {
        const auto unload = [this] {
            m_BossPortrait->Unload(true);
            m_BossPortrait->GetMeshRenderer()->SetSharedMaterial(nullptr);
        };
        unload();
        // The portrait sprite is pointed at each icon atlas in turn so that its Unload reaches
        // them as well as its own collection.
        m_BossPortrait->SwitchCollection(m_EventAtlas);
        unload();
        m_BossPortrait->SwitchCollection(m_MissionAtlas);
        unload();
    }
    // From here on icons can no longer be built, so the capture cannot be repeated on this
    // component.
    m_EventAtlas = m_MissionAtlas = nullptr;
}
