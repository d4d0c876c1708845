/*
 * Loads the creatives document and then the distribution document, starts the promotion modules
 * after them, and answers whether an app may be promoted in the player's country. The initializer
 * waits for the internet, and from there each step is started by the callback of the step before
 * it, so the order lies in the subscriptions and not in one method. Both documents sit in one
 * shared holder, and a pointer that is set there also keeps its document from being created twice.
 * An app counts as available unless the loaded data blocks its brand.
 */
#include "services/network/distribution/TavixNetworkDistribution.h"

#include "core/logging/Detavix.h"
#include "core/patterns/ServiceLocator.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/base/AppState.h"
#include "persistence/config/IConfigurationSource.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/network/creatives/TavixNetworkCreatives.h"

namespace TavixStudios::TavixNetwork {
namespace {

using Configurations::DynamicConfiguration;
using Tavix::Advertisements::AdvertisementHelper;

// Both pointers start null and are set once; nothing here resets them. A set pointer means that
// the document was created, not that its reply has come.
struct Distribution {
    Engine::Owned<TavixNetworkDistributionConfiguration> configuration;
    Engine::Owned<TavixNetworkCreativesConfiguration> creatives;
};

Distribution& State() {
    return Engine::AppState<Distribution>();
}

constexpr const char* kTag = "TavixNetworkDistribution";

}  // namespace

// ---- The document

void TavixNetworkDistributionConfiguration::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    // A document without values leaves both maps as they were, so what an earlier load set stays
    // in force.
    if (!document.HasValues() || document.Values().empty()) return;
    const Engine::Table& root = document.Values();
    // An absent key keeps the old map, while a present key replaces the whole map instead of
    // merging into it. If its value is not a table, the new map is empty and no app has a brand.
    if (root.Contains("APP_BRANDS")) {
        std::map<std::string, std::string> brands;
        if (const auto* object = root.Get("APP_BRANDS").TryAs<Engine::Table>()) {
            for (const auto& [app, brand] : *object)
                if (const auto* name = brand.TryAs<std::string>()) brands[app] = *name;
        }
        m_AppBrands = std::move(brands);
    }
    if (root.Contains("BRAND_BLOCKED")) {
        std::map<std::string, std::set<std::string>> blocked;
        if (const auto* object = root.Get("BRAND_BLOCKED").TryAs<Engine::Table>()) {
            for (const auto& [brand, countries] : *object) {
                // The entry is made before the value is checked, so a brand whose value is not a
                // list ends with an empty set and is blocked nowhere.
                std::set<std::string>& codes = blocked[brand];
                const auto* list = countries.TryAs<Engine::List>();
                if (!list) {
                    Detavix::LogWarningFormat(kTag, "The blocked countries of the brand \"{0}\" are not a list.",
                                              brand);
                    continue;
                }
                for (const Engine::Value& country : *list)
                    if (const auto* code = country.TryAs<std::string>()) codes.insert(*code);
            }
        }
        m_BrandBlocked = std::move(blocked);
    }
}

// The base class deals with the failure before the listeners hear of it. LoadConfiguration puts
// its callback on this event as well as on the reply, so the start-up goes on after a failed
// request too.
void TavixNetworkDistributionConfiguration::OnServerResponseError(const DataServerRequest& request) {
    FilterableConfiguration::OnServerResponseError(request);
    OnDataServerError(*this);
}

bool TavixNetworkDistributionConfiguration::IsAppAvailable(const std::string& appCode,
                                                           const std::string& countryCode) const {
    // Every gap in the data answers true: no brand table, an unknown app, an empty brand, no table
    // of blocked countries, or a brand without an entry there. If app "abc" has the brand "Sun"
    // and "Sun" lists "DE", then "DE" gives false, while "FR" and "de" give true.
    if (!m_AppBrands) return true;
    const auto brand = m_AppBrands->find(appCode);
    if (brand == m_AppBrands->end() || brand->second.empty() || !m_BrandBlocked) return true;
    const auto blocked = m_BrandBlocked->find(brand->second);
    return blocked == m_BrandBlocked->end() || !blocked->second.contains(countryCode);
}

// ---- The process's document

void TavixNetworkDistributionUtility::LoadConfiguration(const Engine::Action<DynamicConfiguration&>& callback) {
    Distribution& state = State();
    // A later call returns here, so its callback is not added and will not be called.
    if (state.configuration) return;
    state.configuration = DynamicConfiguration::Create<TavixNetworkDistributionConfiguration>();
    if (callback) {
        state.configuration->ServerResponseReceived.Remove(callback);
        state.configuration->ServerResponseReceived.Add(callback);
        state.configuration->OnDataServerError.Remove(callback);
        state.configuration->OnDataServerError.Add(callback);
    }
    // Loading comes after the subscriptions, so that a reply raised within Load() would still
    // reach the callback.
    state.configuration->Load();
}

bool TavixNetworkDistributionUtility::IsAppAvailable(const std::string& appCode) {
    const auto* configuration = Configuration();
    if (!configuration) return true;
    // The country is asked for at each call and not stored, so the answer follows the source if
    // its country changes.
    const auto source = Tavix::Core::CoreServices::Get<Configurations::IConfigurationSource>();
    return configuration->IsAppAvailable(appCode, source ? source->ClientCountryCode() : std::string());
}

TavixNetworkDistributionConfiguration* TavixNetworkDistributionUtility::Configuration() {
    return State().configuration.Get();
}

// ---- The start of the promotions

ENGINE_CLASS(TavixNetworkCrossPromotionSettings, Tavix::Initialization::ModuleSettings);
ENGINE_CLASS(TavixNetworkCrossPromotionInitializer,
             Tavix::Initialization::ModuleInitializer<TavixNetworkCrossPromotionSettings>);

void TavixNetworkCrossPromotionInitializer::Describe(Engine::Fields<TavixNetworkCrossPromotionInitializer>& fields) {
    using T = TavixNetworkCrossPromotionInitializer;
    // All three fields are optional, which is why the steps below test each initializer before
    // they use it.
    fields.Optional("m_TavixNetworkInitializer", &T::m_TavixNetworkInitializer);
    fields.Optional("m_AdvertisementHelperInitializer", &T::m_AdvertisementHelperInitializer);
    fields.Optional("m_CrossPromoInitializers", &T::m_CrossPromoInitializers);
}

TavixNetworkCreativesConfiguration* TavixNetworkCrossPromotionInitializer::CreativesConfiguration() {
    return State().creatives.Get();
}

void TavixNetworkCrossPromotionInitializer::InitializeModule() {
    // The modules started below use the creatives' cache but start late, so the cache is not cleaned before they
    // have all said what they use: this start-up counts as one more user until it has started them.
    TavixNetworkContentProvider::RequiresCachedAssetCleanup();
    const auto reachability = TavixInternetReachability::Instance();
    // Handles a connection that is already there; the callback registered below handles one that
    // comes later. Should both report the same connection, the test for existing creatives makes
    // the second call do nothing.
    if (reachability->IsInternetReachable()) OnReachabilityChanged(true);
    const Engine::Action<bool> onReachability{this, &TavixNetworkCrossPromotionInitializer::OnReachabilityChanged};
    // Removing the callback first keeps it registered once even if this method runs again.
    reachability->UnRegisterCallback(onReachability);
    reachability->RegisterCallback(onReachability);
    OnSuccess();
}

bool TavixNetworkCrossPromotionInitializer::IsModuleInitialized() const {
    // True as soon as the creatives document is created, which is before its reply and before any
    // promotion module starts.
    return static_cast<bool>(State().creatives);
}

void TavixNetworkCrossPromotionInitializer::OnReachabilityChanged(bool isReachable) {
    Distribution& state = State();
    // Reachability can change many times in a session; only the first change to reachable starts
    // the chain, and losing the connection undoes nothing.
    if (!isReachable || state.creatives) return;
    state.creatives = DynamicConfiguration::Create<TavixNetworkCreativesConfiguration>();
    const Engine::Action<DynamicConfiguration&> onResponse{
        this, &TavixNetworkCrossPromotionInitializer::OnCreativesServerResponse};
    state.creatives->ServerResponseReceived.Remove(onResponse);
    state.creatives->ServerResponseReceived.Add(onResponse);
    state.creatives->Load();
}

void TavixNetworkCrossPromotionInitializer::OnCreativesServerResponse(DynamicConfiguration&) {
    TavixNetworkDistributionUtility::LoadConfiguration(
        {this, &TavixNetworkCrossPromotionInitializer::OnDistributionConfigurationLoaded});
}

void TavixNetworkCrossPromotionInitializer::OnDistributionConfigurationLoaded(DynamicConfiguration&) {
    // Both subscriptions must be in place before the front is initialized below, or an event
    // raised during its start would be missed.
    AdvertisementHelper::AdvertisementsReady().Add(
        {this, &TavixNetworkCrossPromotionInitializer::OnAdvertisementsReady});
    AdvertisementHelper::OnServerResponseReceivedCallback().Add(
        {this, &TavixNetworkCrossPromotionInitializer::InitializeTavixNetwork});
    if (m_AdvertisementHelperInitializer) m_AdvertisementHelperInitializer->Initialize();
}

void TavixNetworkCrossPromotionInitializer::InitializeTavixNetwork() {
    if (m_TavixNetworkInitializer) m_TavixNetworkInitializer->Initialize();
}

// Unsubscribes from both events first, so the promotion modules are started once even if the front
// reports ready again.
void TavixNetworkCrossPromotionInitializer::OnAdvertisementsReady() {
    AdvertisementHelper::AdvertisementsReady().Remove(
        {this, &TavixNetworkCrossPromotionInitializer::OnAdvertisementsReady});
    AdvertisementHelper::OnServerResponseReceivedCallback().Remove(
        {this, &TavixNetworkCrossPromotionInitializer::InitializeTavixNetwork});
    for (const auto& initializer : m_CrossPromoInitializers)
        if (initializer) initializer->Initialize();
    // Ends the hold that InitializeModule took on the cleanup. The list is empty because this
    // start-up uses no cached assets of its own; it comes after the loop so that the modules are
    // started first.
    const std::vector<std::string> none;
    TavixNetworkContentProvider::QueueCachedAssetsCleanup(&none);
}

}  // namespace TavixStudios::TavixNetwork
