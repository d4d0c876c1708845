/*
 * Keeps a set of texts showing a whole number that moves between two ends as a ratio changes.
 * Awake sets the target and writes the opening 0; after that UpdateRenderers turns the ratio into
 * a number, FormatValue into a string, and SetText hands it to every text.
 */
#include "game/meta/economy/currency/TimelineTextCounterUp.h"

#include "engine/assets/Fields.h"
#include "engine/text/TextRenderer.h"
#include "game/meta/economy/currency/CurrencyFormatter.h"

using namespace Engine;

namespace TavixStudios::Velkar::Timeline {

ENGINE_CLASS(TimelineTextCounterUp, TimelineRendererUpdater);

void TimelineTextCounterUp::Describe(Fields<TimelineTextCounterUp>& fields) {
    fields.Optional("m_DebugTargetValue", &TimelineTextCounterUp::m_DebugTargetValue);
    fields.Optional("m_Ratio", &TimelineTextCounterUp::m_Ratio);
    fields.Optional("m_IsCurrency", &TimelineTextCounterUp::m_IsCurrency);
}

void TimelineTextCounterUp::Awake() {
    TimelineRendererUpdater::Awake();
    m_TargetValue = m_DebugTargetValue;
    SetText(FormatValue(0));
}

void TimelineTextCounterUp::UpdateRenderers() {
    // The exchange stores the new ratio while comparing the old one, so an unchanged ratio costs
    // no formatting. Rounding is upward: from 0 to 10 at ratio 0.25, 2.5 shows as 3.
    if (std::exchange(m_PreviousRatio, m_Ratio) == m_Ratio) return;
    // In doubles, so that a large score is still reached exactly.
    SetText(FormatValue(Mathf::CeilToInt(std::lerp(m_InitialValue, m_TargetValue, Mathf::Clamp01(m_Ratio)))));
}

std::string TimelineTextCounterUp::FormatValue(int value) const {
    return m_IsCurrency ? CurrencyFormatter::FormatAmount(value) : std::to_string(value);
}

void TimelineTextCounterUp::SetText(std::string_view text) {
    for (const auto& each : AllTexts()) each->SetText(text);
}

}  // namespace TavixStudios::Velkar::Timeline
