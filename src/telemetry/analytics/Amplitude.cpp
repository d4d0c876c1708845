/*
 * Feeds telemetry events and user properties to the analytics client, under the control of a
 * remote configuration record. The module initializer calls Load, which creates the sink and the
 * record and subscribes to the record's events. The first update that finds the record enabled
 * starts the client, and until then events are dropped while user properties gather in a map. The
 * wrapper, the sink and the conversion helper share one app-wide state. Finalize detaches the
 * record and lets a later Load start again.
 */
#include "telemetry/analytics/Amplitude.h"

#include "engine/base/AppState.h"
#include "engine/base/Culture.h"
#include "engine/base/DateTime.h"
#include "host/analytics/AnalyticsClient.h"
#include "platform/device/Device.h"
#include "platform/device/HardwareManager.h"
#include "telemetry/sinks/TelemetryServiceManager.h"

using namespace Engine;
using TavixStudios::Configurations::DynamicConfiguration;

ENGINE_CLASS(AmplitudeSettings, Tavix::Initialization::ModuleSettings);
ENGINE_CLASS(AmplitudeInitializer, Tavix::Initialization::ModuleInitializer<AmplitudeSettings>);

namespace {

struct Wrapper {
    Owned<AmplitudeConfiguration> configuration;
    // Set by the first enabled update and reset by Finalize. LogEvent and UpdateUserProperties do
    // nothing while it is false.
    bool initialized = false;
    Ref<AmplitudeTelemetryService> service;
    std::map<std::string, std::string> userProperties;
    // Scratch space that ToObjValue refills on each call, not a store of properties.
    std::map<std::string, std::string> eventProperties;
};

Wrapper& State() {
    return AppState<Wrapper>();
}

Host::AnalyticsClient& Client() {
    return Host::AnalyticsClient::Instance();
}

// The fallback covers an absent or null key only. An empty list in the document is taken as it is
// and gives an empty result.
std::vector<std::string> ReadTexts(const TavixStudios::JsonUtilities::JSONFile& document, std::string_view key,
                                   const std::vector<std::string>& fallback) {
    if (!document.ContainsKey(key) || document.Values().Get(key).IsNull()) return fallback;
    std::vector<std::string> texts;
    // As is strict about the kind of value, so an entry that is not text throws instead of being
    // converted.
    for (const Value& entry : document.Values().Get(key).As<List>()) texts.push_back(entry.As<std::string>());
    return texts;
}

}  // namespace

// ---- The document

OrderedMap<std::string, bool>& AmplitudeIgnoreUserProperty::USER_PROPERTY_IGNORE_LIST() {
    // Allocated once and never freed, so the reference stays valid even while other statics are
    // being destroyed. The list can be changed: LoadFromJsonFile writes the document's options
    // over these starting values.
    static auto& ignored = *new OrderedMap<std::string, bool>{
        {"disableRegion", true},    {"disableCity", true}, {"disableLatLng", true}, {"disableIDFA", true},
        {"disableIPAddress", true}, {"disableDMA", true},  {"disableADID", true},   {"disableCarrier", true}};
    return ignored;
}

const std::map<std::string, bool>& AmplitudeConfiguration::Defaults::TRACKING_OPTIONS() {
    static const std::map<std::string, bool> none;
    return none;
}

const std::vector<std::string>& AmplitudeConfiguration::Defaults::TELEMETRY_WHITELIST() {
    static const std::vector<std::string> none;
    return none;
}

const std::vector<std::string>& AmplitudeConfiguration::Defaults::TELEMETRY_BLACKLIST() {
    static const std::vector<std::string> none;
    return none;
}

// An empty document keeps the current values. In any other, a plain setting whose key is missing
// goes back to its default, not to what an earlier load gave it.
void AmplitudeConfiguration::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    if (!document.HasValues() || document.Values().empty()) return;
    m_Enabled = document.GetValue(Keys::ENABLED, Defaults::ENABLED);
    m_ApiKey = document.GetValue(Keys::API_KEY, std::string(Defaults::API_KEY));
    m_InternalDevApiKey = document.GetValue(Keys::INTERNAL_DEV_API_KEY, std::string(Defaults::INTERNAL_DEV_API_KEY));
    m_DebugLogging = document.GetValue(Keys::DEBUG_LOGGING, Defaults::DEBUG_LOGGING);
    m_TrackSessionEvents = document.GetValue(Keys::TRACK_SESSION, Defaults::TRACK_SESSION);
    m_TelemetryEnabled = document.GetValue(Keys::TELEMETRY_ENABLED, Defaults::TELEMETRY_ENABLED);
    m_UseID = document.GetValue(Keys::USE_ID, Defaults::USE_ID);
    m_TelemetryWhitelist = ReadTexts(document, Keys::TELEMETRY_WHITELIST, Defaults::TELEMETRY_WHITELIST());
    m_TelemetryBlacklist = ReadTexts(document, Keys::TELEMETRY_BLACKLIST, Defaults::TELEMETRY_BLACKLIST());

    // The options are shared by every record and gather over loads.
    m_TrackingOptions = &AmplitudeIgnoreUserProperty::USER_PROPERTY_IGNORE_LIST();
    const Value options = document.Values().Get(Keys::TRACKING_OPTIONS, Table());
    // A value that is not a table is ignored and the options stay as they are.
    if (const Table* table = options.TryAs<Table>()) {
        for (const auto& [name, value] : *table) {
            // Overwrites or adds one name at a time. If one load sets "disableCity" to false and
            // the next leaves it out, it stays false.
            if (!name.empty()) m_TrackingOptions->Set(name, value.ToBool());
        }
    }
    m_ServerUrlOverride = document.GetValue(Keys::SERVER_URL_OVERRIDE, std::string(Defaults::SERVER_URL_OVERRIDE));
}

// ---- The sink

std::map<std::string, std::string>& AmplitudeTelemetryService::UserProperties() {
    return State().userProperties;
}

void AmplitudeTelemetryService::Initialize(std::string_view saveManagerKey) {
    // The sink starts switched off; ConfigUpdated sets it from the record's telemetry switch when
    // the client starts.
    m_IsEnabled = false;
    if (!m_IsInitialized) TelemetryService::Initialize(saveManagerKey);
}

// An empty allow list admits every name, and the deny list wins over the allow list. With A and B
// allowed and B denied, A passes while B and C are refused. Names must match exactly.
bool AmplitudeTelemetryService::CanLogEvent(const std::string& eventName) const {
    const Ref<AmplitudeConfiguration> configuration = AmplitudeWrapper::Configuration();
    const auto listed = [&eventName](const std::vector<std::string>& list) {
        return std::ranges::find(list, eventName) != list.end();
    };
    const std::vector<std::string>& allowed = configuration->TelemetryWhitelist();
    return (allowed.empty() || listed(allowed)) && !listed(configuration->TelemetryBlacklist());
}

void AmplitudeTelemetryService::LogEvent(const std::string& eventName, const TelemetryParameters& parameters) {
    // Comes first so that the client has the current user properties before it receives the event.
    UpdateUserProperties();
    AmplitudeWrapper::LogEvent(eventName, parameters);
}

// Changes only the local map. The client sees the value at the next UpdateUserProperties, which
// each LogEvent calls. An empty key is ignored.
void AmplitudeTelemetryService::SetUserProperty(const std::string& key, const std::string& value) {
    if (!key.empty()) UserProperties().insert_or_assign(key, value);
}

void AmplitudeTelemetryService::RemoveUserProperty(const std::string& key) {
    if (!key.empty()) UserProperties().erase(key);
}

// Before the client has started the properties just wait in the map, and ConfigUpdated sends them
// at its end.
void AmplitudeTelemetryService::UpdateUserProperties() {
    if (AmplitudeWrapper::Initialized()) Client().setUserProperties(UserProperties());
}

void AmplitudeTelemetryService::AddUserProperty(const std::string& key, const TelemetryParameters& parameters) {
    Client().addUserProperty(key, AmplitudeExtension::ToObjValue(parameters));
}

void AmplitudeTelemetryService::AppendUserProperty(const std::string& key, const TelemetryParameters& parameters) {
    Client().appendUserProperty(key, AmplitudeExtension::ToObjValue(parameters));
}

// Turns each value into text, so a number 3 becomes "3". The result refers to the shared scratch
// map and holds only until the next call, so a caller that needs it longer must copy it.
const std::map<std::string, std::string>& AmplitudeExtension::ToObjValue(const TelemetryParameters& value) {
    std::map<std::string, std::string>& scratch = State().eventProperties;
    scratch.clear();
    for (const auto& [key, each] : value) scratch.insert_or_assign(key, each.ToString());
    return scratch;
}

// ---- The wrapper

void AmplitudeWrapper::Load() {
    Wrapper& state = State();
    // The record marks that loading was done, so repeated calls are harmless. It is stored before
    // its own Load runs, so a handler that asks for Configuration during loading gets this record
    // and does not start a second one.
    if (state.configuration) return;
    state.service = TelemetryServiceManager::CreateService<AmplitudeTelemetryService>();
    state.configuration = DynamicConfiguration::Create<AmplitudeConfiguration>();
    // Subscribed before Load, so that an update raised during loading is not missed. The service
    // already exists by then, because ConfigUpdated switches it on.
    state.configuration->Updated.Add(&AmplitudeWrapper::ConfigUpdated);
    state.configuration->ServerResponseReceived.Add(&AmplitudeWrapper::OnServerResponseReceived);
    state.configuration->Load();
}

// Loads on first use, so a caller such as CanLogEvent need not wait for the module initializer.
Ref<AmplitudeConfiguration> AmplitudeWrapper::Configuration() {
    Load();
    return State().configuration;
}

bool AmplitudeWrapper::Initialized() {
    return State().initialized;
}

Ref<AmplitudeTelemetryService> AmplitudeWrapper::Service() {
    return State().service;
}

void AmplitudeWrapper::LogEvent(const std::string& eventName, const TelemetryParameters& eventProperties) {
    // Events from before the start are dropped, not queued.
    if (!Initialized()) return;
    if (eventProperties.empty()) {
        Client().logEvent(eventName);
    } else {
        Client().logEvent(eventName, AmplitudeExtension::ToObjValue(eventProperties));
    }
}

void AmplitudeWrapper::ConfigUpdated(DynamicConfiguration& record) {
    auto* configuration = dynamic_cast<AmplitudeConfiguration*>(&record);
    Wrapper& state = State();
    // A disabled record leaves the flag alone, so a later update can still start the client. Once
    // started, further updates are ignored: a changed key or server address has no effect until
    // Finalize has reset the flag.
    if (!configuration || !configuration->Enabled() || state.initialized) return;
    // Has to be set before the UpdateUserProperties call below, which would otherwise send
    // nothing.
    state.initialized = true;
    if (state.service) state.service->SetEnabled(configuration->TelemetryEnabled());

    const std::string apiKey = IsInternalDevice() ? configuration->InternalDevApiKey() : configuration->ApiKey();
    Host::AnalyticsClient& client = Client();
    const auto& options = configuration->TrackingOptions();
    // Copied into the map type that the client takes, and passed before init so that the client
    // starts with these options.
    client.setTrackingOptions(std::map<std::string, bool>(options.begin(), options.end()));
    client.enableCoppaControl();
    if (configuration->UseID()) {
        client.init(apiKey, GetUserID());
    } else {
        client.init(apiKey);
    }
    client.setServerUrl(configuration->ServerUrlOverride());
    client.logging = configuration->DebugLogging();
    client.trackSessionEvents(configuration->TrackSessionEvents());

    // Runs at each start of the client, so it relies on the set-once call to keep the first date.
    client.setOnceUserProperty(std::string(INSTALL_DATE_KEY),
                               DateTime::UtcNow().ToString(DATE_FORMAT, Culture::Current()));
    // Adds one for each start of the client, so a start after Finalize counts as another session.
    client.addUserProperty(std::string(TOTAL_NUMBER_OF_SESSION_KEY), std::int64_t{1});
    if (state.service) state.service->UpdateUserProperties();
}

void AmplitudeWrapper::OnServerResponseReceived(DynamicConfiguration&) {
    if (const Ref<AmplitudeTelemetryService> service = State().service) service->LogInitEvents();
}

// Gives an empty string while there is no hardware manager.
std::string AmplitudeWrapper::GetUserID() {
    return HardwareManager::IsInstanceNull() ? std::string() : HardwareManager::Instance()->UUID();
}

bool AmplitudeWrapper::IsInternalDevice() {
    return Tavix::Hardware::Device::IsInternal();
}

// The service and the gathered user properties stay in place, so the next start sends those
// properties again. Load replaces the service.
void AmplitudeWrapper::Finalize() {
    Wrapper& state = State();
    state.initialized = false;
    if (state.configuration) {
        // Unhooked before the record is let go, so that it can no longer call into the wrapper.
        state.configuration->Updated.Remove(&AmplitudeWrapper::ConfigUpdated);
        state.configuration->ServerResponseReceived.Remove(&AmplitudeWrapper::OnServerResponseReceived);
    }
    state.configuration = {};
}

void AmplitudeInitializer::InitializeModule() {
    AmplitudeWrapper::Load();
    // Reported whether or not the client has started, so a disabled record does not count as a
    // failed module.
    OnSuccess();
}
