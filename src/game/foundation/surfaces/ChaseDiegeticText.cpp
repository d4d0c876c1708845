/*
 * Picks the hint's text from the current onboarding step and leaves the drawing to the base class.
 * Awake turns the authored list into a map, and each visual update looks the step up there, or
 * switches the object off.
 */
#include "game/foundation/surfaces/ChaseDiegeticText.h"

#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/modes/GameModeChaseState.h"
#include "game/run/modes/GameModeContext.h"

using namespace Engine;

ENGINE_CLASS(ChaseDiegeticText, DiageticText);

void ChaseDiegeticText::eChaseData::Describe(Fields<eChaseData>& fields) {
    fields.Required("enumValue", &eChaseData::enumValue);
    fields.Required("localizationDataKey", &eChaseData::localizationDataKey);
}

void ChaseDiegeticText::Describe(Fields<ChaseDiegeticText>& fields) {
    fields.Required("m_ChaseDataList", &ChaseDiegeticText::m_ChaseDataList);
}

void ChaseDiegeticText::Awake() {
    DiageticText::Awake();
    // If a step is listed twice, the later entry wins.
    for (const eChaseData& data : m_ChaseDataList)
        m_ChaseLocalizationContent[data.enumValue] = data.localizationDataKey;
}

void ChaseDiegeticText::UpdateVisualValues() {
    // The check also stores the key in m_LocalizedKey, which the base update reads, so it has to
    // run first.
    CheckIfCanDrawText() ? DiageticText::UpdateVisualValues() : GetGameObject()->SetActive(false);
}

bool ChaseDiegeticText::CheckIfCanDrawText() {
    const Ref<GameModeContext> context = InGameServiceLocator::Find<GameModeContext>();
    // Null both without a context and in any other game mode.
    const Ref<GameModeChaseState> chase = context ? context->CurrentGameModeState().As<GameModeChaseState>() : nullptr;
    if (!chase) return false;
    // The step that the onboarding asks about is the one it is in.
    std::optional<eChaseState> step;
    if (chase->IsDodgingOnboarding()) {
        step = eChaseState::DODGING;
    } else if (chase->IsHittingOnboarding()) {
        step = eChaseState::HITTING;
    }
    const auto key = step ? m_ChaseLocalizationContent.find(*step) : m_ChaseLocalizationContent.end();
    // A step with no entry, or with an empty key, hides the hint as well.
    if (key == m_ChaseLocalizationContent.end() || key->second.empty()) return false;
    m_LocalizedKey = key->second;
    return true;
}
