/*
 * Races a preload of the intro advertisement against a timeout and leaves the screen by whichever
 * exit comes first. A successful preload shows the advertisement, and its display stops the timer;
 * from then on its status changes decide when to leave. The exits meet in GoToNextScene, where
 * m_IsLeaving lets just the first one start the routine that triggers the next action.
 */
#include "services/advertising/views/AdvertisementIntroView.h"

#include "core/pausing/PauseManager.h"
#include "engine/assets/Fields.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/advertising/services/AdvertisementStatusHandler.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;

namespace Tavix::Advertisements {

ENGINE_CLASS(AdvertisementIntroView, View);

void AdvertisementIntroView::Describe(Fields<AdvertisementIntroView>& fields) {
    fields.Required("m_ActionKey", &AdvertisementIntroView::m_ActionKey);
}

void AdvertisementIntroView::Update() {
    View::Update();
    // The timeout stands still while the game is paused, so a pause does not use up the waiting
    // time.
    if (!PauseManager::Instance()->IsPaused()) m_TimeoutTimer.Update();
}

void AdvertisementIntroView::OnViewOpened() {
    View::OnViewOpened();
    if (!AdvertisementHelper::CanShowAdvertisement(INTRO_LOCATION, false)) return GoToNextScene();
    // Both handlers are in place before the preload is requested, so a result that comes at once
    // is not missed.
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks({this, &AdvertisementIntroView::OnAdstatusReceived});
    AdvertisementHelper::OnPreloadResult().Add(this, &AdvertisementIntroView::PreloadResult);
    AdvertisementHelper::PreloadAdvertisement(INTRO_LOCATION, false);
    m_TimeoutTimer.m_OnDone.Add(this, &AdvertisementIntroView::GoToNextScene);
    m_TimeoutTimer.Start(static_cast<float>(AdvertisementHelper::IntroAdvertisementTimeOutTime()));
}

void AdvertisementIntroView::PreloadResult(bool success, const std::string& location) {
    if (success) {
        AdvertisementHelper::ShowAdvertisement(INTRO_LOCATION, 0.0f, "", false);
    } else {
        GoToNextSceneError(location);
    }
}

void AdvertisementIntroView::GoToNextSceneError(const std::string& location) {
    // A substring match, so "IntroVideo" and "X_IntroVideo" both move on, while a failure for
    // "MainMenu" is ignored and the view goes on waiting.
    if (location.find(INTRO_LOCATION) != std::string::npos) GoToNextScene();
}

void AdvertisementIntroView::OnAdstatusReceived(AdStatusListener& listener) {
    using Status = AdStatusListener::Status;
    switch (listener.GetStatus()) {
        case Status::AD_DISPLAYED: StopTimer(); break;
        case Status::AD_CLOSED_BY_USER:
        case Status::AD_DISMISSED: GoToNextScene(); break;
        case Status::AD_DISPLAY_FAILED: GoToNextSceneError(listener.AdInfo().LastShownLocation); break;
        case Status::AD_PAUSED: OnInterstitialClick(); break;
        default: break;
    }
}

void AdvertisementIntroView::GoToNextScene() {
    // Done even when the view is already leaving, so that a late preload cannot show an
    // advertisement over the next screen.
    AdvertisementHelper::OnPreloadResult().Remove(this, &AdvertisementIntroView::PreloadResult);
    // The exchange returns the old value: the first caller gets false and goes on, later ones get
    // true and stop. A timeout and a dismissal can both arrive here.
    if (std::exchange(m_IsLeaving, true)) return;
    StartRoutine(LeaveWhenFree());
}

Routine AdvertisementIntroView::LeaveWhenFree() {
    while (FlowManager::Instance()->IsBusy()) co_await WaitForNextFrame();
    // Unregistered before the action, so status changes during the move no longer reach this view.
    AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks({this, &AdvertisementIntroView::OnAdstatusReceived});
    FlowManager::Instance()->TriggerAction(m_ActionKey);
}

void AdvertisementIntroView::OnDestroy() {
    // Covers a view that is destroyed before its leaving routine has finished.
    AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks({this, &AdvertisementIntroView::OnAdstatusReceived});
    View::OnDestroy();
}

}  // namespace Tavix::Advertisements
