/*
 * Adds speed times frame time to the texture offset of a shared material in each update, so
 * whatever else uses that material slides along with it.
 */
#include "presentation/effects/renderers/ScrollingMaterial.h"

#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace TavixStudios::Velkar::Utilities::RendererUtilities {

ENGINE_CLASS(ScrollingMaterial, Component);

void ScrollingMaterial::Describe(Fields<ScrollingMaterial>& fields) {
    fields.Requires<MeshRenderer>();
    fields.Optional("m_ScrollOnAwake", &ScrollingMaterial::m_ScrollOnAwake);
    fields.Optional("m_HorizontalOffsetPerSecond", &ScrollingMaterial::m_HorizontalOffsetPerSecond);
    fields.Optional("m_VerticalOffsetPerSecond", &ScrollingMaterial::m_VerticalOffsetPerSecond);
    fields.Optional("m_UseUnscaledTime", &ScrollingMaterial::m_UseUnscaledTime);
}

float ScrollingMaterial::DeltaTime() const {
    return m_UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
}

void ScrollingMaterial::Update() {
    if (!m_IsScrolling || !IsScrollOffsetSet()) return;
    const Ref<Material> material = GetComponent<MeshRenderer>()->SharedMaterial();
    const Vector2 offset =
        material->MainTextureOffset() + Vector2(m_HorizontalOffsetPerSecond, m_VerticalOffsetPerSecond) * DeltaTime();
    // Only the fraction is kept, so the offset stays small and precise however long it scrolls.
    // Truncation goes towards zero and suits both directions: 1.25 becomes 0.25 and -1.25 becomes
    // -0.25.
    material->SetMainTextureOffset(offset - glm::trunc(offset));
}

}  // namespace TavixStudios::Velkar::Utilities::RendererUtilities
