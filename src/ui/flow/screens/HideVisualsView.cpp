#include "ui/flow/screens/HideVisualsView.h"

using namespace Engine;

ENGINE_CLASS(HideVisualsView, View);
ENGINE_CLASS(DemoSplashView, View);

void HideVisualsView::Describe(Fields<HideVisualsView>& fields) {
    fields.Required("m_VisualsToHide", &HideVisualsView::m_VisualsToHide);
}

// The place in the world where the visuals were when the screen woke; each return goes back there.
void HideVisualsView::Awake() {
    View::Awake();
    m_InitialPosition = m_VisualsToHide->Position();
}

void HideVisualsView::OnFocusGain() {
    View::OnFocusGain();
    m_VisualsToHide->SetPosition(m_InitialPosition);
}

void HideVisualsView::OnFocusLost() {
    View::OnFocusLost();
    m_VisualsToHide->SetPosition(m_InitialPosition + OFFSCREEN_POSITION);
}
