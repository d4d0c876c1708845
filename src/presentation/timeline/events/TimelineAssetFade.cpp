/*
 * Applies one alpha to three lists of targets, either authored or gathered from the children when
 * the timeline starts. The base fade works out the alpha and calls OnFadeUpdate, for the first
 * time from within Initialize.
 */
#include "presentation/timeline/events/TimelineAssetFade.h"

#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/text/TextMesh.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

ENGINE_CLASS(TimelineAssetFade, TimelineBaseFadeEvent);

void TimelineAssetFade::Describe(Fields<TimelineAssetFade>& fields) {
    fields.Optional("m_GetAllChildAssets", &TimelineAssetFade::m_GetAllChildAssets);
    fields.Optional("m_GetChildAssetsOnce", &TimelineAssetFade::m_GetChildAssetsOnce);
    fields.Optional("m_Sprites", &TimelineAssetFade::m_Sprites);
    fields.Optional("m_Texts", &TimelineAssetFade::m_Texts);
    fields.Optional("m_Other", &TimelineAssetFade::m_Other);
}

void TimelineAssetFade::Initialize() {
    // Comes before the base call, which already applies the start alpha to the lists.
    if (m_GetAllChildAssets) CollectChildAssets();
    TimelineBaseFadeEvent::Initialize();
}

void TimelineAssetFade::CollectChildAssets() {
    m_Sprites = GetComponentsInChildren<TavixSprite>(Search::IncludeInactive);
    m_Texts = GetComponentsInChildren<TextMesh>(Search::IncludeInactive);
    m_Other = GetComponentsInChildren<Renderer>();
    // Sprites and texts have lists of their own; left here, they would also be faded through their
    // material.
    std::erase_if(m_Other, [](Ref<Renderer> other) {
        return other->GetComponent<TavixSprite>() || other->GetComponent<TextMesh>();
    });
    // With m_GetChildAssetsOnce set, the flag goes off and later starts reuse these lists;
    // otherwise each start gathers them afresh.
    m_GetAllChildAssets = !m_GetChildAssetsOnce;
}

void TimelineAssetFade::OnFadeUpdate(float alpha) {
    // A NullReference ends this update's pass, so targets ahead of the missing one have the new
    // alpha and those after it keep the old.
    try {
        for (const auto& sprite : m_Sprites) sprite->SetAlpha(alpha);
        for (const auto& renderer : m_Other) {
            const auto material = renderer->GetMaterial();
            material->SetColor(material->GetColor().WithAlpha(alpha));
        }
        for (const auto& text : m_Texts) text->SetColor(text->GetColor().WithAlpha(alpha));
    } catch (const NullReference& error) {
        Log::Warning("Warning, we are trying to fade something that doesn't exist anymore. Error Message: {0}",
                     error.what());
    }
}

}  // namespace TavixStudios::Utilities::Timeline
