/*
 * Keeps one registry of telemetry sinks for the application and fans calls out to them. A sink
 * enters through Register, which initializes it, decides whether it is active, hands it the stored
 * user properties and then announces it. Two collections share ownership of the sinks: m_Services
 * holds the registered ones by key, and m_ActiveServices holds those chosen by
 * UpdateActiveServices. Timed events and stored properties run over the first, while
 * AddUserProperty and AppendUserProperty run over the second.
 */
#include "telemetry/sinks/TelemetryServiceManager.h"

#include "engine/base/Strings.h"
#include "telemetry/properties/TelemetryLocationInfo.h"
#include "telemetry/properties/UserProperties.h"

using namespace Engine;

namespace {

using Sink = std::shared_ptr<TelemetryService>;

struct Registry {
    Registry() {
        m_UserProperties.LoadDefaults();
        // Removing the handler before adding it keeps it from being attached twice, which would
        // send all properties twice for one location change.
        TelemetryLocationInfo::InfoChanged().Remove(&TelemetryServiceManager::UpdateUserProperties);
        TelemetryLocationInfo::InfoChanged().Add(&TelemetryServiceManager::UpdateUserProperties);
    }

    // Two names can select the same sink: "FooTelemetryService" and "BarFooTelemetryService" both
    // end the key "X.BarFooTelemetryService". The count keeps such a sink from being listed, and
    // called, twice.
    void Activate(const Sink& sink) {
        if (std::ranges::count(m_ActiveServices, sink) == 0) m_ActiveServices.push_back(sink);
    }

    OrderedMap<std::string, Sink> m_Services;
    std::vector<Sink> m_ActiveServices;
    // Holds whole keys while all services are in use, and completed name endings after a
    // selection. Register matches later sinks against it.
    std::vector<std::string> m_ActiveServiceNames;
    bool m_UseAllServices = true;
    UserProperties m_UserProperties;
    Event<TelemetryService&> m_ServiceAdded;
};

Registry& State() {
    return AppState<Registry>();
}

void HandOverProperties(TelemetryService& sink) {
    for (const auto& [key, value] : TelemetryServiceManager::GetUserProperties()) {
        sink.SetUserProperty(Strings::ToUpper(key), value);
    }
}

}  // namespace

// For example, a type Foo::BarTelemetryService gets the key "Foo.BarTelemetryService". Selection
// by name compares against the end of this text.
std::string TelemetryServiceManager::ServiceKey(const std::type_info& type) {
    return Strings::Replace(FullTypeName(type), "::", ".");
}

void TelemetryServiceManager::Register(const std::string& key, Sink sink) {
    Registry& state = State();
    sink->Initialize(OBJECT_NAME);
    state.m_Services.Set(key, sink);
    const auto selects = [&](const std::string& name) { return key.ends_with(name); };
    if (state.m_UseAllServices) {
        state.m_ActiveServices.push_back(sink);
        state.m_ActiveServiceNames.push_back(key);
    } else if (std::ranges::any_of(state.m_ActiveServiceNames, selects)) {
        state.Activate(sink);
    }
    // Inactive sinks get the properties too. This comes before the event, so that listeners
    // receive a sink that is initialized and already has its properties.
    HandOverProperties(*sink);
    state.m_ServiceAdded(*sink);
}

void TelemetryServiceManager::Unregister(const std::string& key) {
    State().m_Services.Remove(key);
}

Ref<TelemetryService> TelemetryServiceManager::Find(const std::string& key) {
    return State().m_Services.GetOr(key).get();
}

// The list is built anew for each call, so a caller can loop over it while the active services
// change.
std::vector<Ref<TelemetryService>> TelemetryServiceManager::ListOfServices() {
    std::vector<Ref<TelemetryService>> active;
    for (const Sink& sink : State().m_ActiveServices) active.emplace_back(sink.get());
    return active;
}

// With useAllServices the names are ignored. Without it, an empty list leaves no sink active.
void TelemetryServiceManager::UpdateActiveServices(const List& names, bool useAllServices) {
    Registry& state = State();
    state.m_UseAllServices = useAllServices;
    state.m_ActiveServiceNames.clear();
    state.m_ActiveServices.clear();
    if (useAllServices) {
        for (const auto& [key, sink] : state.m_Services) {
            state.m_ActiveServices.push_back(sink);
            state.m_ActiveServiceNames.push_back(key);
        }
        return;
    }

    for (const Value& entry : names) {
        std::string& name = state.m_ActiveServiceNames.emplace_back(entry.ToString());
        // The name is a reference into the stored list, so the completed form is what Register
        // compares with later: "Foo" is kept as "FooTelemetryService".
        if (!name.ends_with(TELEMETRY_SERVICE_SUFFIX)) name += TELEMETRY_SERVICE_SUFFIX;
        for (const auto& [key, sink] : state.m_Services) {
            if (key.ends_with(name)) state.Activate(sink);
        }
    }
}

Event<TelemetryService&>& TelemetryServiceManager::ServiceAdded() {
    return State().m_ServiceAdded;
}

void TelemetryServiceManager::StartTimedEvent(const std::string& eventName, const TelemetryParameters& parameters) {
    for (const Sink& sink : State().m_Services.Values()) sink->StartTimedEvent(eventName, parameters);
}

void TelemetryServiceManager::EndTimedEvent(const std::string& eventName, const TelemetryParameters& parameters) {
    for (const Sink& sink : State().m_Services.Values()) sink->EndTimedEvent(eventName, parameters);
}

void TelemetryServiceManager::SetUserProperty(std::string_view key, std::string value) {
    State().m_UserProperties.Set(Strings::ToUpper(key), std::move(value));
    UpdateUserProperties();
}

void TelemetryServiceManager::SetUserProperty(std::string_view key, Callback<std::string()> evaluator) {
    State().m_UserProperties.Set(Strings::ToUpper(key), std::move(evaluator));
    UpdateUserProperties();
}

void TelemetryServiceManager::SetUserProperties(const Table& properties) {
    for (const auto& [key, value] : properties) {
        // A null value is skipped and does not clear a property set earlier; RemoveUserProperty
        // does that. The sinks are updated once, after the loop, and not for each key.
        if (!value.IsNull()) State().m_UserProperties.Set(Strings::ToUpper(key), value.ToString());
    }
    UpdateUserProperties();
}

std::optional<std::string> TelemetryServiceManager::GetUserProperty(std::string_view key) {
    return State().m_UserProperties.Get(Strings::ToUpper(key));
}

OrderedMap<std::string, std::string> TelemetryServiceManager::GetUserProperties() {
    return State().m_UserProperties.GetUserProperties();
}

void TelemetryServiceManager::RemoveUserProperty(std::string_view key) {
    const std::string upperKey = Strings::ToUpper(key);
    State().m_UserProperties.Remove(upperKey);
    // Sinks have to be told of a removal one by one, because HandOverProperties only sets what is
    // still stored and would leave the old value with them.
    for (const Sink& sink : State().m_Services.Values()) sink->RemoveUserProperty(upperKey);
}

// The key is passed on as given, and nothing is stored, so a sink registered later does not
// receive this call.
void TelemetryServiceManager::AddUserProperty(const std::string& key, const TelemetryParameters& parameters) {
    for (const Ref<TelemetryService>& sink : ListOfServices()) sink->AddUserProperty(key, parameters);
}

void TelemetryServiceManager::AppendUserProperty(const std::string& key, const TelemetryParameters& parameters) {
    for (const Ref<TelemetryService>& sink : ListOfServices()) sink->AppendUserProperty(key, parameters);
}

// Also runs as the handler of the location event. Each sink gets the values first and its own
// update call second, so that the update finds the current ones.
void TelemetryServiceManager::UpdateUserProperties() {
    for (const Sink& sink : State().m_Services.Values()) {
        HandOverProperties(*sink);
        sink->UpdateUserProperties();
    }
}
