#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/initialization/ModuleInitializer.h"
#include "engine/assets/Fields.h"
#include "persistence/config/FilterableConfiguration.h"

namespace Tavix::Advertisements {
class AdStatusListener;
}

namespace TavixStudios::TavixNetwork {

/// The maker network's persistent record of this player on this device. A member that a stored record lacks reads
/// as empty, false or 0; Created() gives the values of a record made from nothing.
struct TavixNetworkTracking {
    static void Describe(Engine::Fields<TavixNetworkTracking>& fields);
    static TavixNetworkTracking Created();

    std::string TavixID;
    std::string ProjectID;
    bool TavixIDCreated = false;
    int TotalNbInstall = 0;
    int TotalNbLaunch = 0;
    bool iCloudEnabled = false;
    bool ReInstall = false;
    std::string FirstTimeInstallDate;
    std::string InitialInstallDate;
    std::string ReInstallDate;
    bool SearchAdDataAvailable = false;
    int TotalAdsSeen = 0;
    std::string ListOfInstalledApps;
    int StoreExposed = 0;  // how often a store screen was opened
    int NbDaysSinceInitialInstall = 0;
    int NbDaysSinceReInstall = 0;
    int TotalRewardedAdsCached = 0;
    int TotalRewardedAdsViewed = 0;
    int TotalRewardedAdButtonTaps = 0;
    int TotalCurrencyFromRewardedAds = 0;
    bool RewardedAdsEligible = false;
};

/// The profile: the record, kept under "TavixNetwork", and the start-up bookkeeping and telemetry around it.
class TavixNetworkUser final : public Engine::Tracked {
public:
    static constexpr std::string_view SAVE_KEY = "TavixNetwork";
    static constexpr std::string_view FIRST_INSTALL_KEY = "TavixNetworkFirstInstall";
    static constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd";

    /// Loads the stored record. Throws for a stored text that is not a record.
    TavixNetworkUser();

    void InitializeUserTelemetry(const std::string& projectID);
    void BuildUserProperties();
    void LogInitEvents();
    void SaveTelemetry() const;
    static void SetUserProperty(std::string_view key, std::string value);

    TavixNetworkTracking& UserTelemetry() { return m_UserTelemetry; }
    const std::string& TavixNetworkID() const { return m_TavixNetworkID; }
    void SetTavixNetworkID(std::string id) { m_TavixNetworkID = std::move(id); }
    static std::string PlayerTierByLocale();
    static std::string PlayerSpendingTier() { return "P00"; }
    /// Counts an automatic promotion that has just been displayed.
    void OnAdSeenByUser(Tavix::Advertisements::AdStatusListener& listener);

private:
    void UpdateStartUpFields();

    std::string m_TavixNetworkID;
    TavixNetworkTracking m_UserTelemetry;
};

/// The document "TavixNetwork".
class TavixNetworkConfiguration final : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "TavixNetwork";

    std::string Key() const override { return std::string(CONFIG_FILENAME); }

    /// Until a document is read the record holds nothing but the resume interval; a document's missing keys give
    /// their defaults ("Enabled" true, "ProviderToken" "100000").
    bool Enabled = false;
    std::string ProviderToken;
    std::string BaseURI;
    double ResumeLaunchInterval = 3600.0;
    std::string BaseAPIURL;
    std::string APIKey;
    /// Package id to app code: empty until a document was read, then the built-in table of the maker's packages,
    /// which each document's "PackageIdMap" adds to.
    static std::map<std::string, std::string>& PackageIdMap();

    std::string ProjectID() const;
    std::string CampaignTokenPrefix() const { return "TN_" + ProjectID(); }

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;
};

class IAppDistributor;
class AppsQueryService;

class ITavixNetworkService {
public:
    virtual ~ITavixNetworkService() = default;
    virtual void LoadProfile() = 0;
    virtual void SaveUserData() = 0;
    virtual void Initialize(const std::string& projectID) = 0;
};

/// The maker network: its document, the player's profile, and the start-up that reports them.
class TavixNetworkService final : public Engine::Tracked, public ITavixNetworkService {
public:
    TavixNetworkService();
    ~TavixNetworkService() override;

    static Engine::Ref<TavixNetworkConfiguration> Configuration();
    static TavixNetworkUser* User();
    /// The store in which promotions open their apps' pages; null before Initialize.
    static IAppDistributor* Distributer();
    static std::string GetUserID();
    static bool IsNewUUIDCreated();

    void LoadProfile() override;
    void SaveUserData() override;
    void Initialize(const std::string& projectID) override;

private:
    void CreateConfig();
    void CreateAppDistributer();
    void OnInternetStatusChanged(bool isReachable);
    void OnConfigUpdated(Configurations::DynamicConfiguration& configuration);

    std::unique_ptr<AppsQueryService> m_QueryService;
};

/// The request of the maker's API for the player's properties.
class TavixNetworkAPI final : public Engine::Tracked {
public:
    /// Raised once per request: the decoded reply, the error's text, or "{}" for a request that was not sent.
    Engine::Event<const Engine::Value&> Completed;

    void RequestUserProperty(Engine::Table* userProperty, const std::string& tavixID, const std::string& appName);
};

class TavixNetworkSettings final : public Tavix::Initialization::ModuleSettings {
public:
    static void Describe(Engine::Fields<TavixNetworkSettings>& fields);
    std::string ProjectID;
    /// The maker's API server, such as "https://api.example.com"; empty: nothing is posted to it.
    std::string APIHost;
    /// The project code of development builds, whose reports go to the API's development paths.
    std::string DevelopmentProjectID;
};

class TavixNetworkInitializer final : public Tavix::Initialization::ModuleInitializer<TavixNetworkSettings> {
public:
    static Engine::Ref<TavixNetworkSettings> Settings();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace TavixStudios::TavixNetwork
