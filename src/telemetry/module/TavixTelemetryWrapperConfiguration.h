#pragma once

#include "persistence/config/SwrveDynamicConfiguration.h"

/// The document "Telemetry". Reading it selects the active sinks.
class TavixTelemetryWrapperConfiguration final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "Telemetry"; }

    /// The modules whose versions become user properties.
    std::vector<std::string> ModulesUserProperties = DefaultModules();
    /// For a developer to switch on; no document can.
    bool IsEventNameCollectionEnabled = false;
    bool IsSearchAdAttributesEnabled = false;
    int TimerCutoff = kDefaultTimerCutoff;

private:
    static constexpr int kDefaultTimerCutoff = 5184000;  // seconds: 60 days

    static std::vector<std::string> DefaultModules();
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
};
