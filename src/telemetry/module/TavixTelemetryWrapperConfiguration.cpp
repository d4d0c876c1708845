#include "telemetry/module/TavixTelemetryWrapperConfiguration.h"

#include "telemetry/sinks/TelemetryServiceManager.h"

using namespace Engine;

std::vector<std::string> TavixTelemetryWrapperConfiguration::DefaultModules() {
    return {"AgeGate",          "Amplitude",
            "TavixSettings",    "TavixTelemetryWrapper",
            "com.tavix.abtest", "com.tavix.tavixnetwork",
            "DataServerClient", "RateThisApp"};
}

void TavixTelemetryWrapperConfiguration::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    IsSearchAdAttributesEnabled = document.GetValue("EnableSearchAdsAttributes", false);
    TimerCutoff = document.GetValue("TimerCutoff", kDefaultTimerCutoff);
    TelemetryServiceManager::UpdateActiveServices(document.Values().Get("ListOfServices", List()),
                                                  !document.ContainsKey("ListOfServices"));
    if (document.ContainsKey("ModulesUserProperties")) {
        ModulesUserProperties = DefaultModules();
        for (const Value& entry : document.Values().Get("ModulesUserProperties", List())) {
            if (const std::string* name = entry.TryAs<std::string>()) ModulesUserProperties.push_back(*name);
        }
    }
    IsEventNameCollectionEnabled = false;
}
