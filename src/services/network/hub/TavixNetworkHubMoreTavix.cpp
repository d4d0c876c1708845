/*
 * Runs the hub's promotion popup from loading its views to its dismissal. Cache creates one view
 * for each section of the layout and waits until all have reported; Show then displays them and
 * takes over the back button, the audio focus handling and, if a view asks for it, the game's
 * cameras. What was taken is remembered in members and handed back by OnClosePressed, ClearCache
 * or OnDestroy. The close button, the back button, a lost connection and an application pause all
 * end in OnClosePressed, which finishes through ClearCache. The m_IsShowing flag tells ClearCache
 * whether it is ending a display or a failed load.
 */
#include "services/network/hub/TavixNetworkHubMoreTavix.h"

#include "services/network/hub/TavixNetworkHubAgeGate.h"
#include "services/settings/agegate/AgeGateTelemetry.h"

#include <algorithm>
#include <cmath>

#include "core/web/TavixInternetReachability.h"
#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "media/audio/AudioManager.h"
#include "media/video/TavixVideoPlayer.h"
#include "media/video/VideoResource.h"
#include "media/video/VideoTargets.h"
#include "presentation/cameras/CameraManager.h"
#include "services/network/core/NetworkUtilities.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/distribution/AppDistribution.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/ViewNode.h"
#include "ui/flow/toolkit/TXUIButton.h"
#include "ui/flow/toolkit/TXUIEventSystem.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIText.h"

namespace TavixStudios::TavixNetwork {

using Engine::Ref;

ENGINE_CLASS(TavixNetworkHubMoreTavix, Engine::Component);

void TavixNetworkHubMoreTavix::Describe(Engine::Fields<TavixNetworkHubMoreTavix>& fields) {
    // The references are optional, so a popup may lack some of them; this is why later code tests
    // them before use.
    fields.Optional("m_LayoutContainer", &TavixNetworkHubMoreTavix::m_LayoutContainer);
    fields.Optional("m_EventSystem", &TavixNetworkHubMoreTavix::m_EventSystem);
    fields.Optional("m_CanvasGroup", &TavixNetworkHubMoreTavix::m_CanvasGroup);
    fields.Optional("m_CloseButton", &TavixNetworkHubMoreTavix::m_CloseButton);
    fields.Optional("m_Camera", &TavixNetworkHubMoreTavix::m_Camera);
    fields.Optional("m_UIMoreTavixHeader", &TavixNetworkHubMoreTavix::m_UIMoreTavixHeader);
    fields.Optional("m_BlurbHeader", &TavixNetworkHubMoreTavix::m_BlurbHeader);
    fields.Optional("m_UILocalizedAdText", &TavixNetworkHubMoreTavix::m_UILocalizedAdText);
    fields.Optional("m_CloseButtonImageAlpha", &TavixNetworkHubMoreTavix::m_CloseButtonImageAlpha);
}

void TavixNetworkHubMoreTavix::Awake() {
    // The popup outlives scene changes and waits inactive until Show. InternetStatusChange relies
    // on that, taking an active object to mean a popup on screen.
    Engine::DontDestroyOnLoad(GetGameObject());
    GetGameObject()->SetActive(false);
    TavixInternetReachability::Instance()->RegisterCallback({this, &TavixNetworkHubMoreTavix::InternetStatusChange});
    RegisterHubCamera();
    // The popup's camera covers the whole window, but what it shows stands in the column of the game's fitted
    // cameras, as every other popup does in a window of another shape.
    if (m_CanvasGroup && !CameraManager::IsInstanceNull())
        if (const Ref<Engine::Canvas> canvas = m_CanvasGroup->GetComponent<Engine::Canvas>())
            canvas->SetViewCamera(CameraManager::Instance()->GUICamera());
    if (m_CloseButton) m_CloseButton->Click.Add(this, [this] { OnClosePressed(); });
}

void TavixNetworkHubMoreTavix::OnDestroy() {
    // Each singleton is tested first because at shutdown it may already be gone. The callback is
    // removed with the same object and method pair that Awake registered.
    if (!TavixInternetReachability::IsInstanceNull())
        TavixInternetReachability::Instance()->UnRegisterCallback(
            {this, &TavixNetworkHubMoreTavix::InternetStatusChange});
    TavixNetworkHubAdService::OnAgeGateSuccess().RemoveAll(this);
    if (!CameraManager::IsInstanceNull()) {
        // A popup that took over the name from this one keeps it.
        const auto manager = CameraManager::Instance();
        const Ref<Engine::Camera> registered = manager->Find(HUB_CAMERA_NAME);
        // The name is released only if it is registered and its camera is either gone or this
        // popup's own.
        if (std::ranges::count(manager->RegisteredKeys(), HUB_CAMERA_NAME) > 0 &&
            (!registered || registered == m_Camera))
            manager->UnregisterCamera(HUB_CAMERA_NAME);
    }
    // Covers a popup destroyed while it shows, which would otherwise leave the game's cameras
    // switched off.
    for (const Ref<Engine::Camera>& camera : m_DisabledCameras)
        if (camera) camera->SetEnabled(true);
    if (m_IsShowing && !FlowManager::IsInstanceNull()) {
        FlowManager::Instance()->SetOnBackButtonPressed(m_SavedAndroidBackButtonCallback);
        if (!AudioManager::IsInstanceNull())
            AudioManager::Instance()->SetShouldHandleFocusChange(m_AudioManagerFocusChange);
    }
}

void TavixNetworkHubMoreTavix::RegisterHubCamera() {
    if (!m_Camera) return;
    const auto manager = CameraManager::Instance();
    // The key list is asked as well as Find, so a name whose camera has been destroyed still
    // counts as taken and is freed before the new registration.
    if (std::ranges::count(manager->RegisteredKeys(), HUB_CAMERA_NAME) > 0) {
        if (manager->Find(HUB_CAMERA_NAME) == m_Camera) return;
        // The popup of the last load, which goes at the end of this frame, still holds the name.
        manager->UnregisterCamera(HUB_CAMERA_NAME);
    }
    manager->RegisterCamera(HUB_CAMERA_NAME, m_Camera, false);
}

void TavixNetworkHubMoreTavix::Update() {
    // Show may hide the close button until this timer raises m_OnDone, so the timer has to be
    // updated for the button to return.
    m_CloseButtonTimer.Update();
    m_SkipTimeTracker.Update();
}

void TavixNetworkHubMoreTavix::Cache(const std::shared_ptr<CachedAd>& record) {
    m_CachedAd = record;
    // Views of the previous load go first, together with their count of finished loads, so that
    // the new load starts from zero.
    CleanUpViews();
    if (!record || !record->Layout) return CacheFailed();
    const bool portrait = TavixNetworkHardwareSettings::IsPortrait();
    std::string folder = std::string(portrait ? PORTRAIT_LAYOUT_PATH : LANDSCAPE_LAYOUT_PATH) +
                         Engine::EnumName(TavixNetworkHardwareSettings::PlayerAspect());
    // The fallback folder of the same orientation, "_3x4" in portrait and "_4x3" in landscape, for
    // an aspect that has no views of its own.
    const std::string fallback =
        std::string(portrait ? PORTRAIT_LAYOUT_PATH : LANDSCAPE_LAYOUT_PATH) + (portrait ? "_3x4" : "_4x3");
    std::vector<Ref<MoreTavixView>> created;
    for (const std::string& section : record->Layout->Sections()) {
        Ref<MoreTavixView> view = Engine::Resources::Load<MoreTavixView>(folder + "/" + section);
        if (!view) {
            // The switch lasts for the rest of the loop: once one section is missing for the
            // aspect, the later sections are also looked up in the fallback folder.
            folder = fallback;
            view = Engine::Resources::Load<MoreTavixView>(folder + "/" + section);
        }
        if (!view) {
            Engine::Log::Error("The hub has no view {}/{}", folder, section);
            // A section missing from both folders is left out and the others still load; the load
            // fails below only if no view was created.
            continue;
        }
        const Ref<MoreTavixView> instance = Engine::Instantiate(view, m_LayoutContainer);
        // The handlers are attached before CachedAd is called in the second loop, since a view may
        // answer during that call.
        instance->ButtonTapped.Add(this, [this](const IconMetadata& icon) { DownloadTapped(icon); });
        instance->OnCachedAdSuccess.Add(this, [this] { CacheSucceeded(); });
        instance->OnCachedAdFailed.Add(this, [this] { CacheFailed(); });
        instance->ClearCache.Add(this, [this] { ClearCache(); });
        m_CacheViews.push_back(instance);
        created.push_back(instance);
    }
    if (m_CacheViews.empty()) return CacheFailed();
    // The views are listed before any of them loads, so that an answer from the disk counts against all of them.
    for (const Ref<MoreTavixView>& view : created)
        if (view) view->CachedAd(record);
}

void TavixNetworkHubMoreTavix::CacheSucceeded() {
    // Success is announced once, by the last view to report: with three views the first two calls
    // return here and the third goes on. This relies on each view reporting success once per load.
    if (++m_CacheCompleted < static_cast<int>(m_CacheViews.size())) return;
    m_CacheCompleted = 0;
    OnAdCacheSucceeded();
}

// Compares layout names only, so a record for another app with the same layout also counts as
// cached.
bool TavixNetworkHubMoreTavix::IsCached(const std::shared_ptr<CachedAd>& record) const {
    if (m_CacheViews.empty() || !record || !record->Layout) return false;
    for (const Ref<MoreTavixView>& view : m_CacheViews) {
        const auto& held = view ? view->CachedAdvertisement() : nullptr;
        if (held && held->Layout && held->Layout->Name() == record->Layout->Name()) return true;
    }
    return false;
}

void TavixNetworkHubMoreTavix::Show(const std::shared_ptr<CachedAd>& record) {
    if (!record || !record->Layout) return;
    // Uses the views that Cache created; it does not load any itself.
    GetGameObject()->SetActive(true);
    m_IsShowing = true;
    bool camerasOff = false;
    for (const Ref<MoreTavixView>& view : m_CacheViews) {
        if (!view) continue;
        view->CreateLayout(record);
        // One view asking for it is enough to turn the game's cameras off.
        camerasOff = camerasOff || view->ShouldTurnOffInGameCameras();
        if (view->ShouldTurnOffTavixBranding() && m_BlurbHeader && m_UIMoreTavixHeader) {
            m_UIMoreTavixHeader->ToggleUI(false);
            m_BlurbHeader->SetActive(false);
        }
        // The first view with a delay of at least one second sets the timer, and later views don't
        // restart it. A delay of 0.5 leaves the close button as it is.
        if (!m_CloseButtonTimer.IsStarted() && view->CloseButtonTimer() >= 1.0f) {
            if (m_CloseButton) m_CloseButton->GetGameObject()->SetActive(false);
            m_CloseButtonTimer.m_OnDone.RemoveAll(this);
            m_CloseButtonTimer.m_OnDone.Add(this, [this] { OnTimerDone(); });
            m_CloseButtonTimer.Start(view->CloseButtonTimer());
            // Measures how long the promotion was watched; OnClosePressed reports the time if the
            // popup closes before SKIP_TIME has passed.
            m_SkipTimeTracker.Start(SKIP_TIME);
        }
    }
    if (camerasOff && m_Camera) {
        for (const Ref<Engine::Camera>& camera : Engine::Camera::AllCameras()) {
            // Cameras already off are passed over and stay out of m_DisabledCameras, so closing
            // does not switch on a camera that the game had off. Cameras with the popup's own
            // culling mask keep drawing.
            if (camera == m_Camera || !camera->IsEnabled() ||
                camera->CullingMask().bits == m_Camera->CullingMask().bits)
                continue;
            camera->SetEnabled(false);
            m_DisabledCameras.push_back(camera);
        }
        // With the other cameras off, the popup's camera has to clear the colour itself;
        // OnClosePressed sets it back to clearing depth only.
        m_Camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        m_Camera->SetBackgroundColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    if (m_UILocalizedAdText) m_UILocalizedAdText->UpdateAdText();
    if (m_UIMoreTavixHeader) m_UIMoreTavixHeader->SetLocalizedHeader();
    OnAdDisplayed();
    if (!FlowManager::IsInstanceNull()) {
        const auto flow = FlowManager::Instance();
        // The current handler has to be saved before it is replaced, as it is what closing puts
        // back.
        m_SavedAndroidBackButtonCallback = flow->OnBackButtonPressed();
        flow->SetOnBackButtonPressed({this, &TavixNetworkHubMoreTavix::OnBackButtonPressed});
    }
    // Removing first keeps a single subscription even if Show runs again for the same popup.
    TavixNetworkHubAdService::OnAgeGateSuccess().RemoveAll(this);
    TavixNetworkHubAdService::OnAgeGateSuccess().Add(this, [this] { OnAgeGateSuccess(); });
    if (!AudioManager::IsInstanceNull()) {
        const auto audio = AudioManager::Instance();
        // The earlier setting is saved, not assumed to be true, so closing restores whatever the
        // game had chosen.
        m_AudioManagerFocusChange = audio->ShouldHandleFocusChange();
        audio->SetShouldHandleFocusChange(false);
    }
}

bool TavixNetworkHubMoreTavix::IsCloseButtonVisible() const {
    return m_CloseButton && m_CloseButton->GetGameObject()->IsActiveSelf();
}

// Ends the enforced wait: the button becomes active and fades in, and from then on the back button
// works too.
void TavixNetworkHubMoreTavix::OnTimerDone() {
    if (m_CloseButton) m_CloseButton->GetGameObject()->SetActive(true);
    if (m_CloseButtonImageAlpha) m_CloseButtonImageAlpha->StartFadeIn();
    m_CloseButtonTimer.Stop();
    m_CloseButtonTimer.m_OnDone.RemoveAll(this);
}

// The common way out of a display. It gives back the audio setting and the cameras and lifts the
// exit gate suppression before ClearCache destroys the views.
void TavixNetworkHubMoreTavix::OnClosePressed() {
    if (!AudioManager::IsInstanceNull())
        AudioManager::Instance()->SetShouldHandleFocusChange(m_AudioManagerFocusChange);
    TavixNetworkHubAdService::OnAgeGateSuccess().RemoveAll(this);
    TavixNetworkHubAdService::SetSuppressExitGate(false);
    for (const Ref<Engine::Camera>& camera : m_DisabledCameras)
        if (camera) camera->SetEnabled(true);
    m_DisabledCameras.clear();
    if (m_Camera) m_Camera->SetClearFlags(Engine::CameraClearFlags::Depth);
    // Only an early close counts as a skip. The time is rounded down to whole seconds, so 3.8 is
    // sent as "3".
    if (m_SkipTimeTracker.IsStarted() && !m_SkipTimeTracker.IsDone()) {
        UserActivity::AddToHubTelemery("video_skipped_after",
                                       std::to_string(static_cast<int>(std::floor(m_SkipTimeTracker.TimeSpent()))));
        m_SkipTimeTracker.Stop();
    }
    // Has to run while m_IsShowing is still true, so that the close is reported as a dismissal and
    // not as a failed load. The camera list is already empty, so ClearCache has none left to
    // switch on.
    ClearCache();
}

void TavixNetworkHubMoreTavix::OnBackButtonPressed() {
    // While the close button is hidden, a back press does nothing, so back can't cut short the
    // wait set by a view.
    if (IsCloseButtonVisible()) OnClosePressed();
}

void TavixNetworkHubMoreTavix::CleanUpViews() {
    for (const Ref<MoreTavixView>& view : m_CacheViews)
        if (view) Engine::Destroy(view->GetGameObject());
    m_CacheViews.clear();
    m_CacheCompleted = 0;
}

void TavixNetworkHubMoreTavix::ClearCache() {
    // Kept in a local because the flag is lowered at once, yet still decides at the end which
    // event is raised.
    const bool wasShowing = m_IsShowing;
    if (wasShowing) {
        // A view that clears the popup while it shows still hands back what the display took.
        m_IsShowing = false;
        if (!AudioManager::IsInstanceNull())
            AudioManager::Instance()->SetShouldHandleFocusChange(m_AudioManagerFocusChange);
        for (const Ref<Engine::Camera>& camera : m_DisabledCameras)
            if (camera) camera->SetEnabled(true);
        m_DisabledCameras.clear();
        if (!FlowManager::IsInstanceNull()) {
            // A screen that leaves the game on back asks through the flow's own prompt.
            const auto flow = FlowManager::Instance();
            const ViewNode* node = flow->CurrentViewNode();
            flow->SetOnBackButtonPressed(node && !node->ExitsOnBack ? m_SavedAndroidBackButtonCallback : nullptr);
        }
    }
    // The views are gone and the object is inactive before either event below is raised, so a
    // listener that starts a new load from the event doesn't have its views cleaned up here.
    CleanUpViews();
    GetGameObject()->SetActive(false);
    if (!wasShowing) {
        // During a load, a campaign whose media all failed is a failed load, not a dismissal.
        OnAdCacheFailed();
        return;
    }
    OnAdDismissed();
}

// Steps aside for another view without ending the display. The switched-off cameras stay listed in
// m_DisabledCameras, so showing the popup again turns them off and closing it still restores them.
void TavixNetworkHubMoreTavix::SetHidden(bool hidden) {
    if (m_Camera) m_Camera->SetEnabled(!hidden);
    // The game's cameras that the video switched off draw the flow's view meanwhile.
    for (const Ref<Engine::Camera>& camera : m_DisabledCameras)
        if (camera) camera->SetEnabled(hidden);
    if (hidden)
        DisableTouches();
    else
        EnableTouches();
}

void TavixNetworkHubMoreTavix::EnableTouches() {
    if (m_CanvasGroup) m_CanvasGroup->SetBlocksRaycasts(true);
    if (m_EventSystem) m_EventSystem->SetEnabled(true);
}

void TavixNetworkHubMoreTavix::DisableTouches() {
    // The group and the event system are switched together, so a hidden popup neither catches
    // touches meant for the game nor handles its own.
    if (m_CanvasGroup) m_CanvasGroup->SetBlocksRaycasts(false);
    if (m_EventSystem) m_EventSystem->SetEnabled(false);
}

void TavixNetworkHubMoreTavix::OnAgeGateSuccess() {
    // The request's Type is the campaign's name; without it there is nothing to look up.
    if (!m_CachedAd || !m_CachedAd->CurrentServingRequest || m_CachedAd->CurrentServingRequest->Type.empty()) return;
    auto* configuration = TavixNetworkHubAdService::Configuration();
    const LocationEntry* campaign =
        configuration ? configuration->GetLocationByType(m_CachedAd->CurrentServingRequest->Type) : nullptr;
    // An unknown campaign leaves the setting alone. Whatever is set here lasts until
    // OnClosePressed puts it back to false.
    if (campaign) TavixNetworkHubAdService::SetSuppressExitGate(campaign->SuppressExitGate());
}

void TavixNetworkHubMoreTavix::InternetStatusChange(bool reachable) {
    // Regaining the connection has no effect, nor does losing it while views are only loading, as
    // the object is still inactive then.
    if (!reachable && GetGameObject()->IsActiveSelf()) OnClosePressed();
}

void TavixNetworkHubMoreTavix::OnApplicationPause(bool) {
    // The argument is ignored, so going to the background and coming back both arrive here. The
    // first closes the popup and lowers m_IsShowing, which makes the second return at once.
    if (m_CacheViews.empty() || !m_IsShowing) return;
    // A store view shown inside the game keeps the promotion under it.
    if (const IAppDistributor* store = TavixNetworkService::Distributer(); store && store->StoreViewActive()) return;
    // Recorded before the close, so the reason is added before the dismissal event goes out.
    UserActivity::AddToHubTelemery("close_reason", "CloseApp");
    OnClosePressed();
}

}  // namespace TavixStudios::TavixNetwork
