#include "game/meta/progression/events/screen/TierVisual.h"

#include "engine/base/Format.h"
#include "ui/widgets/layout/ProgressBar.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace TavixStudios::Velkar::WorldWideEvents {

ENGINE_CLASS(TierVisual, Component);

void TierVisual::Describe(Fields<TierVisual>& fields) {
    fields.Required("m_NumberText", &TierVisual::m_NumberText);
    fields.Required("m_RequirementDescriptionText", &TierVisual::m_RequirementDescriptionText);
    fields.Required("m_RequirementProgressText", &TierVisual::m_RequirementProgressText);
    fields.Required("m_ProgressBar", &TierVisual::m_ProgressBar);
    fields.Required("m_Crate", &TierVisual::m_Crate);
    fields.Required("m_Looks", &TierVisual::m_Looks);
}

void TierVisual::Show(int tier, eState state, int progress, int requirement, const std::string& requirementFormat) {
    for (size_t look = 0; look < m_Looks.size(); ++look) m_Looks[look]->SetActive(look == static_cast<size_t>(state));
    m_Crate->GetGameObject()->SetActive(state != eState::COLLECTED);
    m_NumberText->UpdateText(std::to_string(tier + 1));
    m_RequirementDescriptionText->UpdateText(Format(requirementFormat, requirement));
    m_RequirementProgressText->UpdateText(fmt::format("{}/{}", progress, requirement));
    m_ProgressBar->SetRatio(static_cast<float>(progress) / static_cast<float>(std::max(1, requirement)));
}

}  // namespace TavixStudios::Velkar::WorldWideEvents
