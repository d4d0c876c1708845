#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/time/Timer.h"
#include "engine/scene/Component.h"
#include "services/network/hub/TavixNetworkHub.h"

namespace TavixStudios::TavixUI {
class TXUIImage;
}
namespace TavixStudios::TavixUI {
class TXUIButton;
}
namespace TavixStudios::TavixUI {
class TXUIText;
}
namespace TavixStudios::TavixUI {
class TXUIEventSystem;
}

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
    static constexpr float RATIO_19_9 = 2.11f;
    static constexpr float RATIO_2_1 = 2.0f;
    static constexpr float RATIO_16_9 = 1.77f;
    static constexpr float RATIO_160_93 = 1.72f;
    static constexpr float RATIO_16_10 = 1.6f;
    static constexpr float RATIO_4_3 = 1.33f;
    static constexpr float RATIO_75_133 = 0.56f;
    static const std::vector<std::pair<float, const char*>>& ASPECT_RATIO_LIST();

    static bool IsPortrait();
    /// Sorted again at every read.
    static ePlayerAspect PlayerAspect();
    static void SetPlayerAspect();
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

    /// Shows the frame, takes the app's facts and shows them.
    virtual void SetupIcon(Engine::Ref<Engine::Texture> texture, const std::string& storeKey, const std::string& line1,
                           const std::string& line2, const std::string& appName, const std::string& assetName,
                           int position);
    /// Shows the facts held; nothing without an icon.
    virtual void SetupIcon();
    /// Show or hide the icon's frame.
    virtual void EnableUI();
    virtual void DisableUI();
    virtual void ToggleTouch(bool enable);
    /// The tap: recorded, then the vote of a concept app or the tap event; nothing for an app that leads nowhere.
    void OnIconClicked();
    const IconMetadata& Metadata() const { return m_IconMetadata; }
    Engine::Ref<Engine::Texture> IconTexture() const { return m_IconMetadata.IconTexture; }

    Engine::Event<const IconMetadata&> ButtonTapped;

protected:
    void Awake() override;
    void OnDestroy() override;
    Engine::Ref<Engine::GameObject> Frame() const;

    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_IconImage;
    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_Button;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_AppNameLine1;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_AppNameLine2;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_SingleLineAppName;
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
    using UIIcon::SetupIcon;
    void SetupIcon(Engine::Ref<Engine::Texture> iconTexture, Engine::Owned<Engine::Texture> logoTexture,
                   const std::string& storeKey, const std::string& appName, const std::string& assetName);
    /// Shows the logo in place of the icon.
    void SetupIcon() override;

private:
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_LogoImage;
    Engine::Owned<Engine::Texture> m_LogoTexture;
};

/// An app's banner with its icon, tappable like an icon. No view of the game sets one up yet.
class UIBanner final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIBanner>& fields);
    void SetupBanner(Engine::Ref<Engine::Texture> icon, Engine::Owned<Engine::Texture> banner,
                     const std::string& storeKey, const std::string& bannerName, const std::string& assetName);
    void SetupBanner(const IconMetadata& metadata);
    void OnIconClicked();
    const IconMetadata& Metadata() const { return m_IconMetadata; }

    Engine::Event<const IconMetadata&> ButtonTapped;

private:
    void OnDestroy() override;

    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_IconImage;
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_BannerImage;
    TappableHubAsset::eType m_AssetType = TappableHubAsset::eType::Ban;
    Engine::Owned<Engine::Texture> m_BannerTextureToAssign;
    IconMetadata m_IconMetadata;
};

/// The panel and blurb that the portrait views stretch.
class UIContentContainer final : public Engine::Component {
public:
    UIContentContainer() : Component(Passive{}) {}
    static void Describe(Engine::Fields<UIContentContainer>& fields);
    /// Each adds the offset to the height of its rectangle.
    void AdjustPanelHeight(float offset);
    void AdjustBlurbPosition(float offset);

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
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_HeaderImage;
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

    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_AdText;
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
    /// Whether the view wants the screen's shape looked at; nothing asks it.
    virtual bool ShouldCheckForAspect() const { return true; }
    virtual void OnButtonClicked(const IconMetadata& icon) { ButtonTapped(icon); }

    const std::shared_ptr<TavixNetwork::CachedAd>& CachedAdvertisement() const { return m_CachedAd; }
    /// The last download of any view that the disk did not answer.
    static std::shared_ptr<CachedDownloadRequest>& LastDownloadRequest();
    /// Names of banner apps; emptied whenever a view goes. Nothing fills it yet.
    static std::vector<std::string>& m_BannerItems();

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
                             const Engine::Ref<TavixStudios::TavixUI::TXUIButton>& tappable,
                             const Engine::Ref<UIIcon>& icon);

    std::shared_ptr<TavixNetwork::CachedAd> m_CachedAd;

private:
    void StopListening();

    std::string m_WaitedAddress;
};

/// The grid of large app icons that the hub button opens.
class MoreTavixHubIcons final : public MoreTavixView {
public:
    enum class eIconSize { SMALL = 0, LARGE = 1 };
    friend ENGINE_ENUM(eIconSize, SMALL, LARGE);

    static void Describe(Engine::Fields<MoreTavixHubIcons>& fields);
    void CachedAd(const std::shared_ptr<TavixNetwork::CachedAd>& record) override;
    void CreateLayout(const std::shared_ptr<TavixNetwork::CachedAd>& record) override;
    eIconSize IconSize() const { return m_IconSize; }

private:
    Engine::Ref<UIIcon> m_Template;
    Engine::Ref<Engine::Transform> m_IconsContainer;
    eIconSize m_IconSize = eIconSize::LARGE;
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
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_StaticImage;
    Engine::Ref<UILogo> m_AppLogo;
    Engine::Ref<Engine::GameObject> m_DownloadButton;
    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_ImageTapableButton;
};

/// The image popup of a portrait screen, whose content sits lower by the blurb it leaves out.
class MoreTavixPortraitImagePopupView final : public MoreTavixImagePopupView {
public:
    static constexpr float CONTENT_SCREEN_OFF_POSITION = -308.0f;

    static void Describe(Engine::Fields<MoreTavixPortraitImagePopupView>& fields);
    void CreateLayout(const std::shared_ptr<TavixNetwork::CachedAd>& record) override;

private:
    Engine::Ref<UIContentContainer> m_UIContentContainer;
    Engine::Vector2 m_ContendHolderPostion{0.0f, CONTENT_SCREEN_OFF_POSITION};
};

/// A video player's screen.
class UIScreen final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIScreen>& fields);
    Engine::Ref<Videos::TavixVideoPlayer> VidePlayer() const { return m_VideoPlayer; }

    /// Nothing raises it.
    Engine::Event<> m_StoreActionTriggered;

private:
    Engine::Ref<Videos::TavixVideoPlayer> m_VideoPlayer;
};

/// Holds the screen that a video plays on.
class PlayerScreenLoader final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PlayerScreenLoader>& fields);
    Engine::Ref<UIScreen> PlayableScreen() const { return m_CurrentScreen; }
    /// Puts the screen under the loader.
    void Setup();

private:
    Engine::Ref<UIScreen> m_CurrentScreen;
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
    /// The player of the loader's screen, or the one set on this component.
    Engine::Ref<Videos::TavixVideoPlayer> Player() const;

private:
    void Awake() override;
    void LateUpdate() override;

    Engine::Ref<Engine::GameObject> m_Content;
    Engine::Ref<PlayerScreenLoader> m_Screen;
    Engine::Ref<Videos::TavixVideoPlayer> m_Player;
    Engine::Ref<Videos::Output::Video::RenderTextureVideoTarget> m_Target;
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_Surface;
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
    bool ShouldCheckForAspect() const override { return false; }
    void OnButtonClicked(const IconMetadata& icon) override;

protected:
    void OnMediaCompleted(const std::shared_ptr<CachedDownloadRequest>& request) override;
    void OnDestroy() override;
    void OnGateSucceeded();
    void OnGateClosed();

    Engine::Ref<TavixNetworkVideoPlayer> m_VideoPlayer;
    /// The app's still, behind the video until its first frame.
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_Poster;
    Engine::Owned<Engine::Texture> m_PosterTexture;
    Engine::Ref<UIIcon> m_UIIcon;
    Engine::Ref<UILogo> m_AppLogo;
    Engine::Ref<Engine::GameObject> m_DownloadButton;
    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_VideoTapableButton;
};

/// The video popup of placements, whose close button waits for the placement's delay.
class MoreTavixVideoTriggerView final : public MoreTavixVideoPopupView {
public:
    static void Describe(Engine::Fields<MoreTavixVideoTriggerView>& fields);
    float CloseButtonTimer() const override;
};

/// The video popup of a portrait screen: its content sits lower, and its close button waits for the placement.
class MoreTavixPortraitVideoView final : public MoreTavixVideoPopupView {
public:
    static constexpr float CONTENT_SCREEN_OFF_POSITION = -268.0f;

    static void Describe(Engine::Fields<MoreTavixPortraitVideoView>& fields);
    void CreateLayout(const std::shared_ptr<TavixNetwork::CachedAd>& record) override;
    float CloseButtonTimer() const override;

private:
    Engine::Ref<UIContentContainer> m_UIContentContainer;
};

}  // namespace TavixStudios::TavixNetwork
