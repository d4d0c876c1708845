/*
 * Shows an icon only while the button is pressed: OnButtonDown turns it on, and release, fire and
 * cancel each run the base button's step first and then turn it off.
 */
#include "debug/dashboard/InvisibleUIButton.h"

#include "engine/scene/GameObject.h"

ENGINE_CLASS(InvisibleUIButton, UIButton);

void InvisibleUIButton::Describe(Engine::Fields<InvisibleUIButton>& fields) {
    fields.Optional("m_DissapearingIcon", &InvisibleUIButton::m_DissapearingIcon);
}

void InvisibleUIButton::Start() {
    UIButton::Start();
    ShowIcon(false);
}

bool InvisibleUIButton::OnButtonDown() {
    ShowIcon(true);
    return UIButton::OnButtonDown();
}

void InvisibleUIButton::OnButtonUp() {
    UIButton::OnButtonUp();
    ShowIcon(false);
}

void InvisibleUIButton::OnButtonFire() {
    UIButton::OnButtonFire();
    ShowIcon(false);
}

void InvisibleUIButton::OnButtonCancel() {
    UIButton::OnButtonCancel();
    ShowIcon(false);
}

// The icon is optional; without one the button works as usual.
void InvisibleUIButton::ShowIcon(bool show) {
    if (m_DissapearingIcon) m_DissapearingIcon->SetActive(show);
}
