#include "services/network/drawer/CrossPromo.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/colors/ColorExtensions.h"
#include "core/logging/Detavix.h"
#include "core/tables/HashtableExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/base/Culture.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/text/TextRenderer.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "platform/device/HardwareManager.h"
#include "platform/device/TavixInternetReachability.h"
#include "platform/localization/components/LocalizedText.h"
#include "platform/native/Utils.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/distribution/AppDistribution.h"
#include "services/network/distribution/TavixNetworkDistribution.h"
#include "services/network/drawer/CrossPromoItem.h"
#include "services/network/drawer/DrawerUserActivity.h"
#include "services/network/hub/TavixNetworkHubCampaign.h"
#include "services/settings/agegate/AgeGateTelemetry.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/ActionUIButton.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/toolkit/TXUIStyleResource.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/buttons/UIPanel.h"
#include "ui/widgets/scrolling/ScrollItemController.h"
#include "ui/widgets/scrolling/behaviours/MomentumScrollBehaviour.h"

namespace Tavix::CrossPromo {

using TavixStudios::TavixNetwork::AppFilter;
using TavixStudios::TavixNetwork::TavixNetworkContentProvider;
using TavixStudios::TavixNetwork::TavixNetworkCreativesConfiguration;
using TavixStudios::TavixNetwork::TavixNetworkDistributionUtility;
using TavixStudios::TavixNetwork::TavixNetworkHubCycle;
using TavixStudios::TavixNetwork::URIExtensions;

ENGINE_CLASS(ResettableRepositionToResizeCam, RepositionToResizeCam);
ENGINE_CLASS(CrossPromoController, Engine::Component);
ENGINE_CLASS(CrossPromoUI, Engine::Component);
ENGINE_CLASS(CrossPromoDrawer, SingletonComponent<CrossPromoDrawer>);
ENGINE_CLASS(CrossPromoView, View);

namespace {

bool IsOnline() {
    return !TavixInternetReachability::IsInstanceNull() && TavixInternetReachability::Instance()->IsInternetReachable();
}

/// A member of the document with its default; a value that does not convert keeps the default, with an error.
template <class T>
T Read(const Engine::Table& table, std::string_view key, T fallback) {
    try {
        return TavixStudios::Extensions::HashtableExtensions::GetValue<T>(table, key, Engine::Culture::Invariant(),
                                                                          fallback);
    } catch (const std::exception& error) {
        Detavix::LogError(CrossPromoController::TAG, Engine::Format("\"{0}\" can't be read: {1}", key, error.what()));
        return fallback;
    }
}

}  // namespace

// ---- One listed app

CrossPromoAppData::CrossPromoAppData(std::string appAcronym) : m_AppAcronym(std::move(appAcronym)) {}

std::shared_ptr<TavixStudios::TavixNetwork::AppMetadata> CrossPromoAppData::AppMetadata() const {
    return TavixNetworkCreativesConfiguration::GetAppMetadata(m_AppAcronym);
}

std::string CrossPromoAppData::StoreKey() const {
    const auto metadata = AppMetadata();
    return metadata ? metadata->StoreKey : std::string();
}

std::string CrossPromoAppData::AppFullTitle() const {
    const auto metadata = AppMetadata();
    return metadata ? metadata->EndCardText : std::string();
}

std::string CrossPromoAppData::TrayIconImagePath() const {
    const auto metadata = AppMetadata();
    if (!metadata) return {};
    if (metadata->IconURI().empty()) metadata->SetWeightSelectedURI(metadata->IconURIInfo);
    return metadata->IconURI();
}

bool CrossPromoAppData::CheckUserInterest() const {
    const auto metadata = AppMetadata();
    return metadata && metadata->CheckUserInterest;
}

void CrossPromoAppData::CalculateWeightedCreative() {
    if (const auto metadata = AppMetadata())
        TavixStudios::TavixNetwork::AppMetadata::SetWeightSelectedURI(metadata->IconURIInfo);
}

// ---- Locations

CrossPromoLocation CrossPromoLocation::FromTable(const Engine::Table& table) {
    CrossPromoLocation location;
    location.m_Enabled = Read<bool>(table, "Enabled", true);
    location.m_SkipUntilSessionCount = Read<int>(table, "SkipUntilSessionCount", 0);
    location.m_FrequencyCountType = Read<FrequencyType>(table, "FrequencyCountType", FrequencyType::LAUNCHES);
    location.m_TrayClosedUntilCount = Read<int>(table, "TrayClosedUntilCount", 0);
    location.m_TrayHiddenUntilCount = Read<int>(table, "TrayHiddenUntilCount", 2);
    location.m_TrayOpenFrequency = Read<int>(table, "TrayOpenFrequency", 1);
    location.m_MaxCountOpen = Read<int>(table, "MaxCountTrayOpenPerSession", 0);
    location.m_MaxCountAvailable = Read<int>(table, "MaxCountTrayAvailablePerSession", 0);
    location.m_AllowTrayToClose = Read<bool>(table, "AllowTrayToClose", false);
    location.m_TrayOrientation = Read<eScreenPosition>(table, "TrayOrientation", eScreenPosition::BOTTOM);
    return location;
}

// ---- The document

void CrossPromoConfiguration::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    if (!document.HasValues()) return;
    const Engine::Table& root = document.Values();
    m_Enabled = Read<bool>(root, "Enabled", true);
    m_ReprioritizeInstalledApps = Read<bool>(root, "ReprioritizeInstalledApps", true);
    m_ShowInstalledApps = Read<bool>(root, "ShowInstalledApps", false);
    m_SkipLandingPage = Read<bool>(root, "SkipLandingPage", false);
    m_ShowAgeGate = Read<bool>(root, "ShowAgeGate", false);
    m_ShowAgeGateImage = Read<bool>(root, "ShowAgeGateImage", true);
    m_AgeGateMessageDisplayDelay = Read<float>(root, "AgeGateMessageDisplayDelay", 1.0f);
    m_AutoOpenTime = Read<float>(root, "AutoOpenTime", 15.0f);
    m_StandardImageResolution = Read<int>(root, "StandardImageResolution", 128);
    m_CrossPromoSceneFadeInTime = Read<float>(root, "CrossPromoSceneFadeInTime", 1.0f);
    m_AppCampaignToken = Read<std::string>(root, "AppCampaignToken", "");
    m_ProviderToken = Read<std::string>(root, "ProviderToken", "");
    m_TrayTargetAspectRatio = Read<float>(root, "TrayTargetAspectRatio", 1.333333f);
    m_TrayScaler = Read<float>(root, "TrayScaler", 1.0f);
    m_AdTextLocalizationKey = Read<std::string>(root, "AdTextLocalizationKey", "AD_WORD");
    m_AdText = Read<std::string>(root, "AdText", "AD");
    m_Mask = Read<std::string>(root, "Mask", "");
    m_Highlight = Read<std::string>(root, "Highlight", "");
    m_AdTextPosition = Read<eAdTextPosition>(root, "AdTextPosition", eAdTextPosition::LEFT);
    m_HideTrayIfNoContent = Read<bool>(root, "HideTrayIfNoContent", false);
    m_TrayPopUpTime = Read<float>(root, "TrayPopUpTime", 0.3f);
    m_DisableAppButtonUntilLoaded = Read<bool>(root, "DisableAppButtonUntilLoaded", false);
    m_MaxNbIconInTray = Read<int>(root, "MaxNbIconToShow", 0);
    m_AutoScrollingEnabled = Read<bool>(root, "AutoScrollingEnabled", true);
    m_CycleType = Read<std::string>(root, "CycleType", "NoCycle");
    m_SuppressExitGateOnSuccess = Read<bool>(root, "SuppressExitGateOnSuccess", true);
    m_DestroyCrossPromoOnDisable = Read<bool>(root, "DestroyCrossPromoOnDisable", true);

    const Engine::Table* locations = root.Get("Locations").TryAs<Engine::Table>();
    const Engine::Table empty;
    m_Locations = GetLocationEntries(m_Locations, locations ? locations : &empty);

    m_AppDetails.Clear();
    if (const auto* apps = root.Get("AppDetails").TryAs<Engine::List>()) {
        for (const Engine::Value& value : *apps) {
            const std::string code = value.ToString();
            if (!m_ShowInstalledApps && AppFilter::IsAppInstalled(code)) continue;
            if (!TavixNetworkDistributionUtility::IsAppAvailable(code)) continue;
            if (m_MaxNbIconInTray != 0 && m_AppDetails.Count() >= m_MaxNbIconInTray) continue;
            if (!TavixNetworkCreativesConfiguration::GetAppMetadata(code) || m_AppDetails.Contains(code)) continue;
            m_AppDetails.Add(code, std::make_shared<CrossPromoAppData>(code));
        }
    }
    if (m_AppDetails.Count() == 0) return;
    if (m_ReprioritizeInstalledApps) {
        Engine::OrderedMap<std::string, std::shared_ptr<CrossPromoAppData>> ordered, installed;
        for (const auto& [code, app] : m_AppDetails)
            (AppFilter::IsAppInstalled(code) ? installed : ordered).Add(code, app);
        for (const auto& [code, app] : installed) ordered.Add(code, app);
        m_AppDetails = std::move(ordered);
    }
    FilterAppsByCycleType();
}

Engine::OrderedMap<std::string, CrossPromoLocation> CrossPromoConfiguration::GetLocationEntries(
    const Engine::OrderedMap<std::string, CrossPromoLocation>& previous, const Engine::Table* table) {
    if (!table) throw Engine::ArgumentNull("hashtable");
    Engine::OrderedMap<std::string, CrossPromoLocation> locations;
    for (const auto& [name, value] : *table) {
        const auto* object = value.TryAs<Engine::Table>();
        if (!object) continue;
        CrossPromoLocation location = CrossPromoLocation::FromTable(*object);
        if (const CrossPromoLocation* old = previous.Find(name)) {
            location.m_CurrentCountTrayStartedOpen = old->m_CurrentCountTrayStartedOpen;
            location.m_CurrentCountTrayWasAvailable = old->m_CurrentCountTrayWasAvailable;
        }
        locations.Set(name, location);
    }
    return locations;
}

void CrossPromoConfiguration::FilterAppsByCycleType() {
    m_ReorderedAppList.clear();
    const int count = m_AppDetails.Count();
    if (count == 0) return;
    switch (TavixNetworkHubCycle::CycleType(&m_CycleType)) {
        case TavixNetworkHubCycle::eType::NoCycle: m_AppIndex = 0; break;
        case TavixNetworkHubCycle::eType::SessionCycle: m_AppIndex = (m_AppIndex + 1) % count; break;
        case TavixNetworkHubCycle::eType::ResumeCycle:
            m_AppIndex = SaveManager::Instance()->Load(APP_POSITION_SAVE_KEY, m_AppIndex);
            break;
    }
    if (m_AppIndex < 0 || m_AppIndex >= count) m_AppIndex = 0;
    std::vector<std::string> codes;
    for (const auto& [code, app] : m_AppDetails) codes.push_back(code);
    for (int i = 0; i < count; ++i) m_ReorderedAppList.push_back(codes[(m_AppIndex + i) % count]);
    const auto pinned = std::find(m_ReorderedAppList.begin(), m_ReorderedAppList.end(), std::string(PinnedAppCode));
    if (pinned != m_ReorderedAppList.end()) {
        m_ReorderedAppList.erase(pinned);
        const auto place = m_ReorderedAppList.size() >= 4 ? m_ReorderedAppList.begin() + 4 : m_ReorderedAppList.end();
        m_ReorderedAppList.insert(count >= 5 ? place : m_ReorderedAppList.end(), std::string(PinnedAppCode));
    }
    Engine::OrderedMap<std::string, std::shared_ptr<CrossPromoAppData>> ordered;
    for (const std::string& code : m_ReorderedAppList) ordered.Add(code, *m_AppDetails.Find(code));
    m_AppDetails = std::move(ordered);
}

void CrossPromoConfiguration::SaveAppCycleSettings() {
    if (TavixNetworkHubCycle::CycleType(&m_CycleType) == TavixNetworkHubCycle::eType::ResumeCycle) {
        const int count = m_AppDetails.Count();
        m_AppIndex = count == 0 ? m_AppIndex + 1 : (m_AppIndex + 1) % count;
    }
    SaveManager::Instance()->AddCloudKey(APP_POSITION_SAVE_KEY, false);
    SaveManager::Instance()->Save(APP_POSITION_SAVE_KEY, m_AppIndex);
}

std::vector<std::string> CrossPromoConfiguration::GetRemoteTextureUris() const {
    std::vector<std::string> uris;
    for (const auto& [code, app] : m_AppDetails) {
        const auto metadata = app->AppMetadata();
        if (!metadata) continue;
        URIExtensions::BuildAssetURI(metadata->IconURIInfo, uris);
    }
    if (!m_Mask.empty()) uris.push_back(URIExtensions::BuildAssetURI(m_Mask));
    if (!m_Highlight.empty()) uris.push_back(URIExtensions::BuildAssetURI(m_Highlight));
    return uris;
}

std::shared_ptr<CrossPromoAppData> CrossPromoConfiguration::operator[](const std::string& appCode) const {
    const auto* found = m_AppDetails.Find(appCode);
    return found ? *found : nullptr;
}

// ---- Placement against a scaled view

void ResettableRepositionToResizeCam::Describe(Engine::Fields<ResettableRepositionToResizeCam>& fields) {
    RepositionToResizeCam::Describe(reinterpret_cast<Engine::Fields<RepositionToResizeCam>&>(fields));
}

void ResettableRepositionToResizeCam::Refresh(bool forceReposition) {
    if (!m_Camera) Setup();
    if (!m_Camera) return;
    float height = 2.0f * m_Camera->OrthographicSize();
    float width = height * m_Camera->Aspect();
    if (m_RespectSafeArea) {
        const Engine::Vector2 ratios = GetSafeAreaRatiosForSymmetricInsets();
        width *= ratios.x;
        height *= ratios.y;
    }
    const float scaledWidth = width * m_Scaler.x;
    const float scaledHeight = height * m_Scaler.y;
    if ((forceReposition || scaledHeight != m_ScreenHeight || scaledWidth != m_ScreenWidth) && ShouldReposition()) {
        m_ScreenHeight = scaledHeight;
        m_ScreenWidth = scaledWidth;
        Reposition();
    }
}

// ---- The controller

void CrossPromoController::Describe(Engine::Fields<CrossPromoController>& fields) {
    fields.Required("m_ScrollItemController", &CrossPromoController::m_ScrollItemController);
    fields.Optional("m_ScrollSpeed", &CrossPromoController::m_ScrollSpeed);
    fields.Required("m_ScrollTouchController", &CrossPromoController::m_ScrollTouchController);
}

CrossPromoConfiguration* CrossPromoController::Configuration() const {
    return CrossPromoDrawer::IsInstanceNull() ? nullptr : CrossPromoDrawer::Instance()->Configuration();
}

void CrossPromoController::Init(const Engine::Ref<CrossPromoUI>& ui) {
    m_CrossPromoUI = ui;
    if (ui) {
        ui->TrayScaleChange.RemoveAll(this);
        ui->Visible.RemoveAll(this);
        ui->Invisible.RemoveAll(this);
        ui->TrayButtonFired.RemoveAll(this);
        ui->HideButtonFired.RemoveAll(this);
        ui->TrayScaleChange.Add(this, &CrossPromoController::OnTrayScaleChange);
        ui->Visible.Add(this, &CrossPromoController::OnSetVisible);
        ui->Invisible.Add(this, &CrossPromoController::OnSetInvisible);
        ui->TrayButtonFired.Add(this, &CrossPromoController::OnTrayButtonFired);
        ui->HideButtonFired.Add(this, &CrossPromoController::OnHideButtonFired);
    }
    DownloadTextures(Configuration());
}

void CrossPromoController::Awake() {
    // Announced as the drawer starts rather than at its first reply, so that no clean-up of the cache runs in
    // between without the drawer's icons.
    TavixNetworkContentProvider::RequiresCachedAssetCleanup();
}

void CrossPromoController::Start() {
    if (m_ScrollItemController) {
        m_ScrollItemController->SetScrollVelocity(m_ScrollSpeed);
        m_InitialScrollItemPadding = m_ScrollItemController->FixedPadding();
    }
    m_ReachabilityHandler = {this, &CrossPromoController::OnInternetReachabilityChanged};
    TavixInternetReachability::Instance()->RegisterCallback(m_ReachabilityHandler);
}

void CrossPromoController::OnDestroy() {
    if (m_ReachabilityHandler && !TavixInternetReachability::IsInstanceNull())
        TavixInternetReachability::Instance()->UnRegisterCallback(m_ReachabilityHandler);
    if (m_CrossPromoUI) {
        m_CrossPromoUI->TrayScaleChange.RemoveAll(this);
        m_CrossPromoUI->Visible.RemoveAll(this);
        m_CrossPromoUI->Invisible.RemoveAll(this);
        m_CrossPromoUI->TrayButtonFired.RemoveAll(this);
        m_CrossPromoUI->HideButtonFired.RemoveAll(this);
    }
    m_Coroutine.Stop();
}

const CrossPromoLocation* CrossPromoController::CurrentLocation() const {
    auto* configuration = Configuration();
    return configuration && !m_CurrentLocationName.empty() ? configuration->Locations().Find(m_CurrentLocationName)
                                                           : nullptr;
}

bool CrossPromoController::TrayHasContent() const {
    const auto* configuration = Configuration();
    return !configuration || !configuration->HideTrayIfNoContent() || m_TrayHasContent;
}

void CrossPromoController::Enable(const std::string& name, CrossPromoConfiguration& configuration) {
    CrossPromoLocation* location = name.empty() ? nullptr : configuration.Locations().Find(name);
    if (!location) {
        Detavix::LogError(TAG,
                          Engine::Format("Location '{0}' was triggered to be Enabled but that location was not found "
                                         "in the CrossPromo.json",
                                         name));
        return;
    }
    if (name == m_CurrentLocationName) {
        Detavix::LogError(TAG, Engine::Format("Location '{0}' has already been Enabled and another Enable on this "
                                              "location was attempted. Make sure to call Disable() before trying to "
                                              "Enable another location.",
                                              name));
        return;
    }
    if (!m_CurrentLocationName.empty()) {
        Detavix::LogWarning(TAG, Engine::Format("Location '{0}' has already been Enabled and an Enable on location {1} "
                                                "was attempted. Calling Disable() on Location '{0}'. Make sure to "
                                                "Disable a location before Enabling another.",
                                                m_CurrentLocationName, name));
        Disable();
    } else if (!location->m_Enabled) {
        Disable();
        return;
    }
    m_IsActive = true;
    m_CurrentLocationName = name;
    if (m_CrossPromoUI) m_CrossPromoUI->SetToAnchor(location->m_TrayOrientation);
    if (!location->TrayIsAvailable()) return;
    ++location->m_CurrentCountTrayWasAvailable;
    if (!IsOnline()) return;
    m_PauseAutoOpen = false;
    const int count =
        SaveManager::Instance()->Load(location->m_FrequencyCountType == CrossPromoLocation::FrequencyType::GAME_LOOPS
                                          ? CrossPromoDrawer::GAME_LOOPS_COUNT_KEY
                                          : CrossPromoDrawer::LAUNCH_COUNT_KEY,
                                      0);
    EvaluateStartState(location->TrayCanStartOpen(), count, location->m_TrayClosedUntilCount,
                       location->m_TrayHiddenUntilCount, location->m_TrayOpenFrequency);
}

void CrossPromoController::EvaluateStartState(bool canStartOpen, int count, int closedUntil, int hiddenUntil,
                                              int frequency) {
    if (count < hiddenUntil) return ChangeState(eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON);
    if (count < closedUntil) return ChangeState(eState::HIDE_WITH_TRAY_BUTTON);
    if (canStartOpen && frequency != 0 && (count - closedUntil) % frequency == 0) {
        if (auto* configuration = Configuration())
            if (CrossPromoLocation* location = configuration->Locations().Find(m_CurrentLocationName))
                ++location->m_CurrentCountTrayStartedOpen;
        SendOpenTelemetry(eTelemetryOpenReason::startOpen);
        ChangeState(eState::SHOW);
    }
}

void CrossPromoController::Disable() {
    m_CurrentLocationName.clear();
    m_PauseAutoOpen = true;
    m_IsActive = false;
    // Until the first reply there are no visuals: nothing to show or hide.
    if (m_CrossPromoUI) {
        if (!m_CrossPromoUI->IsVisible()) m_CrossPromoUI->SetVisible(true, true);
        if (m_State == eState::SHOW) SendCloseTelemetry(eTelemetryCloseReason::automatic);
        if (m_State != eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON)
            ChangeState(eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON);
    } else {
        m_State = eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON;
    }
    const auto* configuration = Configuration();
    if (configuration && configuration->DestroyCrossPromoOnDisable()) {
        Engine::Destroy(GetGameObject());
        if (!CrossPromoDrawer::IsInstanceNull()) Engine::Destroy(CrossPromoDrawer::Instance()->GetGameObject());
    }
}

void CrossPromoController::ChangeState(eState newState, bool force) {
    if (newState == m_State && !force) return;
    m_State = newState;
    switch (newState) {
        case eState::HIDE_WITH_TRAY_BUTTON: Hide(false, false); break;
        case eState::HIDE_IMMEDIATE_WITH_TRAY_BUTTON: Hide(true, false); break;
        case eState::HIDE_WITHOUT_TRAY_BUTTON: Hide(false, true); break;
        case eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON: Hide(true, true); break;
        case eState::SHOW: Show(); break;
    }
}

void CrossPromoController::Show() {
    if (!TrayHasContent() || !m_CrossPromoUI) return;
    const auto* configuration = Configuration();
    SetPauseScrolling(!(configuration && configuration->AutoScrollingEnabled()));
    m_CrossPromoUI->Show();
    if (!m_HasScrollControllerReset) {
        m_HasScrollControllerReset = true;
        if (m_CrossPromoUI->IsVisible())
            ResetRow();
        else
            m_ResetScrollControllerUponVisible = true;
    }
}

void CrossPromoController::Hide(bool hideImmediately, bool hideTrayButton) {
    m_AutoOpenTimer = 0.0f;
    StopScrolling();
    m_PauseScrolling = true;
    if (m_CrossPromoUI) m_CrossPromoUI->Hide(hideImmediately, hideTrayButton, TrayHasContent());
    OnCrossPromoControllerCloseAction(m_CurrentAppNamesTapped);
    m_CurrentAppNamesTapped.clear();
}

void CrossPromoController::SetPauseScrolling(bool pause) {
    m_PauseScrolling = pause;
    if (pause) StopScrolling();
}

void CrossPromoController::StopScrolling() {
    m_Coroutine.Stop();
    if (m_ScrollItemController) m_ScrollItemController->StopScroll();
    m_ScrollTimer = 0.0f;
}

bool CrossPromoController::IsFrequencyValid(int configFrequency, int currentCount) {
    return configFrequency != 0 && currentCount % configFrequency == 0;
}

bool CrossPromoController::IsRunning2xResolution() {
    return HardwareManager::Instance()->IsRunning2xResolution();
}

void CrossPromoController::Update() {
    AutoScroll();
    AutoOpen();
}

void CrossPromoController::AutoScroll() {
    if (m_PauseScrolling || !m_CrossPromoUI || !m_CrossPromoUI->IsVisible() || !m_ScrollItemController) return;
    if (!m_ScrollItemController->IsScrollable() || m_ScrollItemController->IsScrolling() || m_Coroutine.IsRunning())
        return;
    m_ScrollTimer += Engine::Time::DeltaTime();
    if (m_ScrollTimer <= SCROLL_TIME_OUT) return;
    StartScrolling();
    m_ScrollTimer = 0.0f;
}

void CrossPromoController::StartScrolling() {
    if (!m_ScrollItemController->GetScrollBehaviour().As<MomentumScrollBehaviour>()) return;
    m_Coroutine.Stop();
    m_Coroutine = StartRoutine(Accelerate());
}

Engine::Routine CrossPromoController::Accelerate() {
    const float target = m_ScrollSpeed;
    // An auto-scroll starts only while the row stands still, so it starts from rest and gains speed evenly.
    const float start = 0.0f;
    float speed = start;
    float elapsed = 0.0f;
    while (elapsed < SCROLL_ACCELERATION_TIME) {
        if (m_PauseScrolling || !m_CrossPromoUI || !m_CrossPromoUI->IsVisible()) co_return;
        const float delta = Engine::Time::DeltaTime();
        speed += (target - start) / SCROLL_ACCELERATION_TIME * delta;
        elapsed += delta;
        m_ScrollItemController->ScrollLoop(std::abs(speed), target >= 0.0f);
        co_await Engine::WaitForNextFrame();
    }
}

void CrossPromoController::AutoOpen() {
    const auto* configuration = Configuration();
    if (!configuration || configuration->AutoOpenTime() == 0.0f || m_PauseAutoOpen || m_State == eState::SHOW) return;
    m_AutoOpenTimer += Engine::Time::DeltaTime();
    if (m_AutoOpenTimer <= configuration->AutoOpenTime()) return;
    m_AutoOpenTimer = 0.0f;
    SendOpenTelemetry(eTelemetryOpenReason::automatic);
    ChangeState(eState::SHOW);
}

void CrossPromoController::OnTrayButtonFired() {
    if (m_State != eState::SHOW) {
        SendOpenTelemetry(eTelemetryOpenReason::player);
        ChangeState(eState::SHOW);
        return;
    }
    const CrossPromoLocation* location = CurrentLocation();
    if (location && location->m_AllowTrayToClose) OnHideButtonFired();
}

void CrossPromoController::OnHideButtonFired() {
    SendCloseTelemetry(eTelemetryCloseReason::player);
    ChangeState(eState::HIDE_WITH_TRAY_BUTTON);
}

void CrossPromoController::SendOpenTelemetry(eTelemetryOpenReason reason) {
    m_CurrentOpenReason = reason;
    m_TrayOpenTime = Engine::DateTime::Now();
    TavixTelemetry::LogEvent(DISPLAY_EVENT, {{"location", m_CurrentLocationName},
                                             {"open_reason", std::string(Engine::EnumName(reason))},
                                             {"nb_icon_displayed", std::to_string(m_CurrentNumberOfActiveItems)}});
}

void CrossPromoController::SendCloseTelemetry(eTelemetryCloseReason reason) {
    const double seconds = (Engine::DateTime::Now() - m_TrayOpenTime).TotalSeconds();
    TavixTelemetry::LogEvent(CLOSE_EVENT, {{"location", m_CurrentLocationName},
                                           {"duration", std::to_string(static_cast<long long>(std::llround(seconds)))},
                                           {"open_reason", std::string(Engine::EnumName(m_CurrentOpenReason))},
                                           {"close_reason", std::string(Engine::EnumName(reason))},
                                           {"nb_icon_displayed", std::to_string(m_CurrentNumberOfActiveItems)},
                                           {"nb_icon_tapped", std::to_string(m_CurrentAppNamesTapped.size())}});
}

void CrossPromoController::OnIconItemFired(const std::string& appCode) {
    if (!appCode.empty()) m_CurrentAppNamesTapped.push_back(appCode);
    const int index = m_CrossPromoItems.IndexOf(appCode);
    const int position = index < 0 ? 0 : index + 1;
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::AppPosition, std::to_string(position));
    DrawerUserActivity::AddDrawerAppTappedPosition(position);
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::PARENT_POSITION_NUMBER, std::to_string(position));
}

void CrossPromoController::OnInternetReachabilityChanged(bool reachable) {
    if (!reachable) {
        m_PauseAutoOpen = true;
        if (m_CrossPromoUI) {
            if (m_State == eState::SHOW) SendCloseTelemetry(eTelemetryCloseReason::automatic);
            ChangeState(eState::HIDE_WITHOUT_TRAY_BUTTON);
        }
        Tavix::NativeUtilities::Utils::CloseStore();
        StopAllRoutines();
        return;
    }
    if (m_IsActive && m_CrossPromoUI) {
        m_PauseAutoOpen = false;
        ChangeState(eState::HIDE_WITH_TRAY_BUTTON);
    }
    DownloadTextures(Configuration());
}

void CrossPromoController::DownloadTextures(CrossPromoConfiguration* configuration) {
    if (!configuration) throw Engine::ArgumentNull("configuration");
    const std::vector<std::string> uris = configuration->GetRemoteTextureUris();
    if (uris.empty()) return;
    TavixNetworkContentProvider::Download(&uris, {this, &CrossPromoController::OnDownloadComplete}, true);
}

void CrossPromoController::OnDownloadComplete() {
    auto* configuration = Configuration();
    if (!configuration) return;
    configuration->Load();
    configuration->SaveAppCycleSettings();
    UpdateScrollData(*configuration);

    const bool contentBefore = TrayHasContent();
    m_TrayHasContent = false;
    std::vector<std::string> displayed;
    const Engine::Ref<ScrollData> data = m_ScrollItemController ? m_ScrollItemController->GetScrollData() : nullptr;
    for (const auto& [code, app] : configuration->AppDetails()) {
        const auto* found = m_CrossPromoItems.Find(code);
        if (!found || !*found || !app) continue;
        const Engine::Ref<CrossPromoItem> item = *found;
        item->SetStore(app->StoreKey());
        app->CalculateWeightedCreative();
        Engine::Owned<Engine::Texture> icon = TavixNetworkContentProvider::GetTextureForUri(app->TrayIconImagePath());
        Engine::Owned<Engine::Texture> mask =
            configuration->MaskImagePath().empty()
                ? Engine::Owned<Engine::Texture>()
                : TavixNetworkContentProvider::GetTextureForUri(configuration->MaskImagePath());
        Engine::Owned<Engine::Texture> highlight =
            configuration->HighlightImagePath().empty()
                ? Engine::Owned<Engine::Texture>()
                : TavixNetworkContentProvider::GetTextureForUri(configuration->HighlightImagePath());
        const bool hasIcon = static_cast<bool>(icon);
        // The list entry above the item is what was made inactive, and what the row lists.
        const Engine::Ref<Engine::GameObject> entry =
            item->ParentScrollDataItem() ? item->ParentScrollDataItem()->GetGameObject() : item->GetGameObject();
        if (hasIcon) m_TrayHasContent = true;
        if (configuration->HideTrayIfNoContent() && hasIcon) entry->SetActive(true);
        if (item->Button()) item->Button()->SetEnabled(configuration->DisableAppButtonUntilLoaded() ? hasIcon : true);
        item->SetTextures(std::move(icon), std::move(mask), std::move(highlight));
        if (!hasIcon) {
            // Its app keeps its place in the map, so that it is not made again.
            if (item->ParentScrollDataItem()) item->ParentScrollDataItem()->SetEnabled(false);
            if (data) data->RefreshComponentList();
            Engine::Destroy(entry);
            continue;
        }
        displayed.push_back(code);
    }
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::NbIconsDisplayed, std::to_string(displayed.size()));
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::ListIconsDisplayed, Engine::Strings::Join(displayed, ","));
    // Items that were waiting for their icon were left out of the list while inactive: list them now.
    if (configuration->HideTrayIfNoContent() && data) data->RefreshComponentList();
    m_CurrentNumberOfActiveItems = static_cast<int>(displayed.size());
    if (data) ResetRow();

    if (!m_IsActive) return;
    if (TrayHasContent()) {
        if (contentBefore) return;
        if (m_State == eState::SHOW)
            ChangeState(eState::SHOW, true);
        else if (m_State != eState::HIDE_WITH_TRAY_BUTTON)
            ChangeState(eState::HIDE_WITH_TRAY_BUTTON);
        return;
    }
    if (m_State == eState::SHOW) SendCloseTelemetry(eTelemetryCloseReason::automatic);
    ChangeState(eState::HIDE_WITHOUT_TRAY_BUTTON);
}

void CrossPromoController::UpdateScrollData(CrossPromoConfiguration& configuration) {
    if (!m_ScrollItemController) return;
    Engine::Ref<ScrollData> data = m_ScrollItemController->GetScrollData();
    if (!data) return;
    const auto prefab = Engine::Resources::Load<Engine::GameObject>(ITEM_TEMPLATE);
    for (const auto& [code, app] : configuration.AppDetails()) {
        if (m_CrossPromoItems.Contains(code) || !prefab) continue;
        const auto object = Engine::Instantiate(prefab, data->GetTransform());
        object->SetName(code);
        object->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        const auto entry = object->GetComponent<ScrollDataItem>();
        if (entry) entry->SetItemId(code);
        const auto item = object->GetComponentInChildren<CrossPromoItem>(Engine::Search::IncludeInactive);
        if (!item) {
            Engine::Destroy(object);
            continue;
        }
        item->SetName(code);
        item->ButtonFired.Add(this, &CrossPromoController::OnIconItemFired);
        object->SetActive(!configuration.HideTrayIfNoContent());
        if (!configuration.HideTrayIfNoContent() && configuration.DisableAppButtonUntilLoaded() && item->Button())
            item->Button()->SetEnabled(false);
        m_CrossPromoItems.Add(code, item);
    }
    int inactive = 0;
    for (const auto& [code, item] : m_CrossPromoItems) {
        if (!item || configuration[code]) continue;
        item->GetGameObject()->SetActive(false);
        ++inactive;
    }
    m_CurrentNumberOfActiveItems = m_CrossPromoItems.Count() - inactive;
    data->RefreshComponentList();
}

void CrossPromoController::ResetRow() {
    m_ResetScrollControllerUponVisible = false;
    if (m_ScrollItemController) m_ScrollItemController->ResetScrollController();
}

void CrossPromoController::OnSetVisible(bool instant) {
    if (m_ScrollTouchController) m_ScrollTouchController->SetActive(true);
    if (!instant) ChangeState(m_State, true);
    if (m_ResetScrollControllerUponVisible) ResetRow();
}

void CrossPromoController::OnSetInvisible(bool) {
    StopScrolling();
    if (m_ScrollTouchController) m_ScrollTouchController->SetActive(false);
}

void CrossPromoController::OnTrayScaleChange(float scale) {
    if (m_ScrollItemController) m_ScrollItemController->SetFixedPadding(m_InitialScrollItemPadding * scale);
    if (m_CrossPromoUI && m_CrossPromoUI->IsVisible())
        ResetRow();
    else
        m_ResetScrollControllerUponVisible = true;
}

// ---- The tray's visuals

void CrossPromoUI::Describe(Engine::Fields<CrossPromoUI>& fields) {
    fields.Optional("m_Background", &CrossPromoUI::m_Background);
    fields.Optional("m_DarkenedBackgrounds", &CrossPromoUI::m_DarkenedBackgrounds);
    fields.Optional("m_AdvertisementTextBackground", &CrossPromoUI::m_AdvertisementTextBackground);
    fields.Optional("m_AdvertisementText", &CrossPromoUI::m_AdvertisementText);
    fields.Required("m_Root", &CrossPromoUI::m_Root);
    fields.Optional("m_TouchBlocker", &CrossPromoUI::m_TouchBlocker);
    fields.Required("m_Panel", &CrossPromoUI::m_Panel);
    fields.Required("m_TopPanel", &CrossPromoUI::m_TopPanel);
    fields.Required("m_BottomPanel", &CrossPromoUI::m_BottomPanel);
    fields.Optional("m_ScrollLimitParent", &CrossPromoUI::m_ScrollLimitParent);
    fields.Optional("m_TrayButtonParent", &CrossPromoUI::m_TrayButtonParent);
    fields.Optional("m_AdvertisementTextResize", &CrossPromoUI::m_AdvertisementTextResize);
    fields.Optional("m_HideButtonResize", &CrossPromoUI::m_HideButtonResize);
    fields.Optional("m_AdTextWithButtonPosition", &CrossPromoUI::m_AdTextWithButtonPosition);
    fields.Optional("m_AdTextNoButtonPosition", &CrossPromoUI::m_AdTextNoButtonPosition);
    fields.Required("m_TopScreenAnchor", &CrossPromoUI::m_TopScreenAnchor);
    fields.Required("m_BottomScreenAnchor", &CrossPromoUI::m_BottomScreenAnchor);
    fields.Optional("m_HideButtonAnchor", &CrossPromoUI::m_HideButtonAnchor);
    fields.Optional("m_HideOffscreenAnchor", &CrossPromoUI::m_HideOffscreenAnchor);
    fields.Required("m_TopShowTrayButtonParent", &CrossPromoUI::m_TopShowTrayButtonParent);
    fields.Required("m_TopHideTrayButtonParent", &CrossPromoUI::m_TopHideTrayButtonParent);
    fields.Required("m_BottomShowTrayButtonParent", &CrossPromoUI::m_BottomShowTrayButtonParent);
    fields.Required("m_BottomHideTrayButtonParent", &CrossPromoUI::m_BottomHideTrayButtonParent);
    fields.Required("m_TopShowTrayButton", &CrossPromoUI::m_TopShowTrayButton);
    fields.Required("m_TopHideTrayButton", &CrossPromoUI::m_TopHideTrayButton);
    fields.Required("m_BottomShowTrayButton", &CrossPromoUI::m_BottomShowTrayButton);
    fields.Required("m_BottomHideTrayButton", &CrossPromoUI::m_BottomHideTrayButton);
    fields.Optional("m_HideButtonBottom", &CrossPromoUI::m_HideButtonBottom);
    fields.Optional("m_HideButtonTop", &CrossPromoUI::m_HideButtonTop);
}

CrossPromoController* CrossPromoUI::Controller() const {
    if (CrossPromoDrawer::IsInstanceNull()) return nullptr;
    return CrossPromoDrawer::Instance()->Controller().Get();
}

bool CrossPromoUI::AllowsClosing() const {
    const auto* controller = Controller();
    const CrossPromoLocation* location = controller ? controller->CurrentLocation() : nullptr;
    return location && location->m_AllowTrayToClose;
}

void CrossPromoUI::Start() {
    CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
    CrossPromoDrawer::ConfigurationUpdated().Add(this, &CrossPromoUI::OnConfigurationUpdated);
    if (m_HideOffscreenAnchor) m_HideOffscreenAnchor->GetGameObject()->SetActive(false);
    if (m_HideButtonAnchor) m_HideButtonAnchor->GetGameObject()->SetActive(false);
    for (const auto& button :
         {m_TopShowTrayButton, m_TopHideTrayButton, m_BottomShowTrayButton, m_BottomHideTrayButton})
        if (button) button->ButtonFiredResponse.Add(this, [this] { TrayButtonFired(); });
    for (const auto& button : {m_HideButtonBottom, m_HideButtonTop})
        if (button) button->ButtonFiredResponse.Add(this, [this] { HideButtonFired(); });
    m_Panel->PanelAnimationComplete = {this, &CrossPromoUI::OnPanelAnimationComplete};
    m_InitialTopPanelScale = m_TopPanel->GetTransform()->Parent()->LocalScale();
    m_InitialBottomPanelScale = m_BottomPanel->GetTransform()->Parent()->LocalScale();
    if (m_ScrollLimitParent) m_InitialScrollLimitsScale = m_ScrollLimitParent->LocalScale();
    for (const auto& resizer : {m_TrayButtonParent, m_AdvertisementTextResize, m_HideButtonResize})
        if (resizer) resizer->SetEnabled(false);
    m_InitialSizesSet = true;
    SetupBackground();
}

void CrossPromoUI::OnDestroy() {
    CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
    if (m_TimeSpentInView) m_TimeSpentInView->Stop();
}

void CrossPromoUI::Update() {
    if (m_TimeSpentInView) m_TimeSpentInView->Update();
}

void CrossPromoUI::SetToTopAnchor() {
    m_CurrentPosition = eScreenPosition::TOP;
    SetToAnchor(HIDDEN_POSITION_DIFFERENCE, m_TopScreenAnchor);
}

void CrossPromoUI::SetToBottomAnchor() {
    m_CurrentPosition = eScreenPosition::BOTTOM;
    SetToAnchor(-HIDDEN_POSITION_DIFFERENCE, m_BottomScreenAnchor);
}

void CrossPromoUI::SetToAnchor(eScreenPosition position) {
    position == eScreenPosition::TOP ? SetToTopAnchor() : SetToBottomAnchor();
}

void CrossPromoUI::SetToAnchor(float difference, const Engine::Ref<Engine::Transform>& anchor) {
    m_Panel->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    m_Panel->SetHiddenPositionDiff({0.0f, difference, 0.0f});
    m_Panel->HideImmediate(true);
    if (anchor) m_Root->SetParent(anchor, Engine::Keep::Local);
}

void CrossPromoUI::SlideButtonPanels(bool in, bool immediate) {
    for (const auto& panel : {m_TopPanel, m_BottomPanel}) {
        if (immediate)
            panel->HideImmediate(true);
        else if (in)
            panel->Show(true, true, false);
        else
            panel->Hide(true, true, false);
    }
}

void CrossPromoUI::Show() {
    if (!m_Panel->IsHidden()) return;
    m_IsTrayOpen = true;
    TrayOpened();
    DrawerUserActivity::OpenTNDrawer();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::DrawerDisplayed, "true");
    if (CrossPromoDrawer::Instance()->Configuration())
        UpdateAdvertisementText(*CrossPromoDrawer::Instance()->Configuration());
    SetCloseButtonVisible(true);
    UpdateTrayButton();
    if (m_IsVisible) {
        if (m_HideOffscreenAnchor) m_HideOffscreenAnchor->GetGameObject()->SetActive(true);
        if (m_TrayButtonParent) m_TrayButtonParent->GetGameObject()->SetActive(true);
    }
    if (!AudioManager::IsInstanceNull()) AudioManager::Instance()->PlaySFX(TRAY_IN_SOUND);
    m_Panel->Show(true, true, false);
    SlideButtonPanels(true, false);
    if (!m_TimeSpentInView) {
        m_TimeSpentInView = std::make_unique<Timer>(1.0f, false);
        m_TimeSpentInView->m_OnDone.Add(this, &CrossPromoUI::OnTimeSpentDone);
    } else {
        m_TimeSpentInView->Reset();
    }
    m_TimeSpentInView->Start();
}

void CrossPromoUI::OnTimeSpentDone() {
    m_TotalTimeSpent += m_TimeSpentInView->TimeSpent();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::Duration,
                                     std::to_string(static_cast<int>(std::floor(m_TotalTimeSpent))));
    m_TimeSpentInView->Start();
}

void CrossPromoUI::Hide(bool hideImmediately, bool hideTrayButton, bool trayHasContent) {
    if (!m_Panel->IsHidden()) TrayClosed();
    m_IsTrayOpen = false;
    if (m_TimeSpentInView) m_TimeSpentInView->Stop();
    if (hideImmediately) {
        if (m_HideOffscreenAnchor) m_HideOffscreenAnchor->GetGameObject()->SetActive(false);
        UpdateTrayButton();
        m_Panel->HideImmediate(true);
        if (hideTrayButton) {
            if (m_TouchBlocker) m_TouchBlocker->SetActive(false);
            SlideButtonPanels(false, true);
            return;
        }
    } else {
        if (!AudioManager::IsInstanceNull()) AudioManager::Instance()->PlaySFX(TRAY_OUT_SOUND);
        m_Panel->Hide(true, true, false);
        if (hideTrayButton) {
            SlideButtonPanels(false, false);
            return;
        }
    }
    if (trayHasContent) {
        if (m_IsVisible && m_TrayButtonParent) m_TrayButtonParent->GetGameObject()->SetActive(true);
        SlideButtonPanels(true, false);
    }
}

void CrossPromoUI::UpdateTrayButton() {
    const auto* controller = Controller();
    const bool shown = controller && controller->IsActive() &&
                       controller->CurrentState() != CrossPromoController::eState::HIDE_WITHOUT_TRAY_BUTTON &&
                       controller->CurrentState() != CrossPromoController::eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON;
    const bool open = controller && controller->CurrentState() == CrossPromoController::eState::SHOW;
    const bool top = m_CurrentPosition == eScreenPosition::TOP;
    m_TopShowTrayButtonParent->SetActive(shown && !top && open);
    m_TopHideTrayButtonParent->SetActive(shown && !top && !open);
    m_BottomShowTrayButtonParent->SetActive(shown && top && open);
    m_BottomHideTrayButtonParent->SetActive(shown && top && !open);
}

void CrossPromoUI::SetCloseButtonVisible(bool visible) {
    if (!m_HideButtonAnchor) return;
    m_HideButtonAnchor->GetGameObject()->SetActive(visible && AllowsClosing() && m_IsVisible);
    const bool bottom = m_CurrentPosition == eScreenPosition::BOTTOM;
    if (m_HideButtonTop) m_HideButtonTop->GetTransform()->Parent()->GetGameObject()->SetActive(bottom);
    if (m_HideButtonBottom) m_HideButtonBottom->GetTransform()->Parent()->GetGameObject()->SetActive(!bottom);
}

void CrossPromoUI::OnPanelAnimationComplete(bool hidden) {
    if (!hidden) return;
    UpdateTrayButton();
    if (m_HideOffscreenAnchor) m_HideOffscreenAnchor->GetGameObject()->SetActive(false);
    if (m_HideButtonAnchor) m_HideButtonAnchor->GetGameObject()->SetActive(false);
}

void CrossPromoUI::UpdateAdvertisementText(const CrossPromoConfiguration& configuration) {
    if (!m_AdvertisementText) return;
    const auto side = configuration.AdTextPosition();
    const bool right = side == CrossPromoConfiguration::eAdTextPosition::RIGHT;
    const auto text = m_AdvertisementText->GetComponent<Engine::TextRenderer>();
    if (m_AdTextLastPosition != side && text)
        text->SetAnchor(right ? Engine::TextAnchor::MiddleRight : Engine::TextAnchor::MiddleLeft);
    Engine::Vector3 position = AllowsClosing() && right ? m_AdTextWithButtonPosition : m_AdTextNoButtonPosition;
    if (right) position.x = -position.x;
    if (m_AdvertisementTextResize) {
        m_AdvertisementTextResize->SetStartPosition(position);
        m_AdvertisementTextResize->Refresh(true);
    } else {
        m_AdvertisementText->GetTransform()->SetLocalPosition(position);
    }
    m_AdvertisementText->SetDefaultText(configuration.AdText());
    m_AdvertisementText->SetKey(configuration.AdTextLocalizationKey());
    m_AdvertisementText->RefreshText();
    if (m_AdvertisementTextBackground && text) {
        const Engine::Bounds bounds = text->GetBounds();
        const auto plate = m_AdvertisementTextBackground->GetTransform();
        plate->SetPosition({bounds.center.x, bounds.center.y, plate->Position().z});
        plate->SetLocalScale({m_InverseTrayScaler * (25.0f + 2.0f * bounds.extents.x),
                              m_InverseTrayScaler * (10.0f + 2.0f * bounds.extents.y), plate->LocalScale().z});
    }
    m_AdTextLastPosition = side;
}

void CrossPromoUI::SetVisible(bool visible, bool instant) {
    m_IsVisible = visible;
    const auto* controller = Controller();
    if (visible && instant) {
        if (controller && controller->CurrentState() == CrossPromoController::eState::SHOW) {
            SetCloseButtonVisible(true);
            if (m_HideOffscreenAnchor) m_HideOffscreenAnchor->GetGameObject()->SetActive(true);
        }
        if (m_TrayButtonParent) m_TrayButtonParent->GetGameObject()->SetActive(true);
    } else if (visible) {
        m_Panel->HideImmediate(true);
        SlideButtonPanels(false, true);
    } else {
        if (m_HideButtonAnchor) m_HideButtonAnchor->GetGameObject()->SetActive(false);
        if (m_HideOffscreenAnchor) m_HideOffscreenAnchor->GetGameObject()->SetActive(false);
        if (m_TrayButtonParent) m_TrayButtonParent->GetGameObject()->SetActive(false);
    }
    visible ? Visible(instant) : Invisible(instant);
    if (m_TouchBlocker) m_TouchBlocker->SetActive(visible);
}

void CrossPromoUI::OnConfigurationUpdated(CrossPromoConfiguration& configuration) {
    for (const auto& panel : {m_Panel, m_TopPanel, m_BottomPanel})
        panel->SetAnimationDuration(configuration.TrayPopUpTime());
    UpdateTrayScale(configuration);
    UpdateAdvertisementText(configuration);
}

void CrossPromoUI::UpdateTrayScale(const CrossPromoConfiguration& configuration) {
    if (CrossPromoDrawer::IsInstanceNull() || !m_InitialSizesSet || configuration.TrayScaler() == 0.0f ||
        configuration.TrayTargetAspectRatio() == 0.0f)
        return;
    const float longSide = static_cast<float>(std::max(Engine::Screen::Width(), Engine::Screen::Height()));
    const float shortSide =
        static_cast<float>(std::max(1, std::min(Engine::Screen::Width(), Engine::Screen::Height())));
    const float scale = configuration.TrayScaler() * (longSide / shortSide) / configuration.TrayTargetAspectRatio();
    m_InverseTrayScaler = 1.0f / scale;
    m_TopPanel->GetTransform()->Parent()->SetLocalScale(m_InitialTopPanelScale * scale);
    m_BottomPanel->GetTransform()->Parent()->SetLocalScale(m_InitialBottomPanelScale * scale);
    if (m_ScrollLimitParent) m_ScrollLimitParent->SetLocalScale(m_InitialScrollLimitsScale * m_InverseTrayScaler);
    for (const auto& resizer : {m_TrayButtonParent, m_AdvertisementTextResize, m_HideButtonResize}) {
        if (!resizer) continue;
        resizer->SetScaler({m_InverseTrayScaler, 1.0f});
        resizer->Refresh(true);
    }
    TrayScaleChange(scale);
}

void CrossPromoUI::SetupBackground() {
    const auto style = TXUIStyle::Instance() ? TXUIStyle::Instance()->Style() : nullptr;
    if (!style) {
        Detavix::LogWarning(CrossPromoController::TAG,
                            "There currently is no Style set to choose material colours with for your tray. Is your "
                            "TXUIStyle scriptable asset missing a reference?");
        return;
    }
    const Engine::Color primary = style->PrimaryColor();
    if (m_Background) m_Background->GetMaterial()->SetColor("_Color", primary);
    if (!m_DarkenedBackgrounds.empty() && m_DarkenedBackgrounds.front()) {
        const auto material = m_DarkenedBackgrounds.front()->GetMaterial();
        material->SetColor("_Color", ColorExtensions::Darken(primary, 0.5f));
        for (const auto& renderer : m_DarkenedBackgrounds)
            if (renderer) renderer->SetSharedMaterial(material);
    }
}

// ---- The drawer

Engine::Event<CrossPromoConfiguration&>& CrossPromoDrawer::ConfigurationUpdated() {
    return Engine::AppState<Engine::Event<CrossPromoConfiguration&>>();
}

void CrossPromoDrawer::Initialize() {
    SingletonComponent::Initialize();
    if (const auto prefab = Engine::Resources::Load<Engine::GameObject>(CONTROLLER_TEMPLATE)) {
        const auto object = Engine::Instantiate(prefab);
        Engine::DontDestroyOnLoad(object);
        m_CrossPromoController = object->GetComponent<CrossPromoController>();
    } else {
        Detavix::LogError(CrossPromoController::TAG, "The drawer's template is missing: Prefabs/CrossPromoController");
    }
    if (!m_Configuration) {
        m_Configuration = TavixStudios::Configurations::DynamicConfiguration::Create<CrossPromoConfiguration>();
        m_Configuration->ServerResponseReceived.Add(this, &CrossPromoDrawer::OnServerResponse);
        m_Configuration->Load();
    }
    IncrementAndSaveCounter(LAUNCH_COUNT_KEY);
}

void CrossPromoDrawer::OnDestroy() {
    if (m_Configuration) m_Configuration->ServerResponseReceived.RemoveAll(this);
    SingletonComponent::OnDestroy();
}

void CrossPromoDrawer::OnServerResponse(TavixStudios::Configurations::DynamicConfiguration&) {
    m_Configuration->ServerResponseReceived.RemoveAll(this);
    if (m_CrossPromoController) {
        m_CrossPromoController->GetTransform()->SetParent(GetTransform(), Engine::Keep::World);
        m_CrossPromoUI = m_CrossPromoController->GetComponent<CrossPromoUI>();
        m_CrossPromoController->Init(m_CrossPromoUI);
    }
    ConfigurationUpdated()(*m_Configuration);
}

int CrossPromoDrawer::IncrementAndSaveCounter(const char* key) {
    const int current = SaveManager::Instance()->Load(key, 0);
    const int next = current >= INT_MAX - 1 ? 0 : current + 1;
    SaveManager::Instance()->AddCloudKey(key, false);
    SaveManager::Instance()->Save(key, next);
    return next;
}

void CrossPromoDrawer::GameLoopCompleted() {
    IncrementAndSaveCounter(GAME_LOOPS_COUNT_KEY);
}

bool CrossPromoDrawer::ShouldSkipLocation(const std::string& locationName) {
    const CrossPromoLocation* location = m_Configuration ? m_Configuration->Locations().Find(locationName) : nullptr;
    return location && SaveManager::Instance()->Load(LAUNCH_COUNT_KEY, 1) < location->m_SkipUntilSessionCount;
}

void CrossPromoDrawer::Enable(const std::string& locationName) {
    // Before the first reply of the document there is no tray to show.
    if (!m_Configuration || !m_Configuration->Enabled() || ShouldSkipLocation(locationName) || !m_CrossPromoUI ||
        !m_CrossPromoController)
        return Disable();
    m_CrossPromoController->Enable(locationName, *m_Configuration);
}

void CrossPromoDrawer::Disable() {
    m_SuppressExitGateOnSuccess = false;
    if (m_CrossPromoController) {
        m_CrossPromoController->Disable();
    } else if (m_Configuration && m_Configuration->DestroyCrossPromoOnDisable()) {
        Engine::Destroy(GetGameObject());
    }
}

void CrossPromoDrawer::SetVisible(bool visible, bool instant) {
    if (m_CrossPromoUI) m_CrossPromoUI->SetVisible(visible, instant);
}

void CrossPromoDrawer::ShouldSuppressExitGate() {
    m_SuppressExitGateOnSuccess = m_Configuration && m_Configuration->SuppressExitGate();
}

std::string CrossPromoDrawer::CurrentLocationName() const {
    return m_CrossPromoController ? m_CrossPromoController->CurrentLocationName() : std::string();
}

const CrossPromoLocation* CrossPromoDrawer::CurrentLocation() const {
    return m_CrossPromoController ? m_CrossPromoController->CurrentLocation() : nullptr;
}

bool CrossPromoDrawer::IsActive() const {
    return m_CrossPromoController && m_CrossPromoController->IsActive();
}

CrossPromoController::eState CrossPromoDrawer::CurrentState() const {
    return m_CrossPromoController ? m_CrossPromoController->CurrentState()
                                  : CrossPromoController::eState::HIDE_WITHOUT_TRAY_BUTTON;
}

bool CrossPromoDrawer::IsVisible() const {
    return m_CrossPromoUI && m_CrossPromoUI->IsVisible();
}

// ---- The landing page

void CrossPromoView::Describe(Engine::Fields<CrossPromoView>& fields) {
    fields.Required("m_CenterContinueButton", &CrossPromoView::m_CenterContinueButton);
    fields.Optional("m_WhiteScreenRenderer", &CrossPromoView::m_WhiteScreenRenderer);
}

bool CrossPromoView::ShouldSkipLandingPage() const {
    // Without the drawer (offline, or before the promotions start) no tray can show on this page: it would be an
    // empty stop.
    if (CrossPromoDrawer::IsInstanceNull()) return true;
    const auto drawer = CrossPromoDrawer::Instance();
    if (!drawer->Configuration()) return true;
    return drawer->Configuration()->SkipLandingPage() || drawer->ShouldSkipLocation(LOCATION);
}

void CrossPromoView::Awake() {
    View::Awake();
    if (!CrossPromoDrawer::IsInstanceNull() && CrossPromoDrawer::Instance()->Configuration())
        m_FadeDuration = CrossPromoDrawer::Instance()->Configuration()->CrossPromoSceneFadeInTime();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::EntryPoint, LOCATION);
    if (m_CenterContinueButton)
        m_CenterContinueButton->ButtonFiredResponse.Add(this, &CrossPromoView::OnContinueButtonFired);
}

void CrossPromoView::OnDestroy() {
    if (m_CenterContinueButton) m_CenterContinueButton->ButtonFiredResponse.RemoveAll(this);
    CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
    View::OnDestroy();
}

void CrossPromoView::OnViewLoaded(const Engine::Table& parameters) {
    View::OnViewLoaded(parameters);
    if (ShouldSkipLandingPage()) return;
    if (m_WhiteScreenRenderer) m_WhiteScreenMaterial = m_WhiteScreenRenderer->GetMaterial();
    m_ActivateFade = true;
    m_FadeTimer = 0.0f;
    TavixTelemetry::StartTimedEvent(TIME_SPENT_EVENT);
    TavixTelemetry::LogEvent(IMPRESSIONS_EVENT);
    // Enabled before its document's first reply the drawer has no tray yet and would be destroyed for this launch,
    // so the page waits for that reply.
    if (CrossPromoDrawer::Instance()->IsReady()) {
        CrossPromoDrawer::Instance()->Enable(LOCATION);
    } else {
        CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
        CrossPromoDrawer::ConfigurationUpdated().Add(this, &CrossPromoView::ConfigurationUpdated);
    }
    PlayLandingMusic();
}

void CrossPromoView::PlayLandingMusic() const {
    const auto settings = CrossPromoInitializer::Settings();
    if (!settings || settings->m_CrossPromoSceneMusic.empty() || AudioManager::IsInstanceNull()) return;
    AudioManager::Instance()->PlayMusic(settings->m_CrossPromoSceneMusic, true, 1.0f);
    AudioManager::Instance()->SetMusicAsLooping(true);
}

void CrossPromoView::ConfigurationUpdated(CrossPromoConfiguration&) {
    if (CrossPromoDrawer::IsInstanceNull()) return;
    CrossPromoDrawer::Instance()->Enable(LOCATION);
    PlayLandingMusic();
    CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
}

void CrossPromoView::OnViewOpened() {
    View::OnViewOpened();
    if (ShouldSkipLandingPage()) TriggerLandingPageNextAction();
}

void CrossPromoView::TriggerLandingPageNextAction() {
    if (std::exchange(m_HasLeft, true)) return;
    FlowManager::Instance()->TriggerAction(NEXT_ACTION, {}, nullptr, Engine::LoadSceneMode::Additive);
}

void CrossPromoView::OnViewClosed() {
    View::OnViewClosed();
    TavixTelemetry::EndTimedEvent(TIME_SPENT_EVENT);
    DrawerUserActivity::CloseTNLandingPage();
    AgeGateTelemetry::ClearAgeGateTelemetry();
    CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
    if (!CrossPromoDrawer::IsInstanceNull()) CrossPromoDrawer::Instance()->Disable();
}

void CrossPromoView::OnApplicationPause(bool isPaused) {
    if (!isPaused) return;
    const auto* distributor = TavixStudios::TavixNetwork::TavixNetworkService::Distributer();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::CloseReason,
                                     distributor && distributor->StoreViewActive() ? "PromptOpen" : "CloseApp");
    TriggerLandingPageNextAction();
}

void CrossPromoView::Update() {
    if (!m_ActivateFade || !m_WhiteScreenMaterial) return;
    m_FadeTimer += Engine::Time::DeltaTime();
    float alpha = 0.0f;
    if (m_FadeTimer >= m_FadeDuration) {
        m_ActivateFade = false;
        m_FadeTimer = 0.0f;
    } else {
        alpha = 1.0f - m_FadeTimer / m_FadeDuration;
    }
    Engine::Color color = m_WhiteScreenMaterial->GetColor("_Color");
    color.a = alpha;
    m_WhiteScreenMaterial->SetColor("_Color", color);
}

void CrossPromoView::OnContinueButtonFired() {
    TavixTelemetry::LogEvent(CONTINUE_EVENT);
}

}  // namespace Tavix::CrossPromo

// ---- The module

ENGINE_CLASS(CrossPromoSettings, Tavix::Initialization::ModuleSettings);
ENGINE_CLASS(CrossPromoInitializer, Tavix::Initialization::ModuleInitializer<CrossPromoSettings>);

void CrossPromoSettings::Describe(Engine::Fields<CrossPromoSettings>& fields) {
    fields.Optional("m_CrossPromoSceneMusic", &CrossPromoSettings::m_CrossPromoSceneMusic);
}

Engine::Ref<CrossPromoSettings> CrossPromoInitializer::Settings() {
    const auto framework = Tavix::Initialization::FrameworkSettings::Instance();
    return framework ? framework->Get<CrossPromoSettings>() : nullptr;
}

void CrossPromoInitializer::InitializeModule() {
    Tavix::CrossPromo::CrossPromoDrawer::PrewarmInstance();
    OnSuccess();
}

bool CrossPromoInitializer::IsModuleInitialized() const {
    return !Tavix::CrossPromo::CrossPromoDrawer::IsInstanceNull();
}
