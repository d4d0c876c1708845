#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/time/Timer.h"
#include "engine/scene/Component.h"
#include "services/network/hub/TavixNetworkHub.h"

class TXUIImage;
class TXUIButton;
class TXUIText;
class TXUIEventSystem;

namespace Engine {
class Camera;
class RenderTexture;
class CanvasGroup;
class CanvasRect;
}  // namespace Engine

namespace TavixStudios::Videos {
class TavixVideoPlayer;
}
namespace TavixStudios::Videos::Output::Video {
class RenderTextureVideoTarget;
}

namespace TavixStudios::TavixNetwork {

/// The screen's shape, sorted into the buckets that name the popups' folders.
class TavixNetworkHardwareSettings {
public:
    enum class ePlayerAspect { None = 0, _4x3 = 1, _2x1 = 2, _16x9 = 3, _3x4 = 4, _1x2 = 5, _9x16 = 6 };
    friend ENGINE_ENUM(ePlayerAspect, None, _4x3, _2x1, _16x9, _3x4, _1x2, _9x16);
    static constexpr const char* OTHERS = "Others";

    static bool IsPortrait();
    static ePlayerAspect PlayerAspect();
    static ePlayerAspect AspectOf(int width, int height);
    /// "16:9" and the like, from the long side over the short one, cut to two decimals; "Others" otherwise.
    static std::string GetAspectRatio();
    static std::string AspectRatioOf(int width, int height);
};

// ---- Widgets

/// One tappable app: its icon and its name.
class UIIcon : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIIcon>& fields);

    virtual void SetupIcon(Engine::Ref<Engine::Texture> texture, const std::string& storeKey, const std::string& line1,
                           const std::string& line2, const std::string& appName, const std::string& assetName,
                           int position);
    virtual void ToggleTouch(bool enable);
    void SetFrameVisible(bool visible);
    const IconMetadata& Metadata() const { return m_IconMetadata; }
    Engine::Ref<Engine::Texture> IconTexture() const { return m_IconMetadata.IconTexture; }

    Engine::Event<const IconMetadata&> ButtonTapped;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnTapped();

    Engine::Ref<TXUIImage> m_IconImage;
    Engine::Ref<TXUIButton> m_Button;
    Engine::Ref<TXUIText> m_AppNameLine1;
    Engine::Ref<TXUIText> m_AppNameLine2;
    Engine::Ref<Engine::GameObject> m_Frame;
    bool m_UserInterestSupported = true;
    bool SplitTitle = true;
    TappableHubAsset::eType m_AssetType = TappableHubAsset::eType::Ico;
    IconMetadata m_IconMetadata;
    Engine::Owned<Engine::Texture> m_OwnTexture;
};

/// The app's logo, tappable like its icon.
class UILogo final : public UIIcon {
public:
    static void Describe(Engine::Fields<UILogo>& fields);
    void SetupLogo(Engine::Ref<Engine::Texture> iconTexture, Engine::Owned<Engine::Texture> logoTexture,
                   const std::string& storeKey, const std::string& appName, const std::string& assetName);

private:
    Engine::Ref<TXUIImage> m_LogoImage;
    Engine::Owned<Engine::Texture> m_LogoTexture;
};

/// The panel and blurb that the portrait views stretch.
class UIContentContainer final : public Engine::Component {
public:
    UIContentContainer() : Component(Passive{}) {}
    static void Describe(Engine::Fields<UIContentContainer>& fields);
    void AddHeight(float height);

private:
    Engine::Ref<Engine::CanvasRect> m_PanelTransform;
    Engine::Ref<Engine::CanvasRect> m_BlurbTransform;
};

/// The maker's header over the popup, as a picture in the player's language.
class UIMoreTavixHeader final : public Engine::Component {
public:
    UIMoreTavixHeader() : Component(Passive{}) {}
    static void Describe(Engine::Fields<UIMoreTavixHeader>& fields);
    void ToggleUI(bool show);
    /// Shows the downloaded picture; without one the header keeps what it was authored with.
    void SetLocalizedHeader();

private:
    Engine::Ref<TXUIImage> m_HeaderImage;
    Engine::Owned<Engine::Texture> m_HeaderTexture;
};

/// The "Ad" label, whose backing fill widens to the left with the length of its translation.
class UILocalizedAdText final : public Engine::Component {
public:
    static constexpr float REFERENCE_STRING_LENGTH = 2.0f;
    static constexpr float REFERENCE_FILL_WIDTH = 12.0f;

    static void Describe(Engine::Fields<UILocalizedAdText>& fields);
    void UpdateAdText();

private:
    void Awake() override;

    Engine::Ref<TXUIText> m_AdText;
    Engine::Ref<Engine::CanvasRect> m_AdTextColorFill;
    float m_RectLength = 0.0f;
};

// ---- Views

/// One section of the popup.
class MoreTavixView : public Engine::Component {
public:
    static constexpr int INITIAL_APP_INDEX = 0;

    virtual void CreateLayout(const std::shared_ptr<CachedAd>& record) {}
    virtual void CachedAd(const std::shared_ptr<TavixNetwork::CachedAd>& record) { m_CachedAd = record; }
    /// Seconds before the close button shows; 0: at once.
    virtual float CloseButtonTimer() const { return 0.0f; }
    virtual bool ShouldTurnOffInGameCameras() const { return false; }
    virtual void SetDownloadButtonStatus(const Engine::Ref<Engine::GameObject>& downloadButton);
    virtual bool ShouldTurnOffTavixBranding() const { return false; }
    virtual void OnButtonClicked(const IconMetadata& icon) { ButtonTapped(icon); }

    const std::shared_ptr<TavixNetwork::CachedAd>& CachedAdvertisement() const { return m_CachedAd; }
    /// The last download of any view that the disk did not answer.
    static std::shared_ptr<CachedDownloadRequest>& LastDownloadRequest();

    Engine::Event<const IconMetadata&> ButtonTapped;
    Engine::Event<> OnCachedAdSuccess;
    Engine::Event<> OnCachedAdFailed;
    Engine::Event<> ClearCache;

protected:
    void OnDestroy() override;
    void CacheSuccess() { OnCachedAdSuccess(); }
    void CacheFailed() { OnCachedAdFailed(); }
    void NoMoreAppsToCache() { ClearCache(); }
    /// Downloads the creative and waits for its own address; the answer comes through OnMedia.
    void DownloadMedia(const std::string& assetName);
    virtual void OnMediaCompleted(const std::shared_ptr<CachedDownloadRequest>& request) {}
    /// Moves the campaign on; the popup closes once it wrapped to its first app.
    void OnMediaFailed();
    void SetupIcon(const Engine::Ref<UIIcon>& icon, int position);
    void SetupLogo(const Engine::Ref<UILogo>& logo, const Engine::Ref<UIIcon>& icon);
    void ApplyTappableButton(const Engine::Ref<Engine::GameObject>& downloadButton,
                             const Engine::Ref<TXUIButton>& tappable, const Engine::Ref<UIIcon>& icon);

    std::shared_ptr<TavixNetwork::CachedAd> m_CachedAd;

private:
    void StopListening();

    std::string m_WaitedAddress;
};

/// The grid of large app icons that the hub button opens.
class MoreTavixHubIcons final : public MoreTavixView {
public:
    static void Describe(Engine::Fields<MoreTavixHubIcons>& fields);
    void CachedAd(const std::shared_ptr<TavixNetwork::CachedAd>& record) override;
    void CreateLayout(const std::shared_ptr<TavixNetwork::CachedAd>& record) override;

private:
    Engine::Ref<UIIcon> m_Template;
    Engine::Ref<Engine::Transform> m_IconsContainer;
    int m_IconSize = 1;
};

/// A still picture of one app, with its icon, logo and download button.
class MoreTavixImagePopupView : public MoreTavixView {
public:
    static void Describe(Engine::Fields<MoreTavixImagePopupView>& fields);
    void CachedAd(const std::shared_ptr<TavixNetwork::CachedAd>& record) override;
    void CreateLayout(const std::shared_ptr<TavixNetwork::CachedAd>& record) override;
    bool ShouldTurnOffTavixBranding() const override;
    void OnButtonClicked(const IconMetadata& icon) override;

protected:
    void OnMediaCompleted(const std::shared_ptr<CachedDownloadRequest>& request) override;

    Engine::Ref<UIIcon> m_UIIcon;
    Engine::Ref<TXUIImage> m_StaticImage;
    Engine::Ref<UILogo> m_AppLogo;
    Engine::Ref<Engine::GameObject> m_DownloadButton;
    Engine::Ref<TXUIButton> m_ImageTapableButton;
};

/// Plays the promotion's video on the popup.
class TavixNetworkVideoPlayer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TavixNetworkVideoPlayer>& fields);
    void ShowVideoAd(const std::shared_ptr<TavixNetwork::CachedAd>& record);
    void StopVideoPlayback();
    void ClosePlayer();
    void Pause();
    void Resume();
    bool IsPaused() const;
    Engine::Ref<Videos::TavixVideoPlayer> Player() const { return m_Player; }

private:
    void Awake() override;
    void LateUpdate() override;

    Engine::Ref<Engine::GameObject> m_Content;
    Engine::Ref<Videos::TavixVideoPlayer> m_Player;
    Engine::Ref<Videos::Output::Video::RenderTextureVideoTarget> m_Target;
    Engine::Ref<TXUIImage> m_Surface;
    std::shared_ptr<TavixNetwork::CachedAd> m_CachedAd;
    Engine::Ref<Engine::Texture> m_ShownTexture;
    Engine::Owned<Engine::RenderTexture> m_OwnTexture;
};

/// The video of one app, looping, with its icon, logo and download button.
class MoreTavixVideoPopupView : public MoreTavixView {
public:
    static void Describe(Engine::Fields<MoreTavixVideoPopupView>& fields);
    void CachedAd(const std::shared_ptr<TavixNetwork::CachedAd>& record) override;
    void CreateLayout(const std::shared_ptr<TavixNetwork::CachedAd>& record) override;
    bool ShouldTurnOffInGameCameras() const override { return true; }
    bool ShouldTurnOffTavixBranding() const override;
    void OnButtonClicked(const IconMetadata& icon) override;

protected:
    void OnMediaCompleted(const std::shared_ptr<CachedDownloadRequest>& request) override;
    void OnDestroy() override;
    void OnGateSucceeded();
    void OnGateClosed();

    Engine::Ref<TavixNetworkVideoPlayer> m_VideoPlayer;
    /// The app's still, behind the video until its first frame.
    Engine::Ref<TXUIImage> m_Poster;
    Engine::Owned<Engine::Texture> m_PosterTexture;
    Engine::Ref<UIIcon> m_UIIcon;
    Engine::Ref<UILogo> m_AppLogo;
    Engine::Ref<Engine::GameObject> m_DownloadButton;
    Engine::Ref<TXUIButton> m_VideoTapableButton;
};

/// The video popup of placements, whose close button waits for the placement's delay.
class MoreTavixVideoTriggerView final : public MoreTavixVideoPopupView {
public:
    static void Describe(Engine::Fields<MoreTavixVideoTriggerView>& fields);
    float CloseButtonTimer() const override;
};

}  // namespace TavixStudios::TavixNetwork
