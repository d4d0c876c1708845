#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/initialization/ModuleInitializer.h"
#include "core/patterns/SingletonComponent.h"
#include "engine/base/Crypto.h"
#include "engine/scene/Routine.h"
#include "persistence/config/IConfigurationSource.h"
#include "persistence/config/SwrveDynamicConfiguration.h"
#include "persistence/dataserver/DataServerRequest.h"
#include "services/dataserver/DataServerClientCache.h"

class DataServerClientSettings final : public Tavix::Initialization::ModuleSettings {
public:
    static void Describe(Engine::Fields<DataServerClientSettings>& fields);

    const std::string& BrandName() const { return m_BrandName; }
    const std::string& AppName() const { return m_AppName; }
    bool HasAppKeys() const { return !m_BrandName.empty() && !m_AppName.empty(); }
    /// The counterpart of the server's signing key, as <RSAKeyValue>; the platform's key, where it names one, wins.
    const std::string& PublicKey() const { return m_PublicKey; }

private:
    std::string m_BrandName;
    std::string m_AppName;
    std::string m_PublicKey;
};

namespace TavixStudios::DataServerClientModule {

/// The client's own record: the server's address, which the server can itself move.
class DataServerClientConfiguration final : public Configurations::SwrveDynamicConfiguration {
public:
    static constexpr std::string_view kDefaultProductionUrl = "https://data.velkar.invalid/";
    static constexpr std::string_view kDefaultDevelopmentUrl = "https://data-staging.velkar.invalid/";

    std::string Key() const override { return "DataServerClient"; }
    bool IsCacheEnabled() const override { return false; }

    const std::string& ProductionURL() const { return m_ProductionURL; }
    const std::string& DevelopmentURL() const { return m_DevelopmentURL; }

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;

    std::string m_ProductionURL{kDefaultProductionUrl};
    std::string m_DevelopmentURL{kDefaultDevelopmentUrl};
};

}  // namespace TavixStudios::DataServerClientModule

enum class eDataServerCallbackMode { Single, Additive };

/// Fetches the configuration documents from the data server: it batches the records' requests into one GET, checks
/// each document's signature, keeps what verifies in the cache, learns the player's country and region, and calls
/// each request back. Nothing is sent before the A/B module has started, and nothing ever waits for the server.
class DataServerClient final : public SingletonComponent<DataServerClient>,
                               public TavixStudios::Configurations::IConfigurationSource {
public:
    static constexpr float kBatchSeconds = 1.0f;
    static constexpr int kBatchSize = 200;
    static constexpr float kTimeoutSeconds = 10.0f;
    /// An answer carries configuration documents of a few kilobytes each: a larger one is broken off.
    static constexpr std::size_t kMaxDocumentBytes = std::size_t{256} << 10;
    static constexpr std::string_view kPlatformName = "GooglePlay";
    static constexpr std::string_view kTag = "DataServerClient";

    /// Makes the client and registers it as the records' configuration source. For a load hook.
    static void RegisterAsConfigurationSource();

    void Initialize(Engine::Ref<DataServerClientSettings> settings, std::string_view url,
                    eDataServerCallbackMode callbackMode);
    bool IsInitialized() const { return m_IsInitialized; }

    /// A duplicate is answered at once in single mode, and joins the queued request in additive mode.
    void QueueRequest(std::shared_ptr<DataServerRequest> request);
    /// The document to use until the reply: the verified cache, else the default document, else an empty one.
    TavixStudios::JsonUtilities::JSONFile GetJSONFileForKey(std::string_view key, DataServerRequestCallback callback);

    /// The cached text when its signature holds.
    std::string ReadVerifiedText(std::string_view key);
    bool Verify(std::string_view signedText) const;
    std::string GetLocalFilePath(std::string_view key);
    std::string BuildQuery(const std::vector<std::string>& keys) const;
    std::size_t QueueSize() const { return m_Requests.size(); }

    /// The cache file read as it is, unverified, else the default document; none without either. For tools.
    static std::optional<TavixStudios::JsonUtilities::JSONFile> CachedJSONFileForKey(std::string_view key);
    static std::string GetCacheFilePath(const TavixStudios::DataServerClientModule::DataServerClientCache* cache,
                                        std::string_view key);
    static bool DataServerOffline() { return false; }
    static bool DoesRequestHashMatch(const Engine::Table& reply);
    /// "query"."rid" of a reply.
    static std::optional<std::string> RequestIdFromJSONData(const Engine::Table& reply);

    // IConfigurationSource
    bool IsRunning() const override { return m_IsInitialized; }
    TavixStudios::JsonUtilities::JSONFile ReadVerifiedCache(std::string_view key) override;
    void Request(std::string_view key, DataServerRequestCallback callback) override;
    void DeleteFromCache(std::string_view key) override;
    std::string GetDebugFilePath(std::string_view key) override;
    bool IsGdprComplianceRequired(std::string_view key) override;
    std::string ClientCountryCode() override;
    std::string ClientRegionCode() override;

    static TavixStudios::DataServerClientModule::DataServerClientCache& Cache();
    static TavixStudios::DataServerClientModule::DataServerClientLocale& Locale();

protected:
    void Initialize() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnReachabilityChanged(bool isReachable);
    void StartBatching();
    Engine::Routine BatchingWait();
    void Dispatch();
    Engine::Routine Get(std::string url);
    void ProcessReply(std::string_view text);
    void FailAll(eRequestError type, const std::string& message);
    void RemoveCanceled();
    void StopNetwork();
    std::shared_ptr<DataServerRequest> Find(std::string_view key) const;
    void Complete(DataServerRequest& request);

    eDataServerCallbackMode m_CallbackMode = eDataServerCallbackMode::Single;
    bool m_IsInternetReachable = true;
    std::string m_ServerUrl;
    std::vector<std::pair<std::string, std::string>> m_Parameters;
    std::vector<std::shared_ptr<DataServerRequest>> m_Requests;  // in queue order, one per key
    bool m_IsProcessingQueue = false;
    bool m_StopsBatching = false;  // the running wait ends at its next turn
    bool m_IsInitialized = false;
    int m_WaitingForRequests = 0;
    int m_GetGeneration = 0;  // a GET from before a time-out or a sending error no longer counts
    float m_TimeoutTime = 0.0f;
    std::optional<Engine::Crypto::RsaPublicKey> m_RSAVerifier;
    Engine::Owned<TavixStudios::DataServerClientModule::DataServerClientConfiguration> m_Configuration;
    Engine::RoutineHandle m_Batching;
    std::vector<Engine::RoutineHandle> m_Gets;
};

class DataServerClientInitializer final : public Tavix::Initialization::ModuleInitializer<DataServerClientSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return !DataServerClient::IsInstanceNull(); }
};
