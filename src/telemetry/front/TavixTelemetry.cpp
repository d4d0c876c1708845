/*
 * Passes the program's events, timed events and user properties on to the telemetry sinks. An
 * ordinary event is offered to each listed sink, which logs, queues or refuses it, and a copy is
 * kept while an expected sink is still missing; that sink gets the copies when it is added. Timed
 * events and user properties go straight to the TelemetryServiceManager. Initialize connects the
 * listeners that drive the replay and the locale refresh. The shared state is one Front object,
 * which also holds the stack of contexts and the collected event names.
 */
#include "telemetry/front/TavixTelemetry.h"

#include <set>

#include "core/web/TavixInternetReachability.h"
#include "engine/assets/Files.h"
#include "engine/base/Strings.h"
#include "engine/device/Application.h"
#include "persistence/PersistenceReports.h"
#include "persistence/json/TavixJson.h"
#include "platform/localization/service/ILocalizationService.h"
#include "telemetry/attribution/GooglePlayTelemetry.h"
#include "telemetry/module/TavixTelemetryWrapperConfiguration.h"
#include "telemetry/properties/TelemetryLocationInfo.h"
#include "telemetry/sinks/TelemetryServiceManager.h"

using namespace Engine;
namespace TavixJson = TavixStudios::JsonUtilities::TavixJson;

namespace {

struct Front {
    Table m_TelemetryEventNames;
    std::set<std::string> m_TelemetryEventCurrentSession;
    Owned<TavixTelemetryWrapperConfiguration> m_Configuration;
    std::vector<std::shared_ptr<TelemetryContext>> m_ContextStack;
    // Kept for the sinks below, until the last of them exists.
    std::vector<TavixTelemetry::sQueuedEvent> m_QueuedEvents;
    // Names are matched against a sink's Name(). While one remains here, each logged event is also
    // kept in m_QueuedEvents.
    std::vector<std::string> m_UninitializedServices{"Amplitude"};
    bool m_Initialized = false;
    Event<const std::string&, std::string_view> m_EventReported;
};

Front& State() {
    return AppState<Front>();
}

// A configuration that has not been loaded cannot have collection on, and loading one reports events itself.
void CollectName(const std::string& eventName) {
    // Reads the member directly instead of calling Configuration(), which would create and load
    // one in the middle of logging.
    if (!State().m_Configuration || !State().m_Configuration->IsEventNameCollectionEnabled) return;
    State().m_TelemetryEventNames.Set(eventName, true);
    // The whole table is rewritten each time, even for a name already in it. A failed encoding
    // writes an empty file.
    Files::Write(TavixTelemetry::GetTelemetryEventsFilePath(),
                 TavixJson::jsonEncode(State().m_TelemetryEventNames, true).value_or(""));
}

// A missing file, or one that does not hold a JSON object, leaves the table in memory untouched.
void LoadEventNames() {
    const std::string file = TavixTelemetry::GetTelemetryEventsFilePath();
    if (!Files::Exists(file)) return;
    const Value names = TavixJson::jsonDecode(Files::ReadAllText(file));
    if (const Table* table = names.TryAs<Table>()) State().m_TelemetryEventNames = *table;
}

// Fills empty words between dots: "shop..buy" splits into "shop", "" and "buy", and the middle one
// becomes UNKNOWN. Once a double dot is found, empty words at either end are filled too; a name
// without one is returned unchanged.
std::string RepairName(const std::string& eventName) {
    if (eventName.find("..") == std::string::npos) return eventName;
    std::vector<std::string> words = Strings::Split(eventName, '.');
    std::ranges::replace(words, std::string(), std::string(TavixTelemetry::UNKNOWN));
    return Strings::Join(words, ".");
}

// A disabled sink queues whatever mustWait says. CanLogEvent is asked only when logging directly,
// so a queued event has not been filtered at this point.
void Offer(TelemetryService& sink, const std::string& eventName, const TelemetryParameters& parameters, bool mustWait) {
    if (!sink.IsEnabled() || mustWait) {
        sink.QueueEvent(eventName, parameters);
    } else if (sink.CanLogEvent(eventName)) {
        sink.LogEvent(eventName, parameters);
    }
}

void ReplayFor(TelemetryService& sink) {
    Front& state = State();
    // Erasing the name first makes the replay happen once per expected sink; a sink that is not
    // awaited, or was already served, returns here.
    if (std::erase(state.m_UninitializedServices, sink.Name()) == 0) return;
    if (std::ranges::count(TelemetryServiceManager::ListOfServices(), Ref(&sink)) > 0) {
        // Walks a copy, so the loop stays valid even if handling an event changes the kept list.
        // Passing false for mustWait means only a disabled sink queues these events again.
        for (const TavixTelemetry::sQueuedEvent& event : std::vector(state.m_QueuedEvents))
            Offer(sink, event.EventName(), event.Parameters(), false);
    }
    // With the last expected sink served, the kept events are released, and LogEvent stops adding
    // new ones.
    if (state.m_UninitializedServices.empty()) state.m_QueuedEvents = {};
}

}  // namespace

// Meant for a single call: the listeners are added without removing earlier ones, so a second call
// would forward each report twice.
void TavixTelemetry::ListenToPersistence() {
    PersistenceReports& reports = PersistenceReports::Get();
    reports.EventLogged.Add([](const std::string& name, const Table& parameters) { LogEvent(name, parameters); });
    reports.DebugLogged.Add([](const std::string& type, const Table& parameters) { LogDebug(type, parameters); });
    reports.UserPropertySet.Add([](const std::string& key, const std::string& value) { SetUserProperty(key, value); });
}

// The language is a user property, so the sinks hear it again.
static void UpdateOnLocale(const Tavix::Localization::Locales::Locale&) {
    TavixTelemetry::UpdateUserProperties();
}

static void ReinitializeOnUpdate(TavixStudios::Configurations::DynamicConfiguration&) {
    TavixTelemetry::Initialize();
}

void TavixTelemetry::Initialize() {
    // The flag is set before the work begins, so a nested or repeated call returns at once.
    if (std::exchange(State().m_Initialized, true)) return;
    TelemetryLocationInfo::Initialize();
    Configuration()->Updated.Remove(&ReinitializeOnUpdate);
    Configuration()->Updated.Add(&ReinitializeOnUpdate);
    if (const auto localization = Tavix::Localization::Services::ILocalizationService::Find()) {
        localization->LocaleUpdated.Remove(&UpdateOnLocale);
        localization->LocaleUpdated.Add(&UpdateOnLocale);
    }
    TelemetryServiceManager::ServiceAdded().Remove(&ReplayFor);
    TelemetryServiceManager::ServiceAdded().Add(&ReplayFor);
    // The names must be read before the referrer is requested. That request can log an event
    // immediately, and collecting its name rewrites the file from the table in memory, which would
    // lose the names of earlier launches.
    LoadEventNames();
    GooglePlayTelemetry::Instance().LogInstallReferrerDetails();
}

Ref<TavixTelemetryWrapperConfiguration> TavixTelemetry::Configuration() {
    Front& state = State();
    if (!state.m_Configuration) {
        // Assigned before Load, because loading reports events: code that asks for the
        // configuration meanwhile gets this object instead of starting a second load.
        state.m_Configuration = Create<TavixTelemetryWrapperConfiguration>();
        state.m_Configuration->Load();
    }
    return state.m_Configuration;
}

void TavixTelemetry::LogEvent(const std::string& eventName, const TelemetryParameters& parameters) {
    // Collection records the name as the caller wrote it, while the sinks, the kept copy and the
    // report get the repaired one.
    CollectName(eventName);
    const std::string name = RepairName(eventName);
    for (const Ref<TelemetryService>& sink : TelemetryServiceManager::ListOfServices()) {
        // Online, a sink's configuration is about to arrive, and decides what may be logged.
        Offer(*sink, name, parameters,
              sink->CanQueueEvents() && TavixInternetReachability::Instance()->IsInternetReachable());
    }
    if (!State().m_UninitializedServices.empty()) State().m_QueuedEvents.push_back({name, parameters});
    EventReported().Raise(name, "LogEvent");
}

void TavixTelemetry::LogDebug(const std::string& typeName, TelemetryParameters parameters) {
    // A type the caller already put in the parameters wins over typeName.
    parameters.TryAdd(TYPE_KEY, typeName);
    LogEvent(DEBUG_KEY, parameters);
}

// The name goes out unrepaired, and nothing is kept here for a sink that is added later.
void TavixTelemetry::StartTimedEvent(const std::string& eventName, const TelemetryParameters& parameters) {
    CollectName(eventName);
    TelemetryServiceManager::StartTimedEvent(eventName, parameters);
    EventReported().Raise(eventName, "StartTimedEvent");
}

void TavixTelemetry::EndTimedEvent(const std::string& eventName, const TelemetryParameters& parameters) {
    CollectName(eventName);
    TelemetryServiceManager::EndTimedEvent(eventName, parameters);
    EventReported().Raise(eventName, "EndTimedEvent");
}

Event<const std::string&, std::string_view>& TavixTelemetry::EventReported() {
    return State().m_EventReported;
}

void TavixTelemetry::StartContext(std::shared_ptr<TelemetryContext> context) {
    State().m_ContextStack.push_back(std::move(context));
}

void TavixTelemetry::EndContext() {
    // LogEvents runs while the context is still on the stack, so GetFullContext includes its name.
    // The stack is checked again afterwards because those events may have cleared it, and popping
    // an empty vector is undefined.
    if (HasContext()) GetCurrentContext()->LogEvents();
    if (HasContext()) State().m_ContextStack.pop_back();
}

// Drops the contexts without calling their LogEvents, unlike EndContext.
void TavixTelemetry::ClearContext() {
    State().m_ContextStack.clear();
}

bool TavixTelemetry::HasContext() {
    return !State().m_ContextStack.empty();
}

// Gives null and logs an error on an empty stack, so callers check HasContext first.
std::shared_ptr<TelemetryContext> TavixTelemetry::GetCurrentContext() {
    if (HasContext()) return State().m_ContextStack.back();
    Log::Error("There is no context on the stack");
    return nullptr;
}

// Runs from the outermost context to the innermost and ends in a dot: "Shop" then "Offer" gives
// "Shop.Offer.", ready for an event name to follow. An empty stack gives an empty text.
std::string TavixTelemetry::GetFullContext() {
    std::string names;
    for (const auto& context : State().m_ContextStack) names += context->ContextName() + ".";
    return names;
}

std::string TavixTelemetry::GetTelemetryEventsFilePath() {
    return Application::PersistentDataPath() + SLASH + std::string(ALL_EVENTS_FILE_NAME);
}

// Counts distinct names, including those read from the file: logging one name five times adds one
// at most.
int TavixTelemetry::GetTotalEventCounts() {
    return State().m_TelemetryEventNames.Count();
}

int TavixTelemetry::GetTotalEventCurrentSession() {
    return static_cast<int>(State().m_TelemetryEventCurrentSession.size());
}

void TavixTelemetry::SetUserProperty(std::string_view key, std::string value) {
    TelemetryServiceManager::SetUserProperty(key, std::move(value));
}

// The evaluator is handed on without being called here.
void TavixTelemetry::SetUserProperty(std::string_view key, Callback<std::string()> evaluator) {
    TelemetryServiceManager::SetUserProperty(key, std::move(evaluator));
}

void TavixTelemetry::SetUserProperties(const Table& properties) {
    TelemetryServiceManager::SetUserProperties(properties);
}

void TavixTelemetry::UpdateUserProperties() {
    TelemetryServiceManager::UpdateUserProperties();
}

void TavixTelemetry::AddUserProperty(const std::string& key, const TelemetryParameters& parameters) {
    TelemetryServiceManager::AddUserProperty(key, parameters);
}

void TavixTelemetry::AppendUserProperty(const std::string& key, const TelemetryParameters& parameters) {
    TelemetryServiceManager::AppendUserProperty(key, parameters);
}
