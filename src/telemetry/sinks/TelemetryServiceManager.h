#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeName.h"
#include "telemetry/sinks/TelemetryService.h"

/// The registry of sinks. Events go to the active ones; timed events and set properties go to all.
class TelemetryServiceManager {
public:
    static constexpr std::string_view TELEMETRY_SERVICE_SUFFIX = "TelemetryService";
    /// The save-key prefix that each new sink is given.
    static constexpr std::string_view OBJECT_NAME = "TavixTelemetryWrapper";

    /// Gives the existing one, if there is one.
    template <class T>
    static Engine::Ref<T> CreateService() {
        if (!GetService<T>()) Register(ServiceKey(typeid(T)), std::make_shared<T>());
        return GetService<T>();
    }
    template <class T>
    static Engine::Ref<T> GetService() {
        return Find(ServiceKey(typeid(T))).template As<T>();
    }
    /// It stays active until the next UpdateActiveServices.
    template <class T>
    static void DestroyService() {
        Unregister(ServiceKey(typeid(T)));
    }

    static std::vector<Engine::Ref<TelemetryService>> ListOfServices();
    /// A name selects the sinks whose class name ends with it, "TelemetryService" being added where it lacks.
    static void UpdateActiveServices(const Engine::List& names, bool useAllServices);
    static Engine::Event<TelemetryService&>& ServiceAdded();

    static void StartTimedEvent(const std::string& eventName, const TelemetryParameters& parameters);
    static void EndTimedEvent(const std::string& eventName, const TelemetryParameters& parameters);

    /// Keys are upper-cased, and each change sends all properties again.
    static void SetUserProperty(std::string_view key, std::string value);
    static void SetUserProperty(std::string_view key, Engine::Callback<std::string()> evaluator);
    static void SetUserProperties(const Engine::Table& properties);
    static std::optional<std::string> GetUserProperty(std::string_view key);
    static Engine::OrderedMap<std::string, std::string> GetUserProperties();
    static Engine::OrderedMap<std::string, std::string> UserProperties() { return GetUserProperties(); }
    static void RemoveUserProperty(std::string_view key);
    static void AddUserProperty(const std::string& key, const TelemetryParameters& parameters);
    static void AppendUserProperty(const std::string& key, const TelemetryParameters& parameters);
    static void UpdateUserProperties();

private:
    /// The sink type's full name, its namespaces joined by dots.
    static std::string ServiceKey(const std::type_info& type);
    static void Register(const std::string& key, std::shared_ptr<TelemetryService> sink);
    static void Unregister(const std::string& key);
    static Engine::Ref<TelemetryService> Find(const std::string& key);
};
