#include "game/foundation/surfaces/ChaseDiegeticText.h"

#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/modes/GameModeChaseState.h"
#include "game/run/modes/GameModeContext.h"

using namespace Engine;

ENGINE_CLASS(ChaseDiegeticText, DiageticText);

void ChaseDiegeticText::Describe(Fields<ChaseDiegeticText>& fields) {
    fields.Required("m_ChaseLocalizationContent", &ChaseDiegeticText::m_ChaseLocalizationContent);
}

void ChaseDiegeticText::UpdateVisualValues() {
    CheckIfCanDrawText() ? DiageticText::UpdateVisualValues() : GetGameObject()->SetActive(false);
}

bool ChaseDiegeticText::CheckIfCanDrawText() {
    const Ref<GameModeContext> context = InGameServiceLocator::Find<GameModeContext>();
    const Ref<GameModeChaseState> chase = context ? context->CurrentGameModeState().As<GameModeChaseState>() : nullptr;
    if (!chase) return false;
    const char* step = chase->IsDodgingOnboarding() ? "DODGING" : chase->IsHittingOnboarding() ? "HITTING" : "";
    m_LocalizedKey = m_ChaseLocalizationContent[step];
    return !m_LocalizedKey.empty();
}
