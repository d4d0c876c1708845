/*
 * Spreads one keyed alpha over sprites, renderers and both kinds of text. UpdateRenderers decides
 * whether to write, and ApplyAlpha does the writing, which a derived class can call with an alpha
 * of its own.
 */
#include "presentation/timeline/effects/TimelineFade.h"

#include "engine/assets/Fields.h"
#include "engine/text/TextRenderer.h"
#include "presentation/effects/text/TextOutline.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace TavixStudios::Velkar::Timeline {

ENGINE_CLASS(TimelineFade, TimelineRendererUpdater);

void TimelineFade::Describe(Fields<TimelineFade>& fields) {
    fields.Optional("m_AlphaOverride", &TimelineFade::m_AlphaOverride);
    fields.Optional("m_ForceAlpha", &TimelineFade::m_ForceAlpha);
    fields.Optional("m_PremulAlpha", &TimelineFade::m_PremulAlpha);
}

void TimelineFade::UpdateRenderers() {
    // HasAlphaChanged must be asked first: it also records the alpha, and a forced frame would
    // otherwise skip that and leave the record stale.
    if (HasAlphaChanged() || m_ForceAlpha) ApplyAlpha(m_AlphaOverride, m_PremulAlpha);
}

void TimelineFade::ApplyAlpha(float alpha, bool isPremultiplied) {
    for (const auto& sprite : m_TavixSprites) {
        if (sprite) sprite->SetAlpha(alpha);
    }
    for (const auto& renderer : m_additionnalRenderers) {
        const auto material = UseOwnMaterial(*renderer);
        // Premultiplied, the colour becomes white scaled by alpha and the material's own tint is
        // lost; otherwise only its alpha changes.
        material->SetColor(isPremultiplied ? Color::White * alpha : material->GetColor().WithAlpha(alpha));
    }
    for (const auto& text : AllTexts()) text->SetColor(text->GetColor().WithAlpha(alpha));
    // Comes after the texts have received their new colour.
    for (const auto& glow : m_TextGlows) glow->Render();
}

}  // namespace TavixStudios::Velkar::Timeline
