/*
 * Adds a tutorial glow to an action button and sets whether the button is visible at start-up from
 * its type. EnableFtuxAsset switches the glow on or off, but only while the button is active in
 * the hierarchy.
 */
#include "game/meta/progression/tutorial/menus/FTUXUIButton.h"

#include "ui/widgets/effects/PulseAlpha.h"

using namespace Engine;

namespace TavixStudios::Velkar {

ENGINE_CLASS(FTUXUIButton, ActionUIButton);

void FTUXUIButton::Describe(Fields<FTUXUIButton>& fields) {
    fields.Optional("m_ButtonType", &FTUXUIButton::m_ButtonType);
    fields.Required("m_Glow", &FTUXUIButton::m_Glow);
    fields.Optional("m_HintTarget", &FTUXUIButton::m_HintTarget);
    fields.Optional("m_HintRadius", &FTUXUIButton::m_HintRadius);
}

void FTUXUIButton::Start() {
    ActionUIButton::Start();
    // Types other than these two keep the active state they were given.
    if (m_ButtonType == eFTUXUIButtonType::STORE) GetGameObject()->SetActive(true);
    if (m_ButtonType == eFTUXUIButtonType::EVENTS) GetGameObject()->SetActive(false);
}

void FTUXUIButton::EnableFtuxAsset(bool enabled) {
    // A hidden button keeps its glow as it was.
    if (!GetGameObject()->IsActiveInHierarchy()) return;
    // The glow's object and its pulse are switched together, so neither is left on without the
    // other.
    m_Glow->GetGameObject()->SetActive(enabled);
    m_Glow->SetIsEnabled(enabled);
}

}  // namespace TavixStudios::Velkar
