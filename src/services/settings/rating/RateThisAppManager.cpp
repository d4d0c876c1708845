/*
 * Counts completed runs and decides when to ask for a rating. TriggerPopup is the usual way in: it
 * counts the run, asks ShouldShowRateThisApp, and hands over to the store platform. The session's
 * counters live in this object, while the lifetime count and the rated flag go through
 * SaveManager. A press on the dialog's button comes back through HandleRateItPressed.
 */
#include "services/settings/rating/RateThisAppManager.h"

#include "core/logging/Detavix.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/base/Strings.h"
#include "engine/device/Application.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/store/StoreLocalization.h"
#include "services/settings/rating/AppDistributionPlatform.h"
#include "services/settings/rating/RateThisAppConfiguration.h"
#include "telemetry/front/TavixTelemetry.h"

using namespace Engine;

ENGINE_CLASS(RateThisAppManager, SingletonComponentBase);
ENGINE_CLASS(RateThisAppSettings, Tavix::Initialization::ModuleSettings);
ENGINE_CLASS(RateThisAppInitializer, Tavix::Initialization::ModuleInitializer<RateThisAppSettings>);

namespace {

// These names address saved values; under a new name, the stored count and flag would no longer be
// found.
constexpr std::string_view kRatedKey = "IsAppRated";
constexpr std::string_view kLifetimeLoopsKey = "RateThisAppLoopsComplete";

}  // namespace

// Defined here, where AppDistributionPlatform is a complete type; the header only declares it, and
// the unique_ptr needs the whole type to delete it.
RateThisAppManager::RateThisAppManager() = default;
RateThisAppManager::~RateThisAppManager() = default;

// Returned by reference so that other code can replace the predicate. It does not belong to the
// instance, and until it is replaced it answers true.
std::function<bool()>& RateThisAppManager::HasCompletedInitialCondition() {
    struct Condition {
        std::function<bool()> predicate = [] { return true; };
    };
    return AppState<Condition>().predicate;
}

void RateThisAppManager::Initialize() {
    SingletonComponent::Initialize();
    m_Config = Create<RateThisAppConfiguration>();
    // The configuration has to be loaded before the platform is created, since Create reads the
    // address from it.
    m_Config->Load();
    m_Platform = AppDistributionPlatform::Create(m_Config);
}

bool RateThisAppManager::TriggerPopup() {
    // The run is counted before the rules are asked, so it counts towards them. With the minimums
    // 2 and 6 and a saved count of 4, the first call reaches 1 and 5 and returns false; the second
    // reaches 2 and 6 and may show the prompt.
    ++m_GameLoopsThisSession;
    SetGameLoopsCompletedLifetime(GameLoopsCompletedLifetime() + 1);
    if (!ShouldShowRateThisApp()) return false;
    if (m_Platform) m_Platform->TriggerRating();
    ++m_TriggersThisSession;
    return true;
}

bool RateThisAppManager::ShouldShowRateThisApp() const {
    // Each rule is asked every time.
    const bool isOnline = TavixInternetReachability::Instance()->IsInternetReachable();
    // An empty function counts as fulfilled; calling it would throw.
    const bool isReady = !HasCompletedInitialCondition() || HasCompletedInitialCondition()();
    const bool lifetime = HasUserCompletedMinLoopsInLifetime();
    const bool session = HasUserCompletedMinLoopsThisSession();
    const bool allowed = CanBeTriggeredForUserThisSession();
    const bool isRated = IsAppRated();
    return isOnline && isReady && lifetime && session && allowed && !isRated;
}

void RateThisAppManager::TriggerRateThisApp() {
    if (m_Platform) m_Platform->TriggerRating();
    // A forced prompt uses up the session's allowance as well, so with a maximum of 1 TriggerPopup
    // shows none afterwards.
    ++m_TriggersThisSession;
}

void RateThisAppManager::HandleRateItPressed() {
    OpenRateThisAppUrl();
    // The flag is set once the page has been requested, whether or not the user then leaves a
    // rating.
    SetIsAppRated(true);
    TavixTelemetry::LogEvent(std::string(TELEMETRY_EVENT));
}

void RateThisAppManager::OpenRateThisAppUrl() {
    if (m_Platform) m_Platform->OpenProductPage(&Application::Identifier(), std::nullopt);
}

bool RateThisAppManager::HasUserCompletedMinLoopsInLifetime() const {
    return GameLoopsCompletedLifetime() >= m_Config->MinLoopsLifetime();
}

bool RateThisAppManager::HasUserCompletedMinLoopsThisSession() const {
    return m_GameLoopsThisSession >= m_Config->MinLoopsSession();
}

bool RateThisAppManager::CanBeTriggeredForUserThisSession() const {
    // With a maximum of 1 the first prompt passes (0 < 1) and the second does not; a maximum of 0
    // turns the rule-bound prompt off.
    return m_TriggersThisSession < m_Config->MaxPerSession();
}

bool RateThisAppManager::IsAppRated() {
    return SaveManager::Instance()->Load(kRatedKey, false);
}

void RateThisAppManager::SetIsAppRated(bool isRated) {
    SaveManager::Instance()->Save(kRatedKey, isRated);
}

int RateThisAppManager::GameLoopsCompletedLifetime() {
    return SaveManager::Instance()->Load(kLifetimeLoopsKey, 0);
}

void RateThisAppManager::SetGameLoopsCompletedLifetime(int loops) {
    SaveManager::Instance()->Save(kLifetimeLoopsKey, loops);
}

std::optional<std::string> RateThisAppManager::GetStoreRegionCode() {
    const StoreLocale locale = StoreLocalization::Locale();
    if (locale.CountryCode().empty()) return std::nullopt;
    return Strings::ToLower(locale.CountryCode());
}

std::string RateThisAppManager::ToString() const {
    return Format(
        "[RateThisAppManager:\nGameLoopsCompletedLifetime={0}\nGameLoopsCompletedThisSession={1}\n"
        "TriggersThisSession={2}]",
        GameLoopsCompletedLifetime(), m_GameLoopsThisSession, m_TriggersThisSession);
}

void RateThisAppInitializer::InitializeModule() {
    // The instance has to exist before success is reported, since IsModuleInitialized looks for
    // it.
    RateThisAppManager::PrewarmInstance();
    OnSuccess();
}
