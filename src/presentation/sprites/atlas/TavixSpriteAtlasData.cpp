/*
 * Finds sprite geometry in an atlas by id or name, at the resolution that suits the screen.
 * OnAfterLoad must run first, since it readies the per-resolution lookups and the map from names
 * to ids. A lookup then goes from name to id, from there to a resolution, and back through the
 * id's name to the record in that resolution. The codec at the end lets content refer to an atlas
 * by folder name or by path.
 */
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

#include "engine/assets/Resources.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(TavixSpriteAtlasData, Component);

void TavixSpriteAtlasData::Describe(Fields<TavixSpriteAtlasData>& fields) {
    fields.Optional("m_Resolutions", &TavixSpriteAtlasData::m_Resolutions);
    fields.Optional("m_Sprites", &TavixSpriteAtlasData::m_Sprites);
    fields.Optional("m_AtlasName", &TavixSpriteAtlasData::m_AtlasName);
    fields.Optional("m_CreatedVersion", &TavixSpriteAtlasData::m_CreatedVersion);
    fields.Optional("m_GeneratedVersion", &TavixSpriteAtlasData::m_GeneratedVersion);
    fields.Optional("m_SpriteDataList", &TavixSpriteAtlasData::m_SpriteDataList);
}

Ref<TavixSpriteAtlasData> TavixSpriteAtlasData::Load(std::string_view name) {
    return Resources::Load<TavixSpriteAtlasData>(fmt::format("Atlases/{}", name));
}

// Rebuilds what is derived from the stored fields. For a name that is listed twice, emplace keeps
// the lower id.
void TavixSpriteAtlasData::OnAfterLoad() {
    for (AtlasDataResolution& resolution : m_Resolutions) resolution.SpriteDataList().OnAfterDeserialize();
    m_IdsByName.clear();
    for (int id = 0; id < SpriteCount(); ++id) m_IdsByName.emplace(m_Sprites[id], id);
}

int TavixSpriteAtlasData::IndexOf(const std::string& sprite) const {
    const auto found = m_IdsByName.find(sprite);
    return found == m_IdsByName.end() ? -1 : found->second;
}

void TavixSpriteAtlasData::ExpectSprite(const std::string& sprite) const {
    if (IndexOf(sprite) < 0) throw KeyNotFound(fmt::format("The atlas {} has no sprite '{}'.", m_AtlasName, sprite));
}

// The index is stored at the first call, so a later change of screen scale has no effect here,
// while GetCurrentResolutionSpriteDatas chooses anew at each call. Without resolutions it stays -1
// and the blank record comes back.
const SpriteData& TavixSpriteAtlasData::GetCurrentResolutionSpriteDataByIndex(int index) {
    if (m_CurrentResolutionIndex == INVALID_RESOLITION_INDEX) m_CurrentResolutionIndex = GetCurrentResolutionIndex();
    return GetSpriteDataByIndex(m_CurrentResolutionIndex, index);
}

const std::vector<SpriteData>& TavixSpriteAtlasData::GetCurrentResolutionSpriteDatas() const {
    static const std::vector<SpriteData> none;
    return m_Resolutions.empty() ? none : m_Resolutions[GetCurrentResolutionIndex()].SpriteDataList().Values();
}

// Walks from the smallest scale upwards and stops at the first that exceeds the screen's, so it
// depends on the descending order. With scales 4, 2, 1 and a screen scale of 3 it passes 1 and 2,
// stops at 4 and returns index 1. A screen scale of 0.5 stops at once and returns the last index,
// 2.
int TavixSpriteAtlasData::GetCurrentResolutionIndex() const {
    const float screenScale = TavixSprite::ScreenScale();
    int chosen = static_cast<int>(m_Resolutions.size()) - 1;
    for (int i = chosen; i >= 0 && screenScale >= m_Resolutions[i].Scale(); --i) chosen = i;
    return chosen;
}

// Uses the last resolution, which is the default, whatever the screen's scale.
const SpriteData& TavixSpriteAtlasData::GetSpriteDataByIndex(int index) const {
    return GetSpriteDataByIndex(static_cast<int>(m_Resolutions.size()) - 1, index);
}

const SpriteData& TavixSpriteAtlasData::GetSpriteDataByIndex(int resolution, int index) const {
    static const SpriteData blank;
    // Must precede at(), because the callers above pass -1 for an atlas without resolutions.
    if (m_Resolutions.empty()) return blank;
    // Records are keyed by name within a resolution, so the id is turned into its name first. An
    // id or resolution out of range throws.
    return m_Resolutions.at(resolution).SpriteDataList()[m_Sprites.at(index)];
}

std::optional<SpriteQuad> TavixSpriteAtlasData::FindQuad(std::string_view spriteName) {
    const int id = IndexOf(std::string(spriteName));
    if (id < 0) return std::nullopt;

    const SpriteData& data = GetCurrentResolutionSpriteDataByIndex(id);
    const Ref<Material> material = Resources::Load<Material>(data.material);
    // The corners are read with front() and back() below, which an empty list does not allow.
    if (!material || data.vertices.empty()) return std::nullopt;
    const auto span = [](Vector2 min, Vector2 max) { return Rect::MinMax(min.x, min.y, max.x, max.y); };
    return SpriteQuad{.texture = material->MainTexture(),
                      .area = span(data.vertices.front(), data.vertices.back()),
                      .uv = span(data.uvs.front(), data.uvs.back()),
                      .size = data.size};
}

// A dot or slash marks a path: "Road" loads "Atlases/Road", while "Art/Road" is resolved as a
// reference. Null gives an empty reference, but an unknown folder name is reported as a fault at
// the node.
void Codec<Ref<TavixSpriteAtlasData>>::Read(Ref<TavixSpriteAtlasData>& atlas, const Node& node, ContentReader& reader) {
    if (node.IsNull()) {
        atlas = nullptr;
    } else if (node.AsText().find_first_of("./") != std::string::npos) {
        atlas = reader.Resolve(node, typeid(TavixSpriteAtlasData)).As<TavixSpriteAtlasData>();
    } else if (atlas = TavixSpriteAtlasData::Load(node.AsText()); !atlas) {
        node.Fail(fmt::format("there is no atlas '{}'", node.AsText()));
    }
}
