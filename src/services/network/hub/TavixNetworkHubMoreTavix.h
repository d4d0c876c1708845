#pragma once

#include <memory>
#include <vector>

#include "core/time/Timer.h"
#include "services/network/hub/MoreTavix.h"
#include "ui/widgets/effects/UIImageAlpha.h"

namespace TavixStudios::TavixNetwork {

/// The full-screen popup that shows every promotion of the hub: one view per section of the record's layout.
class TavixNetworkHubMoreTavix final : public Engine::Component {
public:
    static constexpr const char* HUB_CAMERA_NAME = "HubCamera";
    static constexpr const char* LANDSCAPE_LAYOUT_PATH = "Prefabs/Layouts/Landscape/";
    static constexpr const char* PORTRAIT_LAYOUT_PATH = "Prefabs/Layouts/Portrait/";
    static constexpr const char* HUB_TYPE = "Hub";
    static constexpr const char* INTERSTITIAL_TYPE = "Interstitial";
    static constexpr float SKIP_TIME = 30.0f;

    static void Describe(Engine::Fields<TavixNetworkHubMoreTavix>& fields);

    void Cache(const std::shared_ptr<CachedAd>& record);
    void Show(const std::shared_ptr<CachedAd>& record);
    bool IsCached(const std::shared_ptr<CachedAd>& record) const;
    void ClearCache();
    void CleanUpViews();
    void OnClosePressed();
    void OnBackButtonPressed();
    void EnableTouches();
    void DisableTouches();
    /// Steps aside for a view of the flow, such as the exit gate, which would otherwise lie under the hub's camera.
    void SetHidden(bool hidden);
    Engine::Ref<Engine::Camera> HubCamera() const { return m_Camera; }
    /// Registers the popup's camera with the camera manager under HUB_CAMERA_NAME, without the fit, unless it is there.
    void RegisterHubCamera();
    bool IsCloseButtonVisible() const;

    Engine::Event<> OnAdDismissed;
    Engine::Event<> OnAdDisplayed;
    Engine::Event<> OnAdCacheSucceeded;
    Engine::Event<> OnAdCacheFailed;
    Engine::Event<const IconMetadata&> OnDownloadTapped;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;

    void DownloadTapped(const IconMetadata& icon) { OnDownloadTapped(icon); }
    void CacheSucceeded();
    void CacheFailed() { OnAdCacheFailed(); }
    void OnTimerDone();
    void OnAgeGateSuccess();
    void InternetStatusChange(bool reachable);

    Engine::Ref<Engine::Transform> m_LayoutContainer;
    Engine::Ref<TavixStudios::TavixUI::TXUIEventSystem> m_EventSystem;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_CloseButton;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<UIMoreTavixHeader> m_UIMoreTavixHeader;
    Engine::Ref<Engine::GameObject> m_BlurbHeader;
    Engine::Ref<UILocalizedAdText> m_UILocalizedAdText;
    Engine::Ref<UIImageAlpha> m_CloseButtonImageAlpha;
    std::vector<Engine::Ref<Engine::Camera>> m_DisabledCameras;
    Timer m_CloseButtonTimer{0.0f, true};
    Timer m_SkipTimeTracker{0.0f, true};
    std::vector<Engine::Ref<MoreTavixView>> m_CacheViews;
    int m_CacheCompleted = 0;
    std::shared_ptr<CachedAd> m_CachedAd;
    Engine::Action<> m_SavedAndroidBackButtonCallback;
    bool m_HasSavedBackButton = false;
    bool m_AudioManagerFocusChange = true;
    bool m_IsShowing = false;
};

}  // namespace TavixStudios::TavixNetwork
