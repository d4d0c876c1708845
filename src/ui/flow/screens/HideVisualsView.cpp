#include "ui/flow/screens/HideVisualsView.h"

using namespace Engine;

ENGINE_CLASS(HideVisualsView, View);
ENGINE_CLASS(DemoSplashView, View);

void HideVisualsView::Describe(Fields<HideVisualsView>& fields) {
    fields.Required("m_VisualsToHide", &HideVisualsView::m_VisualsToHide);
}

// The place is local: a popup is moved to its depth after it has woken, and must come back there.
void HideVisualsView::Awake() {
    View::Awake();
    m_InitialPosition = m_VisualsToHide->LocalPosition();
}

void HideVisualsView::OnFocusGain() {
    View::OnFocusGain();
    m_VisualsToHide->SetLocalPosition(m_InitialPosition);
}

void HideVisualsView::OnFocusLost() {
    View::OnFocusLost();
    m_VisualsToHide->SetLocalPosition(m_InitialPosition + OFFSCREEN_POSITION);
}
