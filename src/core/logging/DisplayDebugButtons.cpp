/*
 * Describes the buttons' placement fields and reads from the preferences whether to show them.
 */
#include "core/logging/DisplayDebugButtons.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Preferences.h"

ENGINE_CLASS(DisplayDebugButtons, Engine::Component);

void DisplayDebugButtons::Describe(Engine::Fields<DisplayDebugButtons>& fields) {
    fields.Optional("m_ScreenSpacePosition", &DisplayDebugButtons::m_ScreenSpacePosition);
    fields.Optional("m_ScreenPercentageSize", &DisplayDebugButtons::m_ScreenPercentageSize);
    fields.Optional("m_FontSize", &DisplayDebugButtons::m_FontSize);
}

// With nothing stored the fallback of 1 shows the buttons; a stored value other than 1 hides them.
bool DisplayDebugButtons::DisplayDebugButton() {
    return Engine::Preferences::GetInt(SAVE_KEY, 1) == 1;
}
