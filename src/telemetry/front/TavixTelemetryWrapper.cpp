/*
 * Forwards each call to the method of the same name in TavixTelemetry, so a scene object or
 * timeline gets the same buffering, contexts and user properties as code that calls the front
 * directly. As the component holds no state, calls through it and calls to the front can be mixed
 * freely. A context started here can be ended there, and the order rules for contexts and timed
 * events are those of the front.
 */
#include "telemetry/front/TavixTelemetryWrapper.h"

ENGINE_CLASS(TavixTelemetryWrapper, SingletonComponent<TavixTelemetryWrapper>);

void TavixTelemetryWrapper::LogEvent(const std::string& eventName, const TelemetryParameters& parameters, bool) {
    TavixTelemetry::LogEvent(eventName, parameters);
}

void TavixTelemetryWrapper::LogEvent(const TelemetryEvent& event, bool) {
    // The front takes the event apart into name and parameters, so both forms of LogEvent end in
    // the same call.
    TavixTelemetry::LogEvent(event);
}

void TavixTelemetryWrapper::LogDebug(const std::string& typeName, TelemetryParameters parameters) {
    TavixTelemetry::LogDebug(typeName, std::move(parameters));
}

void TavixTelemetryWrapper::StartTimedEvent(const std::string& eventName, const TelemetryParameters& parameters, bool) {
    TavixTelemetry::StartTimedEvent(eventName, parameters);
}

void TavixTelemetryWrapper::EndTimedEvent(const std::string& eventName, const TelemetryParameters& parameters, bool) {
    TavixTelemetry::EndTimedEvent(eventName, parameters);
}

void TavixTelemetryWrapper::StartContext(std::shared_ptr<TelemetryContext> context) {
    // Moved, so the wrapper keeps no share in the context's lifetime.
    TavixTelemetry::StartContext(std::move(context));
}

void TavixTelemetryWrapper::EndContext() {
    TavixTelemetry::EndContext();
}

void TavixTelemetryWrapper::ClearContext() {
    TavixTelemetry::ClearContext();
}

std::shared_ptr<TelemetryContext> TavixTelemetryWrapper::GetCurrentContext() {
    // Null when no context is open, so check the result before using it.
    return TavixTelemetry::GetCurrentContext();
}

std::string TavixTelemetryWrapper::GetFullContext() {
    return TavixTelemetry::GetFullContext();
}

std::string TavixTelemetryWrapper::GetTelemetryEventsFilePath() {
    return TavixTelemetry::GetTelemetryEventsFilePath();
}

int TavixTelemetryWrapper::GetTotalEventCounts() {
    return TavixTelemetry::GetTotalEventCounts();
}

int TavixTelemetryWrapper::GetTotalEventCurrentSession() {
    return TavixTelemetry::GetTotalEventCurrentSession();
}

void TavixTelemetryWrapper::SetUserProperty(std::string_view key, std::string value) {
    TavixTelemetry::SetUserProperty(key, std::move(value));
}

void TavixTelemetryWrapper::SetUserProperty(std::string_view key, Engine::Callback<std::string()> evaluator) {
    TavixTelemetry::SetUserProperty(key, std::move(evaluator));
}

void TavixTelemetryWrapper::SetUserProperties(const Engine::Table& properties) {
    TavixTelemetry::SetUserProperties(properties);
}

void TavixTelemetryWrapper::UpdateUserProperties() {
    TavixTelemetry::UpdateUserProperties();
}
