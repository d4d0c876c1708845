#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/initialization/ModuleInitializer.h"
#include "persistence/config/FilterableConfiguration.h"

namespace TavixStudios::TavixNetwork {

class TavixNetworkCreativesConfiguration;

/// The document "TavixNetworkDistribution": the brand of each app, and the countries where a brand is not promoted.
class TavixNetworkDistributionConfiguration final : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "TavixNetworkDistribution";

    std::string Key() const override { return std::string(CONFIG_FILENAME); }

    /// False exactly when the app's brand is blocked in the country (exact, case-sensitive codes).
    bool IsAppAvailable(const std::string& appCode, const std::string& countryCode) const;

    /// Raised when the data server's request for this document fails.
    Engine::Event<DynamicConfiguration&> OnDataServerError;

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;
    void OnServerResponseError(const DataServerRequest& request) override;

    std::optional<std::map<std::string, std::string>> m_AppBrands;
    std::optional<std::map<std::string, std::set<std::string>>> m_BrandBlocked;
};

/// The one distribution document of the process, which the promotions ask before they show an app.
class TavixNetworkDistributionUtility {
public:
    /// Creates and loads the document once; the callback hears its reply or its failure. Later calls do nothing.
    static void LoadConfiguration(const Engine::Action<Configurations::DynamicConfiguration&>& callback);
    /// True before the document exists; else whether the app may be promoted in the player's country.
    static bool IsAppAvailable(const std::string& appCode);
    /// Null before LoadConfiguration.
    static TavixNetworkDistributionConfiguration* Configuration();
};

class TavixNetworkCrossPromotionSettings final : public Tavix::Initialization::ModuleSettings {};

/// Starts the promotions once the internet is there: the creatives document, then the distribution document, then
/// the advertisement front with the hub as its service, and when the front is ready, each promotion module in order.
class TavixNetworkCrossPromotionInitializer final
    : public Tavix::Initialization::ModuleInitializer<TavixNetworkCrossPromotionSettings> {
public:
    static void Describe(Engine::Fields<TavixNetworkCrossPromotionInitializer>& fields);

    /// Null until the internet was reachable once.
    static TavixNetworkCreativesConfiguration* CreativesConfiguration();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;

private:
    void OnReachabilityChanged(bool isReachable);
    void OnCreativesServerResponse(Configurations::DynamicConfiguration& configuration);
    void OnDistributionConfigurationLoaded(Configurations::DynamicConfiguration& configuration);
    void OnAdvertisementsReady();
    void InitializeTavixNetwork();

    Engine::Ref<Tavix::Initialization::ModuleInitializer<>> m_TavixNetworkInitializer;
    Engine::Ref<Tavix::Initialization::ModuleInitializer<>> m_AdvertisementHelperInitializer;
    Tavix::Initialization::ModuleInitializer<>::List m_CrossPromoInitializers;
};

}  // namespace TavixStudios::TavixNetwork
