/*
 * Blends two colours by a ratio and writes the result to renderers' materials, sprites and text
 * meshes. The base class calls UpdateRenderers, which does its work only when the ratio differs
 * from the one last applied.
 */
#include "presentation/timeline/effects/TimelineColorLerp.h"

#include "engine/assets/Fields.h"
#include "engine/text/TextMesh.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace TavixStudios::Velkar::Timeline {

ENGINE_CLASS(TimelineColorLerp, TimelineRendererUpdater);

void TimelineColorLerp::Describe(Fields<TimelineColorLerp>& fields) {
    fields.Optional("m_Ratio", &TimelineColorLerp::m_Ratio);
    fields.Optional("m_StartColor", &TimelineColorLerp::m_StartColor);
    fields.Optional("m_EndColor", &TimelineColorLerp::m_EndColor);
    fields.Optional("m_ShaderRatioProperty", &TimelineColorLerp::m_ShaderRatioProperty);
    fields.Optional("m_OverrideDisable", &TimelineColorLerp::m_OverrideDisable);
    fields.Optional("m_CreateMaterialForAdditionalRenderers",
                    &TimelineColorLerp::m_CreateMaterialForAdditionalRenderers);
    fields.Optional("m_UpdateColor", &TimelineColorLerp::m_UpdateColor);
}

void TimelineColorLerp::UpdateRenderers() {
    // While disabled, the exchange is skipped and the remembered ratio stays old, so a change made
    // meanwhile is applied once the override is lifted.
    if (m_OverrideDisable || std::exchange(m_PreviousRatio, m_Ratio) == m_Ratio) return;
    const Color color = Color::Lerp(m_StartColor, m_EndColor, m_Ratio);

    for (const auto& renderer : m_additionnalRenderers) {
        // Without a copy, the writes below reach everything else drawn with the shared material.
        const auto material =
            m_CreateMaterialForAdditionalRenderers ? UseOwnMaterial(*renderer) : renderer->SharedMaterial();
        if (!m_ShaderRatioProperty.empty()) material->SetFloat(m_ShaderRatioProperty, m_Ratio);
        if (m_UpdateColor) material->SetColor(color.WithAlpha(material->GetColor().a));
    }
    // The shader property above is written even when colours are not to be updated; sprites and
    // texts have only a colour to receive.
    if (!m_UpdateColor) return;
    for (const auto& sprite : m_TavixSprites) {
        if (sprite) sprite->SetColor(color.WithAlpha(sprite->Alpha()));
    }
    for (const auto& text : m_TextMeshes) text->SetColor(color.WithAlpha(text->GetColor().a));
}

}  // namespace TavixStudios::Velkar::Timeline
