/*
 * Carries a loading screen from Show to OnShown and from Hide to OnHidden, and reports each end to
 * the stored callbacks.
 */
#include "ui/flow/loading/LoadingScreen.h"

using namespace Engine;

ENGINE_CLASS(LoadingScreen, Component);

void LoadingScreen::Describe(Fields<LoadingScreen>& fields) {
    fields.Optional("m_DestroyOnHidden", &LoadingScreen::m_DestroyOnHidden);
    fields.Optional("m_DeactivateAfterLoading", &LoadingScreen::m_DeactivateAfterLoading);
}

void LoadingScreen::OnDestroy() {
    m_ShowDelegate.Clear();
    m_HideDelegate.Clear();
}

void LoadingScreen::Show(Action<> show, const Table& flowParameters) {
    m_FlowParameters = flowParameters;
    m_ShowDelegate.Add(show);
    GetGameObject()->SetActive(true);
    // Has to precede the sequence, which in this class reaches OnShown within the same call and
    // clears the flag.
    SetIsBusy(true);
    StartShowSequence();
}

void LoadingScreen::Hide(Action<> hide) {
    m_HideDelegate.Add(hide);
    SetIsBusy(true);
    StartHideSequence();
}

void LoadingScreen::OnShown() {
    m_IsBusy = false;
    // The event is emptied before it is raised, so a callback added meanwhile waits for the next
    // show.
    std::exchange(m_ShowDelegate, {}).Raise();
}

void LoadingScreen::OnHidden() {
    // Unlike in OnShown, the screen still counts as busy while these callbacks run.
    std::exchange(m_HideDelegate, {}).Raise();
    m_IsBusy = false;
    if (m_DeactivateAfterLoading) GetGameObject()->SetActive(false);
    if (m_DestroyOnHidden) DestroyLoadingScreen();
}

void LoadingScreen::DestroyLoadingScreen() {
    Destroy(GetGameObject());
}
