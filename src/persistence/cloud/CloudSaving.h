#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/initialization/ModuleInitializer.h"
#include "engine/base/Event.h"
#include "persistence/cloud/CloudRequest.h"
#include "persistence/cloud/ICloudSaving.h"
#include "persistence/cloud/TableKey.h"
#include "persistence/config/FilterableConfiguration.h"

namespace com::tavix::saving::cloud {

/// The served document "CloudSaving". Without it nothing is validated, read or sent.
class CloudConfiguration final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "CloudSaving";

    std::string Key() const override { return std::string(CONFIG_FILENAME); }
    bool IsCacheEnabled() const override { return false; }

    bool Enabled() const { return m_Enabled; }
    bool DistributeNewIDs() const { return m_DistributeNewIDs; }
    float BatchTime() const { return m_BatchTime; }
    int BatchLimit() const { return m_BatchLimit; }
    /// The platform's account server unless the document names one.
    const std::string& TargetUrl() const { return m_Url; }
    const std::string& StagingUrl() const { return m_StagingUrl; }
    const std::string& AccountTable() const { return m_AccountTable; }

protected:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

private:
    bool m_Enabled = false;
    bool m_DistributeNewIDs = false;
    float m_BatchTime = 30.0f;
    int m_BatchLimit = 5;
    std::string m_Url;
    std::string m_StagingUrl;
    std::string m_AccountTable = "TavixAccountIDs";
};

/// A key that the save manager registers for the platform cloud at start.
class ICloudKey {
public:
    static void Describe(Engine::Fields<ICloudKey>& fields);

    const std::string& KeyName() const { return m_KeyName; }
    bool IsEncrypted() const { return m_IsEncrypted; }

private:
    std::string m_KeyName;
    bool m_IsEncrypted = false;
};

/// The authored record "CloudSaving/CloudSaveKeys": which save keys are mirrored, in which tables.
class CloudKeys final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<CloudKeys>& fields);

    const std::vector<TableKey>& Keys() const { return m_TableKeys; }
    const std::vector<ICloudKey>& ICloudKeys() const { return m_ICloudKeys; }
    bool IsICloudKey(std::string_view name) const;

private:
    std::vector<TableKey> m_TableKeys;
    std::vector<ICloudKey> m_ICloudKeys;
};

/// Mirrors the declared save keys to the player's account on the cloud server: changed values are queued per table
/// and sent in batches; after an installation the first read brings the account's values in, and conflicts with
/// local changes are settled. A change counts as uploaded only once the server has confirmed it.
class CloudSaving final : public Engine::Tracked, public ICloudSaving {
public:
    static constexpr std::string_view CLOUD_SAVING_ACTIVE_SAVE_KEY = "com.tavix.saving.cloud.CloudSavingActive";
    static constexpr std::string_view WILDCARD_KEYS_SAVE_KEY = "com.tavix.saving.cloud.WildcardKeys";
    static constexpr std::string_view SAVE_KEYS_PATH = "CloudSaving/CloudSaveKeys";
    static constexpr std::string_view SEND_LOCAL_DATA_ON_LAUNCH_KEY = "SendLocalCloudDataOnLaunch";
    static constexpr std::string_view READ_HAS_OCCURRED_SAVE_KEY = "CloudSaveReadHasOccurred";
    static constexpr std::string_view FORCE_SYNC_REQUESTED_SAVE_KEY = "CloudSavingForceSyncRequested";
    static constexpr std::string_view IS_SENT_KEY_SUFFIX = "IsSent";
    static constexpr std::string_view TELEMETRY_HTTP_ERROR = "CloudSavingHttpError";
    static constexpr std::string_view TELEMETRY_READ_CANCELLED = "CloudSavingReadCancelled";
    static constexpr float TIME_BETWEEN_REQUEST_ATTEMPTS = 5.0f;
    static constexpr float MAX_REQUEST_ATTEMPT_TIME = 60.0f;

    CloudSaving();
    ~CloudSaving() override;

    /// False when the key record is missing.
    bool Initialize(const std::function<void()>& onInitialized, const std::function<void()>& initializationFailed);

    void Save(std::string_view key, int value, bool isEncrypted) override;
    void Save(std::string_view key, float value, bool isEncrypted) override;
    void Save(std::string_view key, std::string_view value, bool isEncrypted) override;

    int CurrentBatchCount() const { return m_CurrentBatchCount; }
    void SetCurrentBatchCount(int count);
    bool IsReading() const { return m_ReadingData; }
    bool IsValidated() const { return m_UserIsValidated; }
    const std::vector<TableKey>& QueuedTables() const { return m_KeysToSend; }
    const std::vector<TableKey>& DeclaredTables() const { return m_Tables; }

    static bool IsReadComplete();
    /// Called at once when the first read has happened; otherwise once, after it.
    static void ReadComplete(const Engine::Action<>& callback);

    /// Queues every declared key again, forced: the local values of those the save holds, or those the cloud holds.
    void ForceSyncLocalData(bool sendExistingLocalData, bool sendExistingRemoteData);
    void SendChangedValues();

private:
    struct RetryTimer {
        float left = -1.0f;  // not running below 0
        float delay = 0.0f;
    };

    void Update();
    void OnReachabilityChanged(bool isReachable);
    void OnConfigurationAnswered(TavixStudios::Configurations::DynamicConfiguration& record);

    // Tables and change detection
    void LoadWildcardKeys();
    void UpdateLocalTable();
    void SendLastSessionChangedValues();
    void DetectCloudKey(std::string_view key, const std::string& text);
    TableKey::KeyValue& SaveWildcardKey(TableKey& table, const TableKey::KeyValue& wildcard, std::string_view key,
                                        const Engine::Value& value);
    void RecordWildcardKey(std::string_view table, std::string_view key);
    void AddUpdateRequest(std::string_view key, const Engine::Value& value, const std::string& tableName,
                          const TableKey::KeyValue& declared, bool countsTowardsBatch = true);
    void RemoveExistingRequest(std::string_view key, const std::string& tableName);
    void OnUpdated(const TableKey& sent, const TableKey& answer);
    void OnUpdateFailed(const TableKey& sent, const CloudRequestError& error);
    TableKey* Declared(std::string_view tableName);
    TableKey* Queued(std::string_view tableName);
    /// The last value of the key that was sent and is not yet answered, or null.
    const TableKey::KeyValue* UnderWay(std::string_view tableName, std::string_view key) const;

    // Validation and the first read
    bool CanValidate() const;
    void ValidateUser(std::function<void()> continuation = nullptr);
    void OnValidated(const std::string& reply, const std::function<void()>& continuation);
    void OnValidationFailed(const CloudRequestError& error, const std::function<void()>& continuation);
    void ReadCloudData();
    void ApplyCloudValues(TableKey reply);
    void ApplyLocalValues(const TableKey& reply);
    void OnReadFailed(const CloudRequestError& error);
    void FinishTableRead();
    void Push(const std::optional<std::vector<TableKey>>& remote, bool sendExistingLocalData);
    void StartRequestAttemptTimer(RetryTimer& timer);
    void ReportHttpError(const CloudRequestError& error, std::string_view location);

    bool m_Initialized = false;
    bool m_ConfigurationFileReceived = false;
    bool m_PersistentDataLoaded = false;
    Engine::Owned<CloudConfiguration> m_Configuration;
    std::vector<TableKey> m_Tables;  // the declared tables; values are the known cloud values
    float m_BatchTimeLeft = -1.0f;
    std::vector<TableKey> m_KeysToSend;
    std::vector<TableKey> m_SentKeys;
    int m_CurrentBatchCount = 0;
    bool m_IsInternetReachable = false;
    bool m_SendLocalDataOnLaunch = false;
    bool m_ValidateUserOnInternetReturn = false;
    bool m_ReadUserDataOnInternetReturn = false;
    bool m_ValidationInProgress = false;
    bool m_UserIsValidated = false;
    RetryTimer m_ValidationAttempt;
    std::function<void()> m_ValidationRetryContinuation;
    RetryTimer m_ReadAttempt;
    bool m_ReadingData = false;
    int m_TablesLeftToRead = 0;
    bool m_ReadUsesLocalData = false;
    std::shared_ptr<bool> m_IsAlive = std::make_shared<bool>(true);
};

class CloudSettings final : public Tavix::Initialization::ModuleSettings {};

/// Every start runs it; it never counts as initialized, so no module may depend on it.
class CloudInitializer final : public Tavix::Initialization::ModuleInitializer<CloudSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return false; }
};

}  // namespace com::tavix::saving::cloud
