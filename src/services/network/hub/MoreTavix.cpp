/*
 * Runs the views, widgets and video player of the promotion hub, and classifies the screen's
 * shape. A popup receives a record through CachedAd, picks an asset by weight, downloads it,
 * stores the result in the shared record and signals success or failure; the icon grid succeeds at
 * once without a download. CreateLayout then fills the widgets from the record, so it relies on
 * that earlier step for its image or video. A tap goes from a widget through telemetry to either a
 * vote popup or ButtonTapped, and from there through the popup's OnButtonClicked to the popup's
 * own ButtonTapped.
 */
#include "services/network/hub/MoreTavix.h"

#include "services/network/hub/TavixNetworkHubAgeGate.h"
#include "services/settings/agegate/AgeGateTelemetry.h"

#include <cmath>

#include "core/logging/Detavix.h"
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
#include "services/network/core/NetworkUtilities.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/toolkit/TXUIButton.h"
#include "ui/flow/toolkit/TXUIEventSystem.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIText.h"

using TavixStudios::TavixUI::TXUIButton;

namespace TavixStudios::TavixNetwork {

using Engine::Ref;

ENGINE_CLASS(UIIcon, Engine::Component);
ENGINE_CLASS(UILogo, UIIcon);
ENGINE_CLASS(UIBanner, Engine::Component);
ENGINE_CLASS(UIContentContainer, Engine::Component);
ENGINE_CLASS(UIMoreTavixHeader, Engine::Component);
ENGINE_CLASS(UILocalizedAdText, Engine::Component);
ENGINE_CLASS(MoreTavixView, Engine::Component);
ENGINE_CLASS(MoreTavixHubIcons, MoreTavixView);
ENGINE_CLASS(MoreTavixImagePopupView, MoreTavixView);
ENGINE_CLASS(MoreTavixVideoPopupView, MoreTavixView);
ENGINE_CLASS(MoreTavixVideoTriggerView, MoreTavixVideoPopupView);
ENGINE_CLASS(MoreTavixPortraitImagePopupView, MoreTavixImagePopupView);
ENGINE_CLASS(MoreTavixPortraitVideoView, MoreTavixVideoPopupView);
ENGINE_CLASS(UIScreen, Engine::Component);
ENGINE_CLASS(PlayerScreenLoader, Engine::Component);
ENGINE_CLASS(TavixNetworkVideoPlayer, Engine::Component);

// ---- Screen shapes

namespace {
// Holds the last computed aspect for the whole process, starting at None. The function-local
// static is created on first use, so it doesn't depend on the initialization order of other
// globals.
TavixNetworkHardwareSettings::ePlayerAspect& StoredAspect() {
    static TavixNetworkHardwareSettings::ePlayerAspect aspect = TavixNetworkHardwareSettings::ePlayerAspect::None;
    return aspect;
}
}  // namespace

const std::vector<std::pair<float, const char*>>& TavixNetworkHardwareSettings::ASPECT_RATIO_LIST() {
    static const std::vector<std::pair<float, const char*>> labels{
        {RATIO_19_9, "19:9"},   {RATIO_2_1, "2:1"}, {RATIO_16_9, "16:9"},    {RATIO_160_93, "160:93"},
        {RATIO_16_10, "16:10"}, {RATIO_4_3, "4:3"}, {RATIO_75_133, "75:133"}};
    return labels;
}

// Divides the long side by the short one and tests thresholds from the most stretched shape down;
// the first one reached decides. A screen that reaches RATIO_2_1 must be tested before RATIO_16_9,
// or it would be classed as the less stretched shape.
TavixNetworkHardwareSettings::ePlayerAspect TavixNetworkHardwareSettings::AspectOf(int width, int height) {
    if (width < height) {
        const float ratio = static_cast<float>(height) / static_cast<float>(width);
        if (ratio >= RATIO_2_1) return ePlayerAspect::_1x2;
        if (ratio >= RATIO_16_9) return ePlayerAspect::_9x16;
        return ePlayerAspect::_3x4;
    }
    // A square screen lands here too, because the portrait test is strict. A height of zero or
    // less gives a ratio of 1 instead of a division by zero.
    const float ratio = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    if (ratio >= RATIO_2_1) return ePlayerAspect::_2x1;
    if (ratio >= RATIO_16_9) return ePlayerAspect::_16x9;
    return ePlayerAspect::_4x3;
}

bool TavixNetworkHardwareSettings::IsPortrait() {
    return Engine::Screen::Width() < Engine::Screen::Height();
}

void TavixNetworkHardwareSettings::SetPlayerAspect() {
    StoredAspect() = AspectOf(Engine::Screen::Width(), Engine::Screen::Height());
}

TavixNetworkHardwareSettings::ePlayerAspect TavixNetworkHardwareSettings::PlayerAspect() {
    // Recomputed on every call, so a rotated or resized screen is noticed and None isn't returned.
    SetPlayerAspect();
    return StoredAspect();
}

std::string TavixNetworkHardwareSettings::AspectRatioOf(int width, int height) {
    const int longSide = std::max(width, height);
    // Long over short makes the label independent of orientation: 1080x1920 and 1920x1080 both
    // give 1.777, truncated to 1.77. The floor of 1 keeps a zero dimension from dividing by zero.
    const int shortSide = std::max(1, std::min(width, height));
    const float ratio = MathExtensions::TruncateTwoDecimalsNoRounding(static_cast<float>(longSide) / shortSide);
    // The comparison is against the truncated ratio, so 1.77 matches only a table value less than
    // 0.001 away. Anything unlisted is reported as OTHERS.
    for (const auto& [value, label] : ASPECT_RATIO_LIST())
        if (std::abs(value - ratio) < 0.001f) return label;
    return OTHERS;
}

std::string TavixNetworkHardwareSettings::GetAspectRatio() {
    return AspectRatioOf(Engine::Screen::Width(), Engine::Screen::Height());
}

// ---- Widgets

void UIIcon::Describe(Engine::Fields<UIIcon>& fields) {
    fields.Optional("m_IconImage", &UIIcon::m_IconImage);
    fields.Optional("m_Button", &UIIcon::m_Button);
    fields.Optional("m_AppNameLine1", &UIIcon::m_AppNameLine1);
    fields.Optional("m_AppNameLine2", &UIIcon::m_AppNameLine2);
    fields.Optional("m_SingleLineAppName", &UIIcon::m_SingleLineAppName);
    fields.Optional("m_Frame", &UIIcon::m_Frame);
    fields.Optional("m_UserInterestSupported", &UIIcon::m_UserInterestSupported);
    fields.Optional("SplitTitle", &UIIcon::SplitTitle);
    fields.Optional("m_AssetType", &UIIcon::m_AssetType);
}

void UIIcon::Awake() {
    // The handler is registered under this icon as owner, which is what lets OnDestroy remove it
    // without keeping a handle.
    if (m_Button) m_Button->Click.Add(this, [this] { OnIconClicked(); });
}

void UIIcon::OnDestroy() {
    // The button may outlive the icon, and a handler left behind would call into a destroyed
    // object.
    if (m_Button) m_Button->Click.RemoveAll(this);
}

void UIIcon::OnIconClicked() {
    const auto app = TavixNetworkCreativesConfiguration::GetAppMetadata(m_IconMetadata.AppAcronym);
    // A tap that leads nowhere, with neither a store key nor an address, ends before anything is
    // recorded. An app without metadata can still be tapped if the icon carries a store key.
    if (m_IconMetadata.StoreKey.empty() && (!app || app->Url.empty())) return;
    // Recorded before the vote branch below, so a tap counts the same whether it ends in a vote or
    // in ButtonTapped.
    UserActivity::AddToHubTelemery(UserActivity::StoreActionType, Engine::EnumName(m_AssetType));
    UserActivity::CreativesTapped(m_IconMetadata.AppAcronym, m_IconMetadata.AppAssetName);
    UserActivity::AddToHubTelemery(UserActivity::AppName, m_IconMetadata.AppAcronym);
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::CreativeName, m_IconMetadata.AppAssetName);
    // A concept that the maker tests asks for a vote in place of its page.
    if (app && app->CheckUserInterest && m_UserInterestSupported) {
        TavixNetworkHubUserInterestService::PresentPopup(
            m_IconMetadata.IconTexture, TavixNetworkHubUserInterestService::eLocation::Hub, m_AssetType);
        return;
    }
    ButtonTapped(m_IconMetadata);
}

void UIIcon::SetupIcon(Ref<Engine::Texture> texture, const std::string& storeKey, const std::string& line1,
                       const std::string& line2, const std::string& appName, const std::string& assetName,
                       int position) {
    // The frame is shown again first, since an earlier DisableUI may have hidden it. A caller that
    // wants the icon hidden must therefore disable it after this call.
    EnableUI();
    m_IconMetadata = {line1, line2, storeKey, appName, assetName, texture, position};
    SetupIcon();
}

void UIIcon::SetupIcon() {
    // Without a texture the old picture and title stay on display, although the metadata has
    // already been replaced and a tap uses the new values.
    if (!m_IconMetadata.IconTexture) return;
    if (m_IconImage) m_IconImage->SetTexture(m_IconMetadata.IconTexture);
    // A split title is written only when both lines exist; it doesn't fall back to the single
    // label. Otherwise "Word" and "Game" become "Word Game" in that label.
    if (SplitTitle) {
        if (m_AppNameLine1 && m_AppNameLine2) {
            m_AppNameLine1->SetText(m_IconMetadata.AppNameLine1);
            m_AppNameLine2->SetText(m_IconMetadata.AppNameLine2);
        }
    } else if (m_SingleLineAppName) {
        m_SingleLineAppName->SetText(
            Engine::Format("{0} {1}", m_IconMetadata.AppNameLine1, m_IconMetadata.AppNameLine2));
    }
}

// Falls back to the parent object of the icon image when no frame is assigned. The result can be
// null, which EnableUI and DisableUI treat as nothing to do.
Ref<Engine::GameObject> UIIcon::Frame() const {
    if (m_Frame) return m_Frame;
    const auto parent = m_IconImage ? m_IconImage->GetTransform()->Parent() : nullptr;
    return parent ? parent->GetGameObject() : nullptr;
}

void UIIcon::EnableUI() {
    if (const auto frame = Frame()) frame->SetActive(true);
}

void UIIcon::DisableUI() {
    if (const auto frame = Frame()) frame->SetActive(false);
}

void UIIcon::ToggleTouch(bool enable) {
    // Affects only the icon's own button; the picture and the frame stay as they are.
    if (m_Button) m_Button->SetInteractable(enable);
}

void UILogo::Describe(Engine::Fields<UILogo>& fields) {
    UIIcon::Describe(reinterpret_cast<Engine::Fields<UIIcon>&>(fields));
    fields.Optional("m_LogoImage", &UILogo::m_LogoImage);
}

void UILogo::SetupIcon(Ref<Engine::Texture> iconTexture, Engine::Owned<Engine::Texture> logoTexture,
                       const std::string& storeKey, const std::string& appName, const std::string& assetName) {
    m_AssetType = TappableHubAsset::eType::Log;
    m_IconMetadata = {"", "", storeKey, appName, assetName, iconTexture, 1};
    // Ownership of the logo texture moves into the widget, so the texture lives as long as the
    // image that shows it. The app icon's texture is only referenced.
    m_LogoTexture = std::move(logoTexture);
    SetupIcon();
}

void UILogo::SetupIcon() {
    // Shows the logo picture alone. The app icon's texture stays in the metadata, where the vote
    // popup takes it from.
    if (m_LogoImage && m_LogoTexture) m_LogoImage->SetTexture(m_LogoTexture);
}

void UIBanner::Describe(Engine::Fields<UIBanner>& fields) {
    fields.Optional("m_IconImage", &UIBanner::m_IconImage);
    fields.Optional("m_BannerImage", &UIBanner::m_BannerImage);
    fields.Optional("m_AssetType", &UIBanner::m_AssetType);
}

void UIBanner::SetupBanner(Ref<Engine::Texture> icon, Engine::Owned<Engine::Texture> banner,
                           const std::string& storeKey, const std::string& bannerName, const std::string& assetName) {
    // Must come before the other overload runs, because that one assigns the picture from this
    // member.
    m_BannerTextureToAssign = std::move(banner);
    SetupBanner(IconMetadata{"", "", storeKey, bannerName, assetName, icon, 1});
}

void UIBanner::SetupBanner(const IconMetadata& metadata) {
    m_IconMetadata = metadata;
    if (m_IconImage && m_IconMetadata.IconTexture) m_IconImage->SetTexture(m_IconMetadata.IconTexture);
    if (m_BannerImage && m_BannerTextureToAssign) m_BannerImage->SetTexture(m_BannerTextureToAssign);
}

// Records the tap, then opens either the vote popup or the app's page. The vote popup is given the
// banner picture, while an icon hands over its icon texture.
void UIBanner::OnIconClicked() {
    UserActivity::CreativesTapped(m_IconMetadata.AppAcronym, m_IconMetadata.AppAssetName);
    UserActivity::AddToHubTelemery(UserActivity::StoreActionType, Engine::EnumName(m_AssetType));
    UserActivity::AddToHubTelemery(UserActivity::AppName, m_IconMetadata.AppAcronym);
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::CreativeName, m_IconMetadata.AppAssetName);
    const auto app = TavixNetworkCreativesConfiguration::GetAppMetadata(m_IconMetadata.AppAcronym);
    if (app && app->CheckUserInterest) {
        TavixNetworkHubUserInterestService::PresentPopup(
            m_BannerTextureToAssign.Get(), TavixNetworkHubUserInterestService::eLocation::Hub, m_AssetType);
        return;
    }
    ButtonTapped(m_IconMetadata);
}

void UIBanner::OnDestroy() {
    // The image lets go of the texture before its owner frees it, so the image isn't left pointing
    // at a destroyed picture.
    if (m_BannerImage) m_BannerImage->SetTexture(nullptr);
    m_BannerTextureToAssign.Reset();
}

void UIContentContainer::Describe(Engine::Fields<UIContentContainer>& fields) {
    fields.Optional("m_PanelTransform", &UIContentContainer::m_PanelTransform);
    fields.Optional("m_BlurbTransform", &UIContentContainer::m_BlurbTransform);
}

// The offset is added to the current size delta, so calls accumulate: 400 with an offset of -50
// gives 350, and a second call gives 300. A positive offset makes the panel taller.
void UIContentContainer::AdjustPanelHeight(float offset) {
    if (m_PanelTransform) m_PanelTransform->SetSizeDelta(m_PanelTransform->SizeDelta() + Engine::Vector2(0.0f, offset));
}

// Changes the height part of the blurb's size delta and leaves its anchored position alone. It
// accumulates in the same way as the panel's.
void UIContentContainer::AdjustBlurbPosition(float offset) {
    if (m_BlurbTransform) m_BlurbTransform->SetSizeDelta(m_BlurbTransform->SizeDelta() + Engine::Vector2(0.0f, offset));
}

void UIMoreTavixHeader::Describe(Engine::Fields<UIMoreTavixHeader>& fields) {
    fields.Required("m_HeaderImage", &UIMoreTavixHeader::m_HeaderImage);
}

void UIMoreTavixHeader::ToggleUI(bool show) {
    if (m_HeaderImage) m_HeaderImage->GetGameObject()->SetActive(show);
}

void UIMoreTavixHeader::SetLocalizedHeader() {
    // The address comes from the header request, so that has to have supplied one first. With no
    // address or no texture for it, the header that is already shown stays.
    const std::string& url = LocalizedHeaderRequest::HeaderRemoteURL();
    if (!m_HeaderImage || url.empty()) return;
    Engine::Owned<Engine::Texture> texture = TavixNetworkContentProvider::GetTextureForRemoteURI(url);
    if (!texture) return;
    m_HeaderImage->SetTexture(texture);
    m_HeaderImage->SetEnabled(true);
    // Stored last on purpose: the assignment releases the previous header texture, which by now
    // the image no longer shows.
    m_HeaderTexture = std::move(texture);
}

void UILocalizedAdText::Describe(Engine::Fields<UILocalizedAdText>& fields) {
    fields.Required("m_AdText", &UILocalizedAdText::m_AdText);
    fields.Required("m_AdTextColorFill", &UILocalizedAdText::m_AdTextColorFill);
}

void UILocalizedAdText::Awake() {
    // Remembers the fill's left edge as authored. UpdateAdText measures from this value instead of
    // the current one, so repeated updates don't widen the fill further and further.
    if (m_AdTextColorFill) m_RectLength = m_AdTextColorFill->OffsetMin().x;
}

void UILocalizedAdText::UpdateAdText() {
    if (!m_AdText || !m_AdTextColorFill) return;
    // Characters, not bytes: a Cyrillic or Chinese word is as wide per letter as a Latin one.
    const float characters = static_cast<float>(Engine::Strings::CodePointCount(m_AdText->Value()));
    // Only the left edge moves, by a share of the reference width proportional to the text length.
    // Text of exactly REFERENCE_STRING_LENGTH characters moves it by REFERENCE_FILL_WIDTH, and
    // half as many characters by half of that. The vertical offset is kept.
    const Engine::Vector2 offset = m_AdTextColorFill->OffsetMin();
    m_AdTextColorFill->SetOffsetMin(
        {m_RectLength - characters * REFERENCE_FILL_WIDTH * (1.0f / REFERENCE_STRING_LENGTH), offset.y});
}

// ---- Views

std::shared_ptr<CachedDownloadRequest>& MoreTavixView::LastDownloadRequest() {
    // Shared by all views. The popups store a request here only if it wasn't loaded from the
    // cache, so a cached answer leaves the earlier entry in place.
    static std::shared_ptr<CachedDownloadRequest> last;
    return last;
}

std::vector<std::string>& MoreTavixView::m_BannerItems() {
    static std::vector<std::string> items;
    return items;
}

void MoreTavixView::OnDestroy() {
    // The download events are static and outlive the view, so its handlers must be gone before the
    // object is.
    StopListening();
    m_BannerItems().clear();
    OnCachedAdSuccess.Clear();
    OnCachedAdFailed.Clear();
    ClearCache.Clear();
}

void MoreTavixView::SetDownloadButtonStatus(const Ref<Engine::GameObject>& downloadButton) {
    // The button is shown only for an app with a store key. ApplyTappableButton reads this active
    // state back to decide whether the page itself can be tapped.
    if (downloadButton) downloadButton->SetActive(m_CachedAd && m_CachedAd->App && !m_CachedAd->App->StoreKey.empty());
}

void MoreTavixView::StopListening() {
    TavixNetworkContentProvider::DownloadCompleted().RemoveAll(this);
    TavixNetworkContentProvider::DownloadFailed().RemoveAll(this);
    // An empty address marks that no download is awaited.
    m_WaitedAddress.clear();
}

// Turns the asset name into an address, listens for its answer and requests it. The outcome
// reaches the subclass through OnMediaCompleted or OnMediaFailed; an empty name or an address that
// can't be parsed fails at once, without a request.
void MoreTavixView::DownloadMedia(const std::string& assetName) {
    const std::string address = assetName.empty() ? std::string() : URIExtensions::BuildAssetURI(assetName);
    std::string canonical;
    try {
        // The parsed form is kept because answers are matched against the text of their own parsed
        // address. Comparing with the raw string could miss an answer that differs only in
        // spelling.
        canonical = address.empty() ? std::string() : ParsedUri::Parse(address).text;
    } catch (const Engine::ArgumentException&) {
    }
    if (canonical.empty()) return OnMediaFailed();
    m_WaitedAddress = canonical;
    // Only the answer for this view's own address counts: other downloads go on beside it.
    TavixNetworkContentProvider::DownloadCompleted().Add(this, [this](TavixNetworkContentProvider::Request request) {
        if (!request || request->RemoteUri.text != m_WaitedAddress) return;
        // Stops listening before passing the answer on, so one download is answered once and the
        // handler is free to start another. StopListening also clears the awaited address, so the
        // comparison has to come first.
        StopListening();
        OnMediaCompleted(request);
    });
    TavixNetworkContentProvider::DownloadFailed().Add(this, [this](TavixNetworkContentProvider::Request request) {
        if (!request || request->RemoteUri.text != m_WaitedAddress) return;
        StopListening();
        OnMediaFailed();
    });
    // Requested only after both handlers are in place, so an answer that arrives during the call
    // itself is not lost.
    const std::vector<std::string> batch{address};
    TavixNetworkContentProvider::Download(&batch, nullptr, false);
}

void MoreTavixView::OnMediaFailed() {
    if (!m_CachedAd || !m_CachedAd->CurrentServingRequest) return CacheFailed();
    // The cycle position is saved before the index is read. An index of 0 afterwards is taken to
    // mean that the cycle is back at its start and no app is left to try; any other index reports
    // a plain failure. Without a serving request there is no cycle to consult.
    m_CachedAd->CurrentServingRequest->SaveAppCyclePosition();
    if (m_CachedAd->CurrentServingRequest->AppIndex() == 0)
        NoMoreAppsToCache();
    else
        CacheFailed();
}

void MoreTavixView::SetupIcon(const Ref<UIIcon>& icon, int position) {
    if (!icon || !m_CachedAd || !m_CachedAd->App) return;
    AppMetadata& app = *m_CachedAd->App;
    // The choice is made once and reused for the texture, the stored path and the reported asset
    // name, so all three describe the same file.
    const std::string iconName = AppMetadata::SetWeightSelectedURI(app.IconURIInfo);
    // The record owns the texture and the widget gets only a reference, so the record has to
    // outlive the displayed icon.
    m_CachedAd->Icon.Texture = TavixNetworkContentProvider::GetTextureForUri(iconName);
    m_CachedAd->Icon.Path = iconName;
    m_CachedAd->Icon.IsReady = static_cast<bool>(m_CachedAd->Icon.Texture);
    icon->SetupIcon(m_CachedAd->Icon.Texture, app.StoreKey, app.AppNameLine1, app.AppNameLine2, app.Name, iconName,
                    position);
    // Has to follow SetupIcon, which turns the frame back on. An app with its own address is shown
    // without the icon.
    if (!app.Url.empty()) icon->DisableUI();
}

void MoreTavixView::SetupLogo(const Ref<UILogo>& logo, const Ref<UIIcon>& icon) {
    if (!logo || !m_CachedAd || !m_CachedAd->App || !m_CachedAd->App->LogoURIInfo) return;
    AppMetadata& app = *m_CachedAd->App;
    const std::string logoName = AppMetadata::SetWeightSelectedURI(app.LogoURIInfo);
    auto texture = TavixNetworkContentProvider::GetTextureForUri(logoName);
    // The logo borrows the icon's texture for its metadata, so the icon must be set up first.
    // Without an icon texture or a logo texture the logo widget is left unchanged.
    const Ref<Engine::Texture> iconTexture = icon ? icon->IconTexture() : nullptr;
    if (texture && iconTexture) logo->SetupIcon(iconTexture, std::move(texture), app.StoreKey, app.Name, logoName);
}

// Decides which parts of the popup react to a tap. With a store key and no address, the download
// button and the page react and the icon does not. With an address, the page and the icon react
// even when the download button is hidden. With neither, the page and the icon are both switched
// off.
void MoreTavixView::ApplyTappableButton(const Ref<Engine::GameObject>& downloadButton, const Ref<TXUIButton>& tappable,
                                        const Ref<UIIcon>& icon) {
    if (!downloadButton || !tappable) return;
    SetDownloadButtonStatus(downloadButton);
    // The page button leads where the app's icon leads.
    if (const Ref<TXUIButton> button = downloadButton->GetComponent<TXUIButton>()) {
        // Removing first keeps a single handler when the layout is applied again; otherwise one
        // tap would be reported twice.
        button->Click.RemoveAll(this);
        // The icon is captured by value, and its metadata is read at the time of the tap, so a
        // later SetupIcon is respected.
        button->Click.Add(this, [this, icon] {
            if (!icon) return;
            UserActivity::AddToHubTelemery("cross_promo_type", "Ico");
            OnButtonClicked(icon->Metadata());
        });
    }
    tappable->SetInteractable(downloadButton->IsActiveSelf());
    if (icon) icon->ToggleTouch(false);
    // Runs last because it overrides the two settings just made.
    if (m_CachedAd && m_CachedAd->App && !m_CachedAd->App->Url.empty()) {
        tappable->SetInteractable(true);
        if (icon) icon->ToggleTouch(true);
    }
}

// The grid of icons.

void MoreTavixHubIcons::Describe(Engine::Fields<MoreTavixHubIcons>& fields) {
    fields.Optional("m_Template", &MoreTavixHubIcons::m_Template);
    fields.Optional("m_IconsContainer", &MoreTavixHubIcons::m_IconsContainer);
    fields.Optional("m_IconSize", &MoreTavixHubIcons::m_IconSize);
}

void MoreTavixHubIcons::CachedAd(const std::shared_ptr<TavixNetwork::CachedAd>& record) {
    MoreTavixView::CachedAd(record);
    // The grid has no single file to wait for, so it is ready as soon as it has a record. Its icon
    // textures are fetched while the layout is built.
    CacheSuccess();
}

void MoreTavixHubIcons::CreateLayout(const std::shared_ptr<TavixNetwork::CachedAd>& record) {
    if (!record || !record->CurrentServingRequest || !record->CurrentServingRequest->Apps || !m_Template) return;
    const auto& codes = *record->CurrentServingRequest->Apps;
    int position = 0;
    for (const std::string& code : codes) {
        const auto app = TavixNetworkCreativesConfiguration::GetAppMetadata(code);
        if (!app) continue;
        // The position advances for each known app, before its texture is checked. For codes A, B
        // and C where B has no texture, A gets 1 and C gets 3; a code without metadata takes no
        // position.
        ++position;
        const std::string iconName = AppMetadata::SetWeightSelectedURI(app->IconURIInfo);
        auto texture = TavixNetworkContentProvider::GetTextureForUri(iconName);
        if (!texture) continue;
        // Falls back to the view's own transform as parent when no container is assigned.
        const Ref<UIIcon> icon = Engine::Instantiate(m_Template, m_IconsContainer ? m_IconsContainer : GetTransform());
        icon->SetName(code);
        icon->ButtonTapped.Add(this, [this](const IconMetadata& tapped) { OnButtonClicked(tapped); });
        // Release gives up local ownership, because the icon holds a mere reference and the local
        // owner ends with this pass of the loop.
        icon->SetupIcon(texture.Release(), app->StoreKey, app->AppNameLine1, app->AppNameLine2, app->Name, iconName,
                        position);
        UserActivity::CreativesDisplayed(app->Name, iconName, false);
    }
}

// The image popup.

void MoreTavixImagePopupView::Describe(Engine::Fields<MoreTavixImagePopupView>& fields) {
    fields.Optional("m_UIIcon", &MoreTavixImagePopupView::m_UIIcon);
    fields.Optional("m_StaticImage", &MoreTavixImagePopupView::m_StaticImage);
    fields.Optional("m_AppLogo", &MoreTavixImagePopupView::m_AppLogo);
    fields.Optional("m_DownloadButton", &MoreTavixImagePopupView::m_DownloadButton);
    fields.Optional("m_ImageTapableButton", &MoreTavixImagePopupView::m_ImageTapableButton);
}

void MoreTavixImagePopupView::CachedAd(const std::shared_ptr<TavixNetwork::CachedAd>& record) {
    MoreTavixView::CachedAd(record);
    // Without a record or an app there is nothing to download, so the failure path runs at once
    // and its callers still get an answer.
    if (!record || !record->App) return OnMediaFailed();
    DownloadMedia(AppMetadata::SetWeightSelectedURI(record->App->ImageURIInfo));
}

void MoreTavixImagePopupView::OnMediaCompleted(const std::shared_ptr<CachedDownloadRequest>& request) {
    if (!m_CachedAd || !m_CachedAd->App) return OnMediaFailed();
    const std::string path = request->LocalUri;
    auto texture = TavixNetworkContentProvider::LoadTexture(&path);
    // A texture of zero width counts as a failed load, so a file without a usable picture isn't
    // reported as ready.
    if (!texture || texture->Width() == 0) return OnMediaFailed();
    m_CachedAd->Image.Path = path;
    // The picture moves into the shared record, where CreateLayout later takes it from. The record
    // must stay alive while the popup shows it.
    m_CachedAd->Image.Texture = std::move(texture);
    m_CachedAd->Image.IsReady = true;
    if (!request->LoadedFromCache) LastDownloadRequest() = request;
    CacheSuccess();
}

void MoreTavixImagePopupView::CreateLayout(const std::shared_ptr<TavixNetwork::CachedAd>& record) {
    if (!record || !record->App) return;
    if (m_UIIcon) m_UIIcon->ButtonTapped.Add(this, [this](const IconMetadata& icon) { OnButtonClicked(icon); });
    // The icon comes first because the logo takes its texture from it and the page button takes
    // its metadata from it.
    SetupIcon(m_UIIcon, 1);
    if (record->CurrentServingRequest) record->CurrentServingRequest->SaveAppCyclePosition();
    SetupLogo(m_AppLogo, m_UIIcon);
    if (m_AppLogo) m_AppLogo->ButtonTapped.Add(this, [this](const IconMetadata& icon) { OnButtonClicked(icon); });
    if (m_ImageTapableButton) {
        m_ImageTapableButton->Click.Add(this, [this] {
            if (!m_UIIcon) return;
            UserActivity::AddToHubTelemery("cross_promo_type", "Img");
            OnButtonClicked(m_UIIcon->Metadata());
        });
    }
    ApplyTappableButton(m_DownloadButton, m_ImageTapableButton, m_UIIcon);
    if (m_StaticImage && record->Image.Texture) m_StaticImage->SetTexture(record->Image.Texture);
    UserActivity::CreativesDisplayed(record->App->Name, record->App->ImageURI(), false);
}

bool MoreTavixImagePopupView::ShouldTurnOffTavixBranding() const {
    return m_CachedAd && m_CachedAd->App && m_CachedAd->App->HideTavixBranding;
}

// Reports the popup's image as the tapped creative, whichever of its parts was touched, and then
// forwards the tap. Without an app the tap is still forwarded, only unreported.
void MoreTavixImagePopupView::OnButtonClicked(const IconMetadata& icon) {
    if (m_CachedAd && m_CachedAd->App) {
        UserActivity::CreativesTapped(m_CachedAd->App->Name, m_CachedAd->App->ImageURI());
        UserActivity::AddToHubTelemery("app_name", m_CachedAd->App->Name);
    }
    ButtonTapped(icon);
}

// The video popup.

void TavixNetworkVideoPlayer::Describe(Engine::Fields<TavixNetworkVideoPlayer>& fields) {
    fields.Optional("m_Content", &TavixNetworkVideoPlayer::m_Content);
    fields.Optional("m_Player", &TavixNetworkVideoPlayer::m_Player);
    fields.Optional("m_Screen", &TavixNetworkVideoPlayer::m_Screen);
    fields.Optional("m_Target", &TavixNetworkVideoPlayer::m_Target);
    fields.Optional("m_Surface", &TavixNetworkVideoPlayer::m_Surface);
}

void TavixNetworkVideoPlayer::Awake() {
    // If ShowVideoAd ran before Awake, the record is already set and the content it made visible
    // stays visible.
    if (m_Content && !m_CachedAd) m_Content->SetActive(false);
    // The target draws into a picture of the video's size once it has one to start from.
    if (m_Target && !m_Target->TargetTexture()) {
        m_OwnTexture = Engine::Create<Engine::RenderTexture>(480, 640);
        m_Target->SetTargetTexture(m_OwnTexture);
    }
}

// The player of the loaded screen takes precedence, and the directly assigned one is the fallback.
// The lookup runs on each call, so a screen that becomes available later is picked up.
Ref<Videos::TavixVideoPlayer> TavixNetworkVideoPlayer::Player() const {
    if (m_Screen && m_Screen->PlayableScreen() && m_Screen->PlayableScreen()->VidePlayer())
        return m_Screen->PlayableScreen()->VidePlayer();
    return m_Player;
}

void UIScreen::Describe(Engine::Fields<UIScreen>& fields) {
    fields.Optional("m_VideoPlayer", &UIScreen::m_VideoPlayer);
}

void PlayerScreenLoader::Describe(Engine::Fields<PlayerScreenLoader>& fields) {
    fields.Optional("m_CurrentScreen", &PlayerScreenLoader::m_CurrentScreen);
}

void PlayerScreenLoader::Setup() {
    if (!m_CurrentScreen) {
        Detavix::LogException("Player screen is null");
        return;
    }
    const auto screen = m_CurrentScreen->GetTransform();
    // The parent is set before scale and position because both are local values, relative to that
    // parent.
    screen->SetParent(GetTransform(), Engine::Keep::Local);
    screen->SetLocalScale({1.0f, 1.0f, 1.0f});
    screen->SetLocalPosition({1.0f, 1.0f, 1.0f});
}

void TavixNetworkVideoPlayer::LateUpdate() {
    if (!m_Target || !m_Surface) return;
    // The surface shows what the engine's player draws into. The target swaps its own texture for one of the
    // video's size at the first frame, and the player goes on with the texture that it was configured with.
    Ref<Engine::Texture> texture = m_Target->TargetTexture();
    if (Player()) {
        const Ref<Engine::VideoPlayer> player = Player()->GetGameObject()->GetComponent<Engine::VideoPlayer>();
        if (player && player->TargetTexture()) texture = player->TargetTexture();
    }
    // Remembers the last texture shown, so the surface is touched only when the texture changes
    // and not on each frame.
    if (texture && m_ShownTexture != texture) {
        m_ShownTexture = texture;
        m_Surface->SetTexture(texture);
    }
}

// Stores the record, shows the content and starts preparing; playback begins when preparation
// completes. A missing player throws, while a missing video is only logged and leaves the current
// state untouched.
void TavixNetworkVideoPlayer::ShowVideoAd(const std::shared_ptr<TavixNetwork::CachedAd>& record) {
    if (!Player()) throw Engine::NullReference("The hub's video player has no Player().");
    if (!record || !record->Video.VideoResource) {
        Engine::Log::Error("No video or ad available");
        return;
    }
    // Holding the shared record keeps the video resource alive, since the player is given only a
    // reference to it.
    m_CachedAd = record;
    if (m_Content) m_Content->SetActive(true);
    const auto resource = record->Video.VideoResource.Get();
    // Drops the handler of an earlier request that hasn't completed, so a second call doesn't
    // start playback twice. The new handler is added before Prepare, in case preparation completes
    // within the call.
    Player()->PrepareCompleted.RemoveAll(this);
    Player()->PrepareCompleted.Add(this, [this](Videos::TavixVideoPlayer::Resource prepared) {
        Player()->PrepareCompleted.RemoveAll(this);
        Player()->Play(prepared);
    });
    Player()->Prepare(resource);
}

void TavixNetworkVideoPlayer::StopVideoPlayback() {
    if (Player()) Player()->Stop();
}

void TavixNetworkVideoPlayer::ClosePlayer() {
    StopVideoPlayback();
    if (m_Content) m_Content->SetActive(false);
}

void TavixNetworkVideoPlayer::Pause() {
    if (Player()) Player()->Pause();
}

void TavixNetworkVideoPlayer::Resume() {
    // Resumes only a player that is paused, so closing a gate that didn't pause the video has no
    // effect on it.
    if (Player() && Player()->IsPaused()) Player()->Resume();
}

bool TavixNetworkVideoPlayer::IsPaused() const {
    return Player() && Player()->IsPaused();
}

void MoreTavixVideoPopupView::Describe(Engine::Fields<MoreTavixVideoPopupView>& fields) {
    fields.Optional("m_VideoPlayer", &MoreTavixVideoPopupView::m_VideoPlayer);
    fields.Optional("m_Poster", &MoreTavixVideoPopupView::m_Poster);
    fields.Optional("m_UIIcon", &MoreTavixVideoPopupView::m_UIIcon);
    fields.Optional("m_AppLogo", &MoreTavixVideoPopupView::m_AppLogo);
    fields.Optional("m_DownloadButton", &MoreTavixVideoPopupView::m_DownloadButton);
    fields.Optional("m_VideoTapableButton", &MoreTavixVideoPopupView::m_VideoTapableButton);
}

void MoreTavixVideoTriggerView::Describe(Engine::Fields<MoreTavixVideoTriggerView>& fields) {
    MoreTavixVideoPopupView::Describe(reinterpret_cast<Engine::Fields<MoreTavixVideoPopupView>&>(fields));
}

// Takes the delay from the ad entry, or zero while there is no ad.
float MoreTavixVideoTriggerView::CloseButtonTimer() const {
    return m_CachedAd ? static_cast<float>(m_CachedAd->AdEntry.CloseButtonTimer) : 0.0f;
}

void MoreTavixVideoPopupView::CachedAd(const std::shared_ptr<TavixNetwork::CachedAd>& record) {
    MoreTavixView::CachedAd(record);
    if (!record || !record->App) return OnMediaFailed();
    DownloadMedia(AppMetadata::SetWeightSelectedURI(record->App->VideoURIInfo));
}

void MoreTavixVideoPopupView::OnMediaCompleted(const std::shared_ptr<CachedDownloadRequest>& request) {
    if (!m_CachedAd || !m_CachedAd->App) return OnMediaFailed();
    // Only the address of the local file is set here. Preparing the video is left to ShowVideoAd,
    // so success at this point means that the file was delivered.
    auto resource = Engine::Create<Videos::VideoResources::VideoResource>();
    resource->SetSource(Engine::VideoSource::Url);
    resource->SetUrl(request->LocalUri);
    // The video starts over at its end and plays until the popup stops it.
    resource->SetIsLooping(true);
    m_CachedAd->Video.Path = request->LocalUri;
    m_CachedAd->Video.VideoResource = std::move(resource);
    m_CachedAd->Video.IsReady = true;
    if (!request->LoadedFromCache) LastDownloadRequest() = request;
    CacheSuccess();
}

void MoreTavixVideoPopupView::CreateLayout(const std::shared_ptr<TavixNetwork::CachedAd>& record) {
    if (m_UIIcon) m_UIIcon->ButtonTapped.Add(this, [this](const IconMetadata& icon) { OnButtonClicked(icon); });
    // The gate events are static, so an earlier layout of this view may still be subscribed.
    // Removing first leaves one handler for each. This happens before the record check, so a view
    // without a record follows the gate too.
    TavixNetworkHubAdService::OnAgeGateSuccess().RemoveAll(this);
    TavixNetworkHubAdService::OnAgeGateClosed().RemoveAll(this);
    TavixNetworkHubAdService::OnAgeGateSuccess().Add(this, [this] { OnGateSucceeded(); });
    TavixNetworkHubAdService::OnAgeGateClosed().Add(this, [this] { OnGateClosed(); });
    if (!record || !record->App || !record->CurrentServingRequest) return;
    record->CurrentServingRequest->SaveAppCyclePosition();
    if (m_VideoTapableButton) {
        m_VideoTapableButton->Click.Add(this, [this] {
            if (!m_UIIcon) return;
            UserActivity::AddToHubTelemery("cross_promo_type", "Vid");
            OnButtonClicked(m_UIIcon->Metadata());
        });
    }
    // Same dependency as in the image popup: the icon has to be filled before the logo, which
    // borrows its texture.
    SetupIcon(m_UIIcon, 1);
    ApplyTappableButton(m_DownloadButton, m_VideoTapableButton, m_UIIcon);
    SetupLogo(m_AppLogo, m_UIIcon);
    if (m_AppLogo) m_AppLogo->ButtonTapped.Add(this, [this](const IconMetadata& icon) { OnButtonClicked(icon); });
    if (m_Poster && record->App->ScreenshotURIInfo) {
        // Kept in a member because the poster image goes on showing the texture after this method
        // returns.
        m_PosterTexture = TavixNetworkContentProvider::GetTextureForUri(
            AppMetadata::SetWeightSelectedURI(record->App->ScreenshotURIInfo));
        if (m_PosterTexture) {
            m_Poster->SetTexture(m_PosterTexture);
            m_Poster->SetColor(Engine::Color::White);
        }
    }
    UserActivity::CreativesDisplayed(record->App->Name, record->App->VideoURI(), true);
    // Started last, when the poster and the buttons are ready to cover the time that preparation
    // takes.
    if (m_VideoPlayer) m_VideoPlayer->ShowVideoAd(record);
}

void MoreTavixVideoPopupView::OnDestroy() {
    // These two subscriptions belong to the video popup alone, so they are removed here before the
    // base class removes the download handlers.
    TavixNetworkHubAdService::OnAgeGateSuccess().RemoveAll(this);
    TavixNetworkHubAdService::OnAgeGateClosed().RemoveAll(this);
    MoreTavixView::OnDestroy();
}

void MoreTavixVideoPopupView::OnGateSucceeded() {
    // Passing the gate pauses the video; OnGateClosed resumes it from the paused state.
    if (m_VideoPlayer) m_VideoPlayer->Pause();
}

void MoreTavixVideoPopupView::OnGateClosed() {
    if (m_VideoPlayer) m_VideoPlayer->Resume();
}

bool MoreTavixVideoPopupView::ShouldTurnOffTavixBranding() const {
    return m_CachedAd && m_CachedAd->App && m_CachedAd->App->HideTavixBranding;
}

void MoreTavixVideoPopupView::OnButtonClicked(const IconMetadata& icon) {
    if (m_CachedAd && m_CachedAd->App) {
        // Reports the video as the tapped creative, even when the tap was on the icon or the logo.
        UserActivity::CreativesTapped(m_CachedAd->App->Name, m_CachedAd->App->VideoURI());
        UserActivity::AddToHubTelemery("app_name", m_CachedAd->App->Name);
    }
    ButtonTapped(icon);
}

// The portrait variants.

namespace {
/// Lowers the content of the popup that holds the view by taking the offset off its panel's and blurb's heights.
Ref<UIContentContainer> LowerContent(const Ref<Engine::Transform>& view, float offset) {
    // The container sits beneath the view's parent, not beneath the view, so the search starts one
    // level up and includes inactive objects. A view without a parent or container gives null, and
    // the layout goes on with its content unmoved.
    const auto parent = view ? view->Parent() : nullptr;
    const auto container =
        parent ? parent->GetGameObject()->GetComponentInChildren<UIContentContainer>(Engine::Search::IncludeInactive)
               : nullptr;
    if (container) {
        container->AdjustPanelHeight(offset);
        container->AdjustBlurbPosition(offset);
    }
    return container;
}
}  // namespace

void MoreTavixPortraitImagePopupView::Describe(Engine::Fields<MoreTavixPortraitImagePopupView>& fields) {
    fields.Optional("m_UIContentContainer", &MoreTavixPortraitImagePopupView::m_UIContentContainer);
}

void MoreTavixPortraitImagePopupView::CreateLayout(const std::shared_ptr<TavixNetwork::CachedAd>& record) {
    // The offset is applied before the base layout and regardless of the record, and once more for
    // each further call, because the adjustments accumulate.
    m_UIContentContainer = LowerContent(GetTransform(), CONTENT_SCREEN_OFF_POSITION);
    // The logo answers taps through the base layout.
    MoreTavixImagePopupView::CreateLayout(record);
}

void MoreTavixPortraitVideoView::Describe(Engine::Fields<MoreTavixPortraitVideoView>& fields) {
    fields.Optional("m_UIContentContainer", &MoreTavixPortraitVideoView::m_UIContentContainer);
}

void MoreTavixPortraitVideoView::CreateLayout(const std::shared_ptr<TavixNetwork::CachedAd>& record) {
    // Done before the base layout, which ends by starting the video, so the content already has
    // its height when preparation begins.
    m_UIContentContainer = LowerContent(GetTransform(), CONTENT_SCREEN_OFF_POSITION);
    // The logo answers taps through the base layout.
    MoreTavixVideoPopupView::CreateLayout(record);
}

float MoreTavixPortraitVideoView::CloseButtonTimer() const {
    // Zero stands for no delay while there is no ad to read it from.
    return m_CachedAd ? static_cast<float>(m_CachedAd->AdEntry.CloseButtonTimer) : 0.0f;
}

}  // namespace TavixStudios::TavixNetwork
