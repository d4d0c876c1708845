/*
 * Gathers the targets that derived effects write to, and gives renderers private copies of their
 * materials. Awake extends the authored lists from the children if asked, before Start makes the
 * first call to UpdateRenderers. The copies are kept in m_Materials, so repeated updates reuse
 * them.
 */
#include "presentation/timeline/effects/TimelineRendererUpdater.h"

#include "engine/assets/Fields.h"
#include "engine/text/DistanceFieldText.h"
#include "engine/text/TextMesh.h"
#include "presentation/effects/text/TextOutline.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace TavixStudios::Velkar::Timeline {

namespace {

// Inactive children are included, so targets that are switched on later are already listed.
template <class T>
void AppendChildren(const Component& parent, std::vector<Ref<T>>& list) {
    std::ranges::copy(parent.GetComponentsInChildren<T>(Search::IncludeInactive), std::back_inserter(list));
}

}  // namespace

ENGINE_CLASS(TimelineRendererUpdater, Component);

void TimelineRendererUpdater::Describe(Fields<TimelineRendererUpdater>& fields) {
    fields.Optional("m_FindAllSpritesInChildren", &TimelineRendererUpdater::m_FindAllSpritesInChildren);
    fields.Optional("m_FindAllTextMeshesInChildren", &TimelineRendererUpdater::m_FindAllTextMeshesInChildren);
    fields.Optional("m_TavixSprites", &TimelineRendererUpdater::m_TavixSprites);
    fields.Optional("m_additionnalRenderers", &TimelineRendererUpdater::m_additionnalRenderers);
    fields.Optional("m_TextMeshes", &TimelineRendererUpdater::m_TextMeshes);
    fields.Optional("m_TextMeshesPro", &TimelineRendererUpdater::m_TextMeshesPro);
    fields.Optional("m_TextGlows", &TimelineRendererUpdater::m_TextGlows);
}

void TimelineRendererUpdater::Awake() {
    if (m_FindAllSpritesInChildren) FindAllSpritesInChildren();
    if (m_FindAllTextMeshesInChildren) FindAllTextMeshesInChildren();
}

// Drops the first entry only: a sprite listed twice stays listed once. One that is not listed
// changes nothing.
void TimelineRendererUpdater::RemoveTavixSprite(Ref<TavixSprite> sprite) {
    if (const auto found = std::ranges::find(m_TavixSprites, sprite); found != m_TavixSprites.end())
        m_TavixSprites.erase(found);
}

void TimelineRendererUpdater::FindAllSpritesInChildren() {
    AppendChildren(*this, m_TavixSprites);
}

void TimelineRendererUpdater::FindAllTextMeshesInChildren() {
    AppendChildren(*this, m_TextMeshes);
    AppendChildren(*this, m_TextMeshesPro);
}

// The copy must be recognised as well as the original. Once a renderer has swapped material M for
// copy C, its next request passes C; without the second test, C would itself be cloned, and so on
// in each update. Renderers that shared M end up sharing C.
Ref<Material> TimelineRendererUpdater::GetSharedMaterial(Ref<Material> currentSharedMaterial) {
    for (const auto& [original, copy] : m_Materials) {
        if (original == currentSharedMaterial || copy == currentSharedMaterial) return copy;
    }
    // The map owns the copy, and the caller gets a reference to it.
    return m_Materials[currentSharedMaterial] = Clone(currentSharedMaterial);
}

Ref<Material> TimelineRendererUpdater::UseOwnMaterial(Renderer& renderer) {
    const Ref<Material> material = GetSharedMaterial(renderer.SharedMaterial());
    // Repeating this is harmless, since a renderer that already has the copy is given the same
    // one.
    renderer.SetSharedMaterial(material);
    return material;
}

// Builds a new list on each call. Empty entries are dropped from it, so callers can use each text
// without a check, while the member lists keep theirs.
std::vector<Ref<TextRenderer>> TimelineRendererUpdater::AllTexts() const {
    std::vector<Ref<TextRenderer>> texts(m_TextMeshes.begin(), m_TextMeshes.end());
    texts.insert(texts.end(), m_TextMeshesPro.begin(), m_TextMeshesPro.end());
    std::erase(texts, nullptr);
    return texts;
}

}  // namespace TavixStudios::Velkar::Timeline
