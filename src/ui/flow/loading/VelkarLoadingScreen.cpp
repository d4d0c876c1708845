/*
 * Fades the loading screen out once the flow has asked it to hide and, for a newly loaded run, the
 * first piece of road has been reported. The two can come in either order: a pair of flags
 * remembers which came first, and the later one starts the fade.
 */
#include "ui/flow/loading/VelkarLoadingScreen.h"

#include "ui/flow/loading/LoadingScreenAnimator.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/flow/screens/View.h"

using namespace Engine;

namespace TavixStudios::Velkar::AppLauncher {

ENGINE_CLASS(VelkarLoadingScreen, LoadingScreen);

void VelkarLoadingScreen::Describe(Fields<VelkarLoadingScreen>& fields) {
    fields.Required("m_Animator", &VelkarLoadingScreen::m_Animator);
}

void VelkarLoadingScreen::OnShowSequenceStarted() {
    // Forgets the road reported before this show, so that the next run is waited for again.
    m_IsRoadReady = false;
    m_Animator->StartAnimation({this, &VelkarLoadingScreen::OnShown});
}

void VelkarLoadingScreen::OnHidingSequenceStarted() {
    // A run that is only being uncovered has its road already, and will report none.
    const Ref<View> view = FlowManager::Instance()->CurrentView();
    const bool isNewRun =
        view && view->Key() == FlowManagerUtility::GAME_SCENE && view->State() == View::eStateId::LOADED;
    m_IsWaitingForRoad = isNewRun && !m_IsRoadReady;
    if (!m_IsWaitingForRoad) OnLoadingDone();
}

void VelkarLoadingScreen::OnFirstSegmentSpawned() {
    m_IsRoadReady = true;
    // The exchange ends the wait, so a second report cannot start the fade again.
    if (std::exchange(m_IsWaitingForRoad, false)) OnLoadingDone();
}

void VelkarLoadingScreen::OnLoadingDone() {
    m_Animator->FadeOut({this, &VelkarLoadingScreen::OnHidden});
}

}  // namespace TavixStudios::Velkar::AppLauncher
