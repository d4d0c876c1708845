/*
 * Carries a tap on an icon of the drawer's row to the app's store page, through an interest vote
 * or an exit gate where the configuration asks for one. OnButtonFired reports the tap and picks
 * the route; a gate takes the back button away until it succeeds or closes, and success leads to
 * OpenProductPage, which builds the campaign parameters and calls the distributor. The drawer
 * singleton supplies the configuration, the location and the suppression flag that later taps
 * read. The scroll data class picks the row's entries from its child objects.
 */
#include "services/network/drawer/CrossPromoItem.h"

#include <cmath>

#include "engine/base/Culture.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "platform/localization/store/StoreLocalization.h"
#include "platform/native/Utils.h"
#include "services/network/button/TavixNetworkHubButtonVisuals.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/distribution/AppDistribution.h"
#include "services/network/drawer/CrossPromo.h"
#include "services/network/drawer/DrawerUserActivity.h"
#include "services/network/hub/TavixNetworkHub.h"
#include "services/network/hub/TavixNetworkHubAgeGate.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "services/settings/agegate/AgeGateTelemetry.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/scrolling/ItemContainer.h"

namespace Tavix::CrossPromo {

using TavixStudios::TavixNetwork::TappableHubAsset;
using TavixStudios::TavixNetwork::TavixNetworkHubUserInterestService;

ENGINE_CLASS(CrossPromoItem, Engine::Component);
ENGINE_CLASS(CrossPromoScrollData, ScrollData);

void CrossPromoItem::Describe(Engine::Fields<CrossPromoItem>& fields) {
    fields.Required("m_Button", &CrossPromoItem::m_Button);
    fields.Required("m_Image", &CrossPromoItem::m_Image);
    fields.Optional("m_Highlight", &CrossPromoItem::m_Highlight);
}

// The scroll entry that knows this app's id sits either on the parent itself or behind an
// ItemContainer there. With neither, the entry stays null and OnButtonFired stops after announcing
// an empty code.
void CrossPromoItem::Awake() {
    if (m_Button) m_Button->ButtonFiredResponse.Add(this, &CrossPromoItem::OnButtonFired);
    const auto parent = GetTransform()->Parent();
    if (!parent) return;
    m_ParentScrollDataItem = parent->GetComponent<ScrollDataItem>();
    if (!m_ParentScrollDataItem)
        if (const auto container = parent->GetComponent<ItemContainer>())
            m_ParentScrollDataItem = container->GetScrollDataItem();
}

void CrossPromoItem::OnDestroy() {
    if (m_Button) m_Button->ButtonFiredResponse.RemoveAll(this);
    ButtonFired.Clear();
}

// The materials get plain pointers from Get(), so the members must own the textures for as long as
// the materials show them. Icon and mask are stored even when there is no renderer, since the icon
// also feeds the gate and the vote.
void CrossPromoItem::SetTextures(Engine::Owned<Engine::Texture> icon, Engine::Owned<Engine::Texture> mask,
                                 Engine::Owned<Engine::Texture> highlight) {
    if (icon) m_AgeGateImage = std::move(icon);
    if (mask) m_AgeGateMask = std::move(mask);
    if (m_Image && m_Image->SharedMaterial()) {
        const auto material = m_Image->GetMaterial();
        if (m_AgeGateImage) material->SetMainTexture(m_AgeGateImage.Get());
        if (m_AgeGateMask) material->SetTexture("_SrcTex", m_AgeGateMask.Get());
    }
    // Unlike the icon, the highlight is kept just when a renderer can show it; otherwise the
    // passed texture is released on return.
    if (m_Highlight && highlight && m_Highlight->SharedMaterial()) {
        m_HighlightImage = std::move(highlight);
        m_Highlight->GetMaterial()->SetMainTexture(m_HighlightImage.Get());
    }
}

void CrossPromoItem::OnButtonFired() {
    const auto drawer = CrossPromoDrawer::IsInstanceNull() ? nullptr : CrossPromoDrawer::Instance();
    CrossPromoConfiguration* configuration = drawer ? drawer->Configuration() : nullptr;
    if (!configuration) return;
    // m_AgeGateImage doubles as the sign that the icon has loaded; without it the tap is dropped
    // before ButtonFired.
    if (configuration->DisableAppButtonUntilLoaded() && !m_AgeGateImage) return;
    const std::string code = m_ParentScrollDataItem ? m_ParentScrollDataItem->ItemId() : std::string();
    ButtonFired(code);
    if (!m_ParentScrollDataItem) return;

    const auto app = (*configuration)[code];
    const std::string iconPath = app ? app->TrayIconImagePath() : std::string();
    const std::vector<std::string> parts = Engine::Strings::Split(iconPath, '_');
    // The app name is the part before the first underscore: "chess_ico_2" yields "chess". The path
    // itself is tested too, so an empty one adds no telemetry.
    if (!parts.empty() && !iconPath.empty()) {
        DrawerUserActivity::AddTelemetry(DrawerUserActivity::AppName, parts.front());
        DrawerUserActivity::AddTelemetry(DrawerUserActivity::AppNameDetails, iconPath);
    }
    TavixTelemetry::LogEvent("TapIconCrossPromoDrawer", {{"app", code}});
    DrawerUserActivity::IconTapped(code, iconPath);
    // A concept that the maker tests asks for a vote, which takes the place of its page.
    if (app && app->CheckUserInterest()) {
        TavixNetworkHubUserInterestService::PresentPopup(
            m_AgeGateImage.Get(), TavixNetworkHubUserInterestService::eLocation::Drawer, TappableHubAsset::eType::Ico);
        return;
    }
    // A player who has passed the gate may be let straight through: OnAgeGateSucceeded sets the
    // drawer's flag for the taps that follow.
    if (!configuration->ShowAgeGate() || drawer->SuppressExitGate()) return OpenProductPage(eStoreLoading::OPEN_STORE);

    auto gate = AgeGateBuilder::Create();
    gate->SetChallengeType(AgeGate::eChallengeType::EXIT_SHAPE_IMAGE);
    gate->Succeeded.Add(this, &CrossPromoItem::OnAgeGateSucceeded);
    gate->Closed.Add(this, [this](AgeGate::eResult result) { OnAgeGateClosed(static_cast<int>(result)); });
    Engine::Table& challenge = gate->ChallengeParameters();
    if (configuration->ShowAgeGateImage())
        challenge["IMAGE_SHAPE_GATE"] = Engine::Value(Engine::Ref<Engine::Texture>(m_AgeGateImage.Get()));
    challenge["MESSAGE_DISPLAY_DELAY_DURATION"] = configuration->AgeGateMessageDisplayDelay();
    challenge["APP_NAME"] = app ? app->AppFullTitle() : std::string();
    Engine::Table parameters = gate->CreateFlowParameters();
    parameters.Set(AgeGateFlowParameterKeys::AGE_GATE_FIRING_LOCATION, drawer->CurrentLocationName());
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::EntryPoint, "Drawer");
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::EntryPointDetails, drawer->CurrentLocationName());
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::CreativeName, iconPath);
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::AppName, code);
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::HubType, "Drawer");
    // Taken before the gate shows, as OnAgeGateClosed subtracts it to report how long the gate was
    // open.
    m_AgeGateStart = TavixStudios::TavixNetwork::Timestamp::GetUnixTimestamp();
    AgeGateTelemetry::OpenExitGate();
    HoldBackButton();
    gate->ShowAgeGate(parameters);
}

// An already empty handler is left alone and the flag stays as it was, so a second hold cannot
// replace the saved handler with nothing.
void CrossPromoItem::HoldBackButton() {
    if (FlowManager::IsInstanceNull() || !FlowManager::Instance()->OnBackButtonPressed()) return;
    m_SavedAndroidBackButtonPressed = FlowManager::Instance()->OnBackButtonPressed();
    m_HasSavedBackButton = true;
    FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
}

// Success and closing both call this. The exchange clears the flag on the first call, so a second
// one does not install the moved-from handler. The flag is cleared even if FlowManager is gone.
void CrossPromoItem::RestoreBackButton() {
    if (!std::exchange(m_HasSavedBackButton, false) || FlowManager::IsInstanceNull()) return;
    FlowManager::Instance()->SetOnBackButtonPressed(std::move(m_SavedAndroidBackButtonPressed));
}

void CrossPromoItem::OnAgeGateSucceeded() {
    RestoreBackButton();
    OpenProductPage(eStoreLoading::OPEN_STORE);
    if (!CrossPromoDrawer::IsInstanceNull()) {
        const auto drawer = CrossPromoDrawer::Instance();
        // Assigned rather than just raised, so a configuration without suppression clears an
        // earlier flag.
        drawer->SetSuppressExitGate(drawer->Configuration() && drawer->Configuration()->SuppressExitGate());
    }
}

void CrossPromoItem::OnAgeGateClosed(int result) {
    RestoreBackButton();
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::CloseReason,
                                  std::string(Engine::EnumName(static_cast<AgeGate::eResult>(result))));
    const double seconds = TavixStudios::TavixNetwork::Timestamp::GetUnixTimestamp() - m_AgeGateStart;
    // The invariant culture keeps the decimal point the same whatever the device language.
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::Duration,
                                  Engine::Format(Engine::Culture::Invariant(), "{0}", seconds));
    m_AgeGateStart = 0.0;
    AgeGateTelemetry::CloseExitGate();
}

// PRELOAD_STORE stops once m_StoreParameters is rebuilt; the other two values take the same path
// to the store. With no network configuration and the location "map", the token starts with "TN_"
// and ends with "_Ico_Dra_map".
void CrossPromoItem::OpenProductPage(eStoreLoading loadType) {
    using namespace TavixStudios::TavixNetwork;
    m_StoreParameters.clear();
    const auto configuration = TavixNetworkService::Configuration();
    const std::string location =
        CrossPromoDrawer::IsInstanceNull() ? std::string() : CrossPromoDrawer::Instance()->CurrentLocationName();
    const std::string token = Engine::Format(Engine::Culture::Invariant(), "{0}_{1}_{2}_{3}_{4}",
                                             configuration ? configuration->CampaignTokenPrefix() : std::string("TN"),
                                             TavixNetworkUser::PlayerTierByLocale(),
                                             TavixNetworkUser::PlayerSpendingTier(), "Ico_Dra", location);
    m_StoreParameters = {{"utm_campaign", token}, {"utm_medium", "Ico"}, {"utm_source", "Drawer"}};
    if (loadType != eStoreLoading::PRELOAD_STORE) DrawerUserActivity::PromptStore(token);
    // PromptStore has been reported by now, even when an empty key means that no page opens.
    if (loadType == eStoreLoading::PRELOAD_STORE || m_StoreKey.empty()) return;
    DrawerUserActivity::OpenTNPromptDrawer();
    Engine::Table parameters;
    for (const auto& [key, value] : m_StoreParameters) parameters.Set(key, value);
    if (IAppDistributor* store = TavixNetworkService::Distributer()) store->OpenProductPage(&m_StoreKey, &parameters);
}

// Counts whole steps of SCREEN_DENSITY, rounded down: 264 gives 2 and 401 gives 3. A density of
// zero or less counts as 1.
int CrossPromoItem::ScreenScale() {
    const float density = Engine::Screen::Dpi();
    if (density <= 0.0f) return 1;
    return static_cast<int>(std::floor(density / static_cast<float>(SCREEN_DENSITY)));
}

// Integer division brings the configured size down to a multiple of 128 before scaling: 300
// becomes 256, and a screen scale of 2 then makes an edge of 512.
Engine::Vector3 CrossPromoItem::GetButtonResolution() {
    int resolution = 128;
    if (!CrossPromoDrawer::IsInstanceNull() && CrossPromoDrawer::Instance()->Configuration())
        resolution = CrossPromoDrawer::Instance()->Configuration()->StandardImageResolution();
    const float edge = static_cast<float>(ScreenScale() * (resolution / 128) * 128);
    return {edge, edge, 1.0f};
}

std::string CrossPromoItem::GetStoreRegionCode() {
    const std::string code = StoreLocalization::Locale().CountryCode();
    return code.empty() ? std::string() : Engine::Strings::ToLower(code);
}

void CrossPromoScrollData::Describe(Engine::Fields<CrossPromoScrollData>& fields) {
    ScrollData::Describe(reinterpret_cast<Engine::Fields<ScrollData>&>(fields));
}

// Rebuilds the list from the current children, so hidden, disabled or unlisted entries drop out
// and the rest keep the child order. Without a drawer or a configuration the list ends up empty.
void CrossPromoScrollData::RefreshComponentList() {
    m_ComponentList.clear();
    const auto drawer = CrossPromoDrawer::IsInstanceNull() ? nullptr : CrossPromoDrawer::Instance();
    const CrossPromoConfiguration* configuration = drawer ? drawer->Configuration() : nullptr;
    for (const auto& child : GetTransform()->Children()) {
        const auto entry = child->GetComponent<ScrollDataItem>();
        if (!entry || !entry->IsEnabled() || !child->GetGameObject()->IsActiveSelf()) continue;
        if (!configuration || !(*configuration)[entry->ItemId()]) continue;
        m_ComponentList.push_back(entry);
    }
}

CrossPromoImageData::CrossPromoImageData(eDownloadResult result, std::string url, std::string filename)
    : m_Result(result), m_Url(std::move(url)), m_Filename(std::move(filename)) {}

}  // namespace Tavix::CrossPromo
