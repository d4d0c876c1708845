/*
 * Turns the "Telemetry" document into the configuration's fields and passes the chosen services on
 * to TelemetryServiceManager. A key that is missing gives its default, except for the module list,
 * which then stays as it was.
 */
#include "telemetry/module/TavixTelemetryWrapperConfiguration.h"

#include "telemetry/sinks/TelemetryServiceManager.h"

using namespace Engine;

const std::vector<std::string> TavixTelemetryWrapperConfiguration::Defaults::MODULES_USER_PROPERTIES = {
    "AgeGate",          "Amplitude",
    "TavixSettings",    "TavixTelemetryWrapper",
    "com.tavix.abtest", "com.tavix.tavixnetwork",
    "DataServerClient", "RateThisApp"};
const List TavixTelemetryWrapperConfiguration::Defaults::LIST_OF_SERVICES;

void TavixTelemetryWrapperConfiguration::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    IsConsoleEnabled = document.GetValue(Keys::ENABLE_CONSOLE, Defaults::ENABLE_CONSOLE);
    IsEventNameCollectionEnabled = document.GetValue(Keys::ENABLE_EVENT_COLLECTION, Defaults::ENABLE_EVENT_COLLECTION);
    IsServiceDebuggingEnabled = document.GetValue(Keys::ENABLE_SERVICE_DEBUGGING, Defaults::ENABLE_SERVICE_DEBUGGING);
    IsServiceLoggingEnabled = document.GetValue(Keys::ENABLE_SERVICE_LOGGING, Defaults::ENABLE_SERVICE_LOGGING);
    IsSearchAdAttributesEnabled =
        document.GetValue(Keys::ENABLE_SEARCH_AD_ATTRIBUTES, Defaults::ENABLE_SEARCH_AD_ATTRIBUTES);
    AppNameLocalizationKey =
        document.GetValue(Keys::APP_NAME_LOCALIZATION_KEY, std::string(Defaults::APP_NAME_LOCALIZATION_KEY));
    EmailRecipient = document.GetValue(Keys::EMAIL_RECIPIENT, std::string(Defaults::EMAIL_RECIPIENT));
    TimerCutoff = document.GetValue(Keys::TIMER_CUTOFF, Defaults::TIMER_CUTOFF);
    ListOfServices = document.Values().Get(Keys::LIST_OF_SERVICES, Defaults::LIST_OF_SERVICES);
    // The second argument is true when the document names no list at all, which lets the manager
    // tell that case from a list that is present but empty.
    TelemetryServiceManager::UpdateActiveServices(ListOfServices, !document.ContainsKey(Keys::LIST_OF_SERVICES));
    if (document.ContainsKey(Keys::MODULES_USER_PROPERTIES)) {
        // Starts from the defaults, not from the current member, so reading a document twice does
        // not pile up names. A document that lists one module gives nine: the eight defaults and
        // its own.
        std::vector<std::string> modules = Defaults::MODULES_USER_PROPERTIES;
        for (const Value& entry : document.Values().Get(Keys::MODULES_USER_PROPERTIES, List())) {
            // Entries that are not texts are skipped.
            if (const std::string* name = entry.TryAs<std::string>()) modules.push_back(*name);
        }
        m_ModulesUserProperties = std::move(modules);
    }
    // Overrides the value read above, and also one that code set before this reading.
    IsEventNameCollectionEnabled = false;
}
