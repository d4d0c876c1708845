/*
 * Sets a renderer's main texture scale from its object's proportions, on Awake and again whenever
 * ApplyTiling is called.
 */
#include "core/rendering/RendererRatioToUV.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

using namespace Engine;

ENGINE_CLASS(RendererRatioToUV, Component);

void RendererRatioToUV::Describe(Fields<RendererRatioToUV>& fields) {
    fields.Optional("m_TexturePropertyName", &RendererRatioToUV::m_TexturePropertyName);
    fields.Optional("m_UseScaleInsteadOfBounds", &RendererRatioToUV::m_UseScaleInsteadOfBounds);
}

void RendererRatioToUV::ApplyTiling() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (m_TexturePropertyName.empty() || !renderer || !renderer->SharedMaterial()) return;

    const Vector2 size = m_UseScaleInsteadOfBounds ? GetTransform()->WorldScale() : renderer->GetBounds().Size();
    const float longer = std::max(size.x, size.y);
    // Dividing by the longer side makes that axis 1 and shrinks the other: 4 by 2 gives (1, 0.5).
    // Zero can't be a divisor, so the tiling then stays as it is.
    if (longer != 0.0f) renderer->GetMaterial()->SetMainTextureScale(size / longer);
}
