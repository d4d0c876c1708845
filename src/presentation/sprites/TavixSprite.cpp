/*
 * Builds a mesh for one named sprite of an atlas and shows it with the material of the atlas page.
 * Refresh forgets the chosen resolution and calls Build, which chooses again, fills the mesh,
 * colours it and settles the material, in that order. The name is the lasting state, and ids are
 * turned into names through the atlas. The mesh and material getters may build before Awake, which
 * then has nothing left to do. The screen scale and the shaders found by name are shared between
 * sprites.
 */
#include "presentation/sprites/TavixSprite.h"

#include <filesystem>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/base/AppState.h"
#include "engine/base/Strings.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "presentation/sprites/atlas/SpriteGeometry.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

namespace {

struct SharedSpriteState {
    float customScreenScale = -1.0f;
    std::optional<bool> isOriginalSmallPhone;  // the model does not change while the game runs
    std::unordered_map<std::string, Ref<Shader>> shaderMap;
};

}  // namespace

ENGINE_CLASS(TavixSprite, Component);

void TavixSprite::Describe(Fields<TavixSprite>& fields) {
    fields.Requires<MeshRenderer>();
    fields.Optional("m_AtlasData", &TavixSprite::m_AtlasData);
    fields.Optional("m_Color", &TavixSprite::m_Color);
    fields.Optional("m_Alpha", &TavixSprite::m_Alpha);
    fields.Optional("m_CurrentSprite", &TavixSprite::m_CurrentSprite);
    fields.Optional("size", &TavixSprite::m_Size);
    fields.Optional("m_SourceBundle", &TavixSprite::m_SourceBundle);
    fields.Optional("m_SpriteId", &TavixSprite::m_SpriteId);
}

float TavixSprite::ScreenScale() {
    SharedSpriteState& state = AppState<SharedSpriteState>();
    // The initial -1 means that no scale has been set.
    if (state.customScreenScale > 0.0f) return state.customScreenScale;
    // Its pixels are twice as dense, but its memory takes only the smallest pages.
    if (!state.isOriginalSmallPhone) {
        state.isOriginalSmallPhone =
            Strings::IndexOf(SystemInfo::DeviceModel(), "iPhone4", StringComparison::OrdinalIgnoreCase) >= 0;
    }
    // A screen of 264 dpi gives a scale of 2.
    return *state.isOriginalSmallPhone ? DEFAULT_SCREEN_SCALE : Screen::Dpi() / DEFAULT_DPI;
}

void TavixSprite::SetScreenScale(float scale) {
    float& custom = AppState<SharedSpriteState>().customScreenScale;
    // The negated comparison turns away NaN as well as 0 and negative values.
    if (!(scale > 0.0f) || scale == custom) return;
    custom = scale;
    // Each sprite caches its resolution, so inactive ones must be refreshed too, or they would
    // come back with the choice made for the old scale.
    for (const Ref<TavixSprite>& sprite : FindObjectsOfType<TavixSprite>(Search::IncludeInactive))
        sprite->Refresh(true);
}

Ref<Shader> TavixSprite::FindShader(const std::string& name) {
    Ref<Shader>& shader = AppState<SharedSpriteState>().shaderMap[name];
    // A failed lookup leaves an empty entry, so the next call for that name searches again.
    if (!shader) shader = Shader::Find(name);
    return shader;
}

void TavixSprite::OnAfterLoad() {
    ConvertSpriteId();
    // Content gives either `m_Alpha` or a colour that has one.
    if (m_Alpha != 1.0f) m_Color.a = m_Alpha;
    m_ShownAlpha = m_Alpha = m_Color.a;
}

void TavixSprite::ConvertSpriteId() {
    // Without a usable atlas the id is kept, and Build does nothing while it is pending.
    if (m_SpriteId < 0 || !m_AtlasData || m_AtlasData->CreatedVersion().empty()) return;
    m_CurrentSprite = m_AtlasData->GetSpriteDataByIndex(m_SpriteId).name;
    m_SpriteId = kNone;
}

void TavixSprite::OnFieldsChanged() {
    // Either alpha may have been written. If 1 is shown and m_Alpha is now 0.5, then 0.5 wins; if
    // m_Alpha is still 1, the colour's alpha is taken.
    SetAlpha(m_Alpha != m_ShownAlpha ? m_Alpha : m_Color.a);
    if (m_CurrentSprite != m_ShownSprite || m_Size != m_ShownSize) Refresh(false);
}

void TavixSprite::OnValidate() {
    if (m_CurrentSprite.empty()) return;
    if (!m_AtlasData) throw InvalidOperation(fmt::format("The sprite '{}' has no atlas.", m_CurrentSprite));
    m_AtlasData->ExpectSprite(m_CurrentSprite);
}

void TavixSprite::Awake() {
    if (!m_Mesh) Build(true);
}

void TavixSprite::SetAtlasData(Ref<TavixSpriteAtlasData> atlas) {
    if (atlas == m_AtlasData) return;
    m_AtlasData = atlas;
    Refresh(true);
}

void TavixSprite::SetCurrentSprite(const std::string& name) {
    if (name == m_CurrentSprite) return;
    m_CurrentSprite = name;
    // A resolution may lack the new sprite, so the choice is made again. The material check is
    // skipped, which keeps a custom material in place.
    Refresh(false);
}

void TavixSprite::SetSpriteId(int id) {
    if (id < 0) throw ArgumentOutOfRange("id");
    if (m_AtlasData && id < m_AtlasData->SpriteCount()) SetCurrentSprite(m_AtlasData->Sprites()[id]);
}

int TavixSprite::GetSpriteIdFromName(const std::string& name) const {
    return m_AtlasData ? std::max(m_AtlasData->IndexOf(name), 0) : 0;
}

void TavixSprite::SwitchSprite(const std::string& name) {
    SetSpriteId(GetSpriteIdFromName(name));
}

void TavixSprite::SwitchCollection(Ref<TavixSpriteAtlasData> newAtlas) {
    if (newAtlas != m_AtlasData) {
        m_AtlasData = newAtlas;
        // With the name cleared, the next selection counts as a change even if both atlases have a
        // sprite of the same name. Otherwise SetCurrentSprite would return early and the old mesh
        // would stay.
        m_CurrentSprite.clear();
        m_Resolution = kNone;
        m_SpriteId = kNone;
    }
    m_SourceBundle = newAtlas->SourceBundle();
}

void TavixSprite::SwitchCollectionAndSprite(Ref<TavixSpriteAtlasData> newAtlas, int newSpriteId) {
    SwitchCollection(newAtlas);
    SetSpriteId(newSpriteId);
}

void TavixSprite::SwitchCollectionAndSprite(Ref<TavixSpriteAtlasData> newAtlas, const std::string& newSpriteName) {
    SwitchCollection(newAtlas);
    SetSpriteId(GetSpriteIdFromName(newSpriteName));
}

void TavixSprite::SetColor(Color color) {
    if (color == m_Color) return;
    m_Color = color;
    m_Alpha = color.a;
    UpdateColors();
}

void TavixSprite::SetAlpha(float alpha) {
    m_Color.a = m_Alpha = alpha;
    UpdateColors();
}

void TavixSprite::SetUseVertexColor(bool useVertexColor) {
    if (useVertexColor == m_UseVertexColor) return;
    m_UseVertexColor = useVertexColor;
    // With vertex colours off, UpdateColors no longer touches the mesh, so the old colours would
    // remain in it. A new mesh is built instead. Clean also empties the renderer's material, so a
    // custom one has to be given again.
    Clean();
    Build(true);
}

Vector2 TavixSprite::Size() const {
    const Vector2 drawn = m_AtlasData ? m_AtlasData->GetSpriteDataByIndex(SpriteId()).size : Vector2();
    // Each side falls back on its own: a set size of 0 by 3 on a sprite drawn at 4 by 2 gives 4 by
    // 3.
    return {m_Size.x > 0.0f ? m_Size.x : drawn.x, m_Size.y > 0.0f ? m_Size.y : drawn.y};
}

void TavixSprite::SetSize(Vector2 size) {
    if (size == m_Size) return;
    m_Size = size;
    // The size plays no part in the choice of resolution, so the cached one is kept.
    Build(false);
}

Ref<MeshRenderer> TavixSprite::GetMeshRenderer() {
    if (!m_MeshRenderer) m_MeshRenderer = GetGameObject()->GetOrAddComponent<MeshRenderer>();
    return m_MeshRenderer;
}

Ref<Mesh> TavixSprite::SpriteMesh() {
    if (!m_Mesh) Build(true);
    return m_Mesh;
}

Ref<Material> TavixSprite::SharedMaterial() {
    if (!m_Mesh) Build(true);
    return GetMeshRenderer()->SharedMaterial();
}

const std::vector<SpriteData>& TavixSprite::SpriteDataList() const {
    return m_AtlasData->SpriteDataList();
}

const AtlasDataResolution& TavixSprite::Resolution() {
    // The index stays cached until Refresh, SwitchCollection, Unload or Clean resets it. Code that
    // changes what the choice depends on must do the same.
    if (m_Resolution == kNone) m_Resolution = ChooseResolution();
    return m_AtlasData->Resolutions().at(m_Resolution);
}

const AtlasDataResolution& TavixSprite::GetResolution(bool getDefaultResolution) const {
    const std::vector<AtlasDataResolution>& resolutions = m_AtlasData->Resolutions();
    return resolutions.at(getDefaultResolution ? resolutions.size() - 1 : ChooseResolution());
}

int TavixSprite::ChooseResolution() const {
    const std::vector<AtlasDataResolution>& resolutions = m_AtlasData->Resolutions();
    int chosen = static_cast<int>(resolutions.size()) - 1;
    if (chosen == 0) return chosen;

    const float screenScale = ScreenScale();
    // The last entry is the default, and the search relies on scales growing towards index 0. With
    // scales of 4, 2 and 1 and a screen scale of 2.5, it accepts 1, then 2, and stops at 4.
    // Entries that lack the sprite are passed over without ending the search.
    for (int i = chosen; i >= 0; --i) {
        if (!AtlasDataExists(resolutions[i])) continue;
        if (screenScale < resolutions[i].Scale()) break;
        chosen = i;
    }
    return chosen;
}

bool TavixSprite::AtlasDataExists(const AtlasDataResolution& resolution) const {
    const SpriteData* data = resolution.SpriteDataList().TavixSpriteDictionaryData().Find(m_CurrentSprite);
    // An entry that names no material counts as missing, since there would be no page to draw it
    // from.
    return data && !data->material.empty();
}

const SpriteData& TavixSprite::CurrentSpriteData() {
    return Resolution().SpriteDataList()[m_CurrentSprite];
}

void TavixSprite::Refresh(bool checkForOriginalMaterial) {
    m_Resolution = kNone;
    Build(checkForOriginalMaterial);
}

void TavixSprite::PreBuild() {
    // An unknown name has the id 0, so it is replaced here by the first sprite's name before the
    // sprite's data is looked up.
    if (m_AtlasData && m_AtlasData->SpriteCount() > 0) m_CurrentSprite = m_AtlasData->Sprites()[SpriteId()];
}

void TavixSprite::Build(bool checkForOriginalMaterial) {
    if (m_SpriteId != kNone) return;
    PreBuild();
    if (!m_AtlasData) return;
    const SpriteData& data = CurrentSpriteData();
    // A sprite without vertices leaves the previous mesh and material on show.
    if (data.vertices.empty()) return;

    // The first build always checks: a script may switch the sprite before it wakes, and must not cost it the
    // material that it was authored with.
    const bool isFirstBuild = !m_Mesh;
    if (isFirstBuild) {
        m_Mesh = Create<Mesh>();
        GetMeshRenderer()->SetSharedMesh(m_Mesh);
    }
    FillSpriteMesh(*m_Mesh, data, m_Size);
    m_ShownSprite = m_CurrentSprite;
    m_ShownSize = m_Size;
    UpdateColors();

    // This must come before UpdateMaterial, which reads the flag to decide whether it may replace
    // the renderer's material.
    if (checkForOriginalMaterial || isFirstBuild) CheckForOriginalMaterial();
    UpdateMaterial();
}

void TavixSprite::UpdateColors() {
    m_ShownAlpha = m_Alpha;
    if (m_Mesh && m_UseVertexColor) m_Mesh->SetColor(m_Color);
}

bool TavixSprite::IsCurrentMaterialOriginal() {
    const Ref<Material> shown = GetMeshRenderer()->SharedMaterial();
    // An empty renderer, or one that shows the material loaded last, counts as original. Any other
    // material is compared with the page of the current sprite.
    if (!m_AtlasData || !shown || shown == m_CurrentMaterial) return true;
    return shown == GetMaterial(m_AtlasData->GetSpriteDataByIndex(SpriteId()).material);
}

void TavixSprite::UpdateMaterial() {
    const Ref<MeshRenderer> renderer = GetMeshRenderer();
    const Ref<Material> page = GetMaterial(CurrentSpriteData().material);
    const Ref<Material> shown = renderer->SharedMaterial();
    if (shown == page) return;

    // An original material is replaced whole. A custom one stays and has its main texture changed,
    // and once that texture matches the page, later builds leave it alone.
    if (!shown || m_UsingOriginalMaterial) {
        renderer->SetSharedMaterial(page);
    } else if (page && shown->MainTexture() != page->MainTexture()) {
        // On a copy, since sprites of other pages may be showing the same material.
        renderer->GetMaterial()->SetMainTexture(page->MainTexture());
    }
}

Ref<Material> TavixSprite::GetMaterial(const std::string& resourcesPath) {
    if (!m_SourceBundle && m_AtlasData) m_SourceBundle = m_AtlasData->SourceBundle();
    // The path is stored before loading, so asking for the same one again does not repeat the
    // load, even if it found nothing.
    if (resourcesPath == m_CurrentMaterialPath) return m_CurrentMaterial;
    m_CurrentMaterialPath = resourcesPath;

    Ref<Material> material;
    if (m_SourceBundle)
        material = m_SourceBundle->LoadAsset<Material>(std::filesystem::path(resourcesPath).stem().string());
    // A material from a bundle takes the shader that FindShader returns for the same name, and
    // keeps its own if there is none.
    if (material && material->GetShader()) {
        if (const Ref<Shader> shader = FindShader(material->GetShader()->Name())) material->SetShader(shader);
    }
    // A bundle's objects may also show the atlases that ship with the game.
    if (!material) material = Resources::Load<Material>(resourcesPath);
    // If a bundle is set and the material is found nowhere, the previous one is kept and returned.
    if (material || !m_SourceBundle) m_CurrentMaterial = material;
    // The page may have been given back since it was loaded: it is decoded again before the sprite is first drawn.
    if (const Ref<Texture> page = m_CurrentMaterial ? m_CurrentMaterial->MainTexture() : nullptr) page->Prepare();
    return m_CurrentMaterial;
}

void TavixSprite::Unload(bool resourceUnload) {
    if (resourceUnload && m_CurrentMaterial) {
        // The texture is reached through the material, so it is unloaded first.
        Resources::UnloadAsset(m_CurrentMaterial->MainTexture());
        Resources::UnloadAsset(m_CurrentMaterial);
    }
    // With no atlas, Build returns early, so the sprite stays as it is until it is given another.
    m_AtlasData = nullptr;
    m_CurrentMaterial = nullptr;
    m_CurrentMaterialPath.clear();
    m_Resolution = kNone;
}

void TavixSprite::Clean() {
    // Without a mesh, the next Build counts as a first one: it creates a mesh, hands it to the
    // renderer and checks the material again.
    m_Mesh.Reset();
    GetMeshRenderer()->SetSharedMesh(nullptr);
    GetMeshRenderer()->SetSharedMaterial(nullptr);
    m_Resolution = kNone;
}
