/*
 * Gathers the materials of two renderer lists, shared ones as they are and instanced ones through
 * GetMaterial, into a list that follows changes to the renderers only when UpdateMaterials runs
 * again.
 */
#include "presentation/ramps/ColorizeableCollection.h"

#include "engine/assets/Fields.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace {

/// A sprite further down wakes after the collection, so it has to be asked to set its material up.
bool HasMaterial(const Ref<Renderer>& renderer) {
    if (!renderer) return false;
    const Ref<TavixSprite> sprite = renderer->GetComponent<TavixSprite>();
    return bool(sprite ? sprite->SharedMaterial() : renderer->SharedMaterial());
}

}  // namespace

ENGINE_CLASS(ColorizeableCollection, Component);

void ColorizeableCollection::Describe(Fields<ColorizeableCollection>& fields) {
    fields.Optional("m_SharedRenderers", &ColorizeableCollection::m_SharedRenderers);
    fields.Optional("m_InstancedRenderers", &ColorizeableCollection::m_InstancedRenderers);
}

void ColorizeableCollection::UpdateMaterials() {
    m_Materials.clear();
    for (const Ref<Renderer>& renderer : m_SharedRenderers) {
        // Renderers that share a material add it once each, which suits the counts in
        // ColorizeController as long as the same list is later removed.
        if (HasMaterial(renderer)) m_Materials.push_back(renderer->SharedMaterial());
    }
    for (const Ref<Renderer>& renderer : m_InstancedRenderers) {
        if (HasMaterial(renderer)) m_Materials.push_back(renderer->GetMaterial());
    }
}
