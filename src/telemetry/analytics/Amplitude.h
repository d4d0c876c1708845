#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/initialization/ModuleInitializer.h"
#include "engine/base/OrderedMap.h"
#include "persistence/config/SwrveDynamicConfiguration.h"
#include "telemetry/sinks/TelemetryService.h"

/// The tracking options of the analytics client that are switched on from the start, in the client's order: every one
/// keeps a device fact from being collected.
class AmplitudeIgnoreUserProperty {
public:
    static Engine::OrderedMap<std::string, bool>& USER_PROPERTY_IGNORE_LIST();
};

/// The document "Amplitude", which only the data server gives: whether the analytics client starts, with which key,
/// and which events its sink lets through.
class AmplitudeConfiguration final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "Amplitude";

    struct Keys {
        static constexpr std::string_view ENABLED = "Enabled";
        static constexpr std::string_view API_KEY = "ApiKey";
        static constexpr std::string_view INTERNAL_DEV_API_KEY = "InternalDevApiKey";
        static constexpr std::string_view DEBUG_LOGGING = "DebugLogging";
        static constexpr std::string_view TRACK_SESSION = "TrackSession";
        static constexpr std::string_view TELEMETRY_ENABLED = "TelemetryEnabled";
        static constexpr std::string_view TRACKING_OPTIONS = "TrackingOptions";
        static constexpr std::string_view TELEMETRY_WHITELIST = "TelemetryWhitelist";
        static constexpr std::string_view TELEMETRY_BLACKLIST = "TelemetryBlacklist";
        static constexpr std::string_view USE_ID = "UseID";
        static constexpr std::string_view SERVER_URL_OVERRIDE = "ServerUrlOverride";
    };
    struct Defaults {
        static constexpr bool ENABLED = false;
        static constexpr bool DEBUG_LOGGING = false;
        static constexpr bool TRACK_SESSION = false;
        static constexpr bool TELEMETRY_ENABLED = false;
        static constexpr bool USE_ID = false;
        static constexpr std::string_view API_KEY = "";
        static constexpr std::string_view INTERNAL_DEV_API_KEY = "";
        static const std::map<std::string, bool>& TRACKING_OPTIONS();
        /// The client's own: the analytics service of this machine.
        static constexpr std::string_view SERVER_URL_OVERRIDE = "";
        static const std::vector<std::string>& TELEMETRY_WHITELIST();
        static const std::vector<std::string>& TELEMETRY_BLACKLIST();
    };

    std::string Key() const override { return std::string(CONFIG_FILENAME); }
    bool IsCacheEnabled() const override { return true; }

    bool Enabled() const { return m_Enabled; }
    const std::string& ApiKey() const { return m_ApiKey; }
    const std::string& InternalDevApiKey() const { return m_InternalDevApiKey; }
    bool DebugLogging() const { return m_DebugLogging; }
    bool TrackSessionEvents() const { return m_TrackSessionEvents; }
    bool TelemetryEnabled() const { return m_TelemetryEnabled; }
    const Engine::OrderedMap<std::string, bool>& TrackingOptions() const { return *m_TrackingOptions; }
    const std::vector<std::string>& TelemetryWhitelist() const { return m_TelemetryWhitelist; }
    const std::vector<std::string>& TelemetryBlacklist() const { return m_TelemetryBlacklist; }
    bool UseID() const { return m_UseID; }
    const std::string& ServerUrlOverride() const { return m_ServerUrlOverride; }

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    bool m_Enabled = Defaults::ENABLED;
    std::string m_ApiKey;
    std::string m_InternalDevApiKey;
    bool m_DebugLogging = Defaults::DEBUG_LOGGING;
    bool m_TrackSessionEvents = Defaults::TRACK_SESSION;
    bool m_TelemetryEnabled = Defaults::TELEMETRY_ENABLED;
    Engine::OrderedMap<std::string, bool>* m_TrackingOptions =
        &AmplitudeIgnoreUserProperty::USER_PROPERTY_IGNORE_LIST();
    std::vector<std::string> m_TelemetryWhitelist = Defaults::TELEMETRY_WHITELIST();
    std::vector<std::string> m_TelemetryBlacklist = Defaults::TELEMETRY_BLACKLIST();
    bool m_UseID = Defaults::USE_ID;
    std::string m_ServerUrlOverride{Defaults::SERVER_URL_OVERRIDE};
};

namespace Tavix::Telemetry::Amplitude {

/// The sink of the analytics client. It starts disabled, so that what is logged before its document has come waits
/// in its start-up queue.
class AmplitudeTelemetryService final : public TelemetryService {
public:
    static constexpr std::string_view SERVICE_NAME = "Amplitude";
    static constexpr std::string_view DEBUG_TAG = "AMPLITUDE_TELEMETRY_SERVICE";

    std::string Name() const override { return std::string(SERVICE_NAME); }
    void Initialize(std::string_view saveManagerKey) override;
    void EndTimedEvent(const std::string&, const TelemetryParameters&) override {}
    void RemoveUserProperty(const std::string& key) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void AddUserProperty(const std::string& key, const TelemetryParameters& parameters) override;
    void AppendUserProperty(const std::string& key, const TelemetryParameters& parameters) override;
    void StartTimedEvent(const std::string&, const TelemetryParameters&) override {}
    void UpdateUserProperties() override;
    bool CanLogEvent(const std::string& eventName) const override;
    void LogEvent(const std::string& eventName, const TelemetryParameters& parameters) override;

    /// The last value of each property handed to the sink.
    static std::map<std::string, std::string>& UserProperties();
};

}  // namespace Tavix::Telemetry::Amplitude

using Tavix::Telemetry::Amplitude::AmplitudeTelemetryService;

/// Creates the sink and the document, and starts the analytics client once the document enables it.
class AmplitudeWrapper {
public:
    static constexpr std::string_view INSTALL_DATE_KEY = "INSTALL_DATE";
    static constexpr std::string_view TOTAL_NUMBER_OF_SESSION_KEY = "TOTAL_NB_SESSIONS";
    static constexpr std::string_view DATE_FORMAT = "dd/MM/yyyy";

    static void Load();
    static Engine::Ref<AmplitudeConfiguration> Configuration();
    static bool Initialized();
    static Engine::Ref<AmplitudeTelemetryService> Service();
    /// Dropped while the client has not started.
    static void LogEvent(const std::string& eventName, const TelemetryParameters& eventProperties);
    static void ConfigUpdated(TavixStudios::Configurations::DynamicConfiguration& configuration);
    static void OnServerResponseReceived(TavixStudios::Configurations::DynamicConfiguration& configuration);
    static std::string GetUserID();
    static bool IsInternalDevice();
    static void Finalize();
};

class AmplitudeExtension {
public:
    /// One shared map, valid until the next call.
    static const std::map<std::string, std::string>& ToObjValue(const TelemetryParameters& value);
};

class AmplitudeSettings final : public Tavix::Initialization::ModuleSettings {};

/// Counts as started only once the client has started, so no module may depend on it.
class AmplitudeInitializer final : public Tavix::Initialization::ModuleInitializer<AmplitudeSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return AmplitudeWrapper::Initialized(); }
};
