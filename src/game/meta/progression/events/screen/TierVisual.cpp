/*
 * Fills and recolours one tier card and moves it between render layers. Awake puts the whole card
 * on the list layer. From there only the crate's renderers change layer: out through SetCrateLayer
 * and back through ResetCratePosition, so each flight needs the second call to end it. Optional
 * parts are tested for null before use, which lets card variants leave them out.
 */
#include "game/meta/progression/events/screen/TierVisual.h"

#include "engine/base/Format.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "presentation/ramps/MultiColorRampInitilizer.h"
#include "ui/widgets/layout/ProgressBar.h"
#include "ui/widgets/scrolling/ScrollDataItem.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace TavixStudios::Velkar::WorldWideEvents {

ENGINE_CLASS(TierVisual, Component);

void TierVisual::Describe(Fields<TierVisual>& fields) {
    fields.Optional("m_RequirementDescriptionText", &TierVisual::m_RequirementDescriptionText);
    fields.Optional("m_RequirementProgressText", &TierVisual::m_RequirementProgressText);
    fields.Required("m_ScrollDataItem", &TierVisual::m_ScrollDataItem);
    fields.Optional("m_Crate", &TierVisual::m_Crate);
    fields.Required("m_RampInitializer", &TierVisual::m_RampInitializer);
    fields.Optional("m_NumberText", &TierVisual::m_NumberText);
    fields.Optional("m_ProgressBar", &TierVisual::m_ProgressBar);
}

// The card is built from interface parts, and is drawn into the list's texture instead.
void TierVisual::Awake() {
    const int layer = Layers::Find(LIST_LAYER);
    // Inactive children are included, since a part switched on later would otherwise still carry
    // its old layer.
    for (const Ref<Transform>& part : GetComponentsInChildren<Transform>(Search::IncludeInactive)) {
        part->GetGameObject()->SetLayer(layer);
    }
}

// Builds the profile name from the tier, so tier 3 asks for "Event_Tier_3".
void TierVisual::SetRamp(int tier) {
    m_RampInitializer->SetProfile(Format(EVENT_RAMP_PROFILE_FORMAT, tier), false);
}

void TierVisual::SetCrateLayer() {
    SetCrateRenderersLayer(CRATE_FLYING_LAYER);
}

void TierVisual::ResetCratePosition() {
    if (!m_Crate) return;
    m_Crate->SetLocalPosition(Vectors::Zero);
    m_Crate->SetLocalScale(Vectors::One);
    SetCrateRenderersLayer(LIST_LAYER);
}

// Goes by renderers and not by the crate's own object, so meshes nested below it move too, hidden
// ones included.
void TierVisual::SetCrateRenderersLayer(std::string_view layer) {
    if (!m_Crate) return;
    const int index = Layers::Find(layer);
    for (const Ref<Renderer>& renderer : m_Crate->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        renderer->GetGameObject()->SetLayer(index);
    }
}

void TierVisual::ShowProgress(int tier, int progress, int requirement, const std::string& requirementFormat) {
    if (m_RequirementDescriptionText) {
        m_RequirementDescriptionText->UpdateText(requirementFormat.empty() ? ""
                                                                           : Format(requirementFormat, requirement));
    }
    if (m_RequirementProgressText) m_RequirementProgressText->UpdateText(Format("{0}/{1}", progress, requirement));
    if (m_NumberText) m_NumberText->UpdateText(std::to_string(tier));
    if (m_ProgressBar) {
        // Negative progress counts as 0 and a requirement below 1 as 1, which avoids a division by
        // zero. 30 of 120 gives 0.25; 150 of 100 gives 1.5, as nothing here caps the ratio.
        m_ProgressBar->SetRatio(static_cast<float>(std::max(progress, 0)) /
                                static_cast<float>(std::max(1, requirement)));
    }
}

}  // namespace TavixStudios::Velkar::WorldWideEvents
